/*
 * Line-level text helpers of App: line-end detection, reading and writing one line, the words and
 * TAB columns of a line, space padding, and colours as six hex digits. The reading of a line
 * itself is left to LineReader.
 */
#include "core/App.h"
#include "core/LineReader.h"
#include "core/Text.h"

namespace {
constexpr char CR = 13;
constexpr char LF = 10;
constexpr char TAB = 9;
} // namespace

int32_t App::gmDetermineEOL_Delimiter(const FolderItemPtr& file) {
    if (!file)
        return EOL_UNKNOWN;
    std::unique_ptr<BinaryStream> stream = BinaryStream::open(*file);
    if (!stream)
        return EOL_UNKNOWN;
    const int32_t result = gmDetermineEOL_Delimiter(*stream);
    stream->close();
    return result;
}

// The readers tell the line ends from the stream they then read, which already holds the
// file's first bytes: a second opening of the file would cost more than reading it.
int32_t App::gmDetermineEOL_Delimiter(BinaryStream& stream) {
    bool sawCR = false;
    bool sawLF = false;
    int32_t result = EOL_UNKNOWN;
    // The first byte that is neither CR nor LF after a line end decides: "ab\r\nc" gives EOL_CRLF
    // at 'c'. Text without a line end, or ending in line ends, stays EOL_UNKNOWN, and the stream
    // is rewound either way.
    while (!stream.eof()) {
        char c = static_cast<char>(stream.readByte());
        if (c == CR) {
            sawCR = true;
        } else if (c == LF) {
            sawLF = true;
        } else if (sawCR || sawLF) {
            result = (sawCR && sawLF) ? EOL_CRLF : (sawCR ? EOL_CR : EOL_LF);
            break;
        }
    }
    stream.setPosition(0);
    return result;
}

std::string App::gmReadLine(BinaryStream& stream, int32_t eol) {
    // The temporary LineReader moves the stream behind the line when it is destroyed, which
    // happens after the view has been copied into the returned string.
    return std::string(LineReader(stream, eol, gEliminateEmptyInputColumns).next());
}

void App::gmWriteLine(BinaryStream& stream, int32_t eol, const std::string& text) {
    // Any eol other than EOL_LF or EOL_CR, EOL_UNKNOWN included, writes CR LF.
    const char* end = eol == EOL_LF ? "\n" : (eol == EOL_CR ? "\r" : "\r\n");
    stream.write(text + end);
}

std::string App::gmWort(const std::string& text, int32_t n) {
    return std::string(Text::word(text, n));
}

std::string App::gmSpalte(const std::string& text, int32_t n) {
    if (n < 1)
        return {};
    size_t pos = 0;
    std::string column;
    for (int32_t i = 1; i <= n; ++i) {
        // One TAB before each column is skipped. A second TAB makes the column empty and is left
        // for the next pass, so in "a\t\tb" column 2 is empty and column 3 is "b".
        if (pos < text.size() && text[pos] == TAB)
            ++pos;
        column.clear();
        if (pos < text.size() && text[pos] != TAB) {
            size_t end = text.find(TAB, pos);
            if (end == std::string::npos)
                end = text.size();
            column = text.substr(pos, end - pos);
            pos = end;
        }
    }
    return column;
}

std::string App::gmEliminateEmptyColumns(const std::string& text) {
    std::string out = text;
    Text::eliminateEmptyColumns(out);
    return out;
}

std::string App::gmSpaceFormat(int32_t number, int32_t width) {
    std::string s = std::to_string(number);
    if (width > 0 && s.size() < static_cast<size_t>(width))
        s.insert(0, static_cast<size_t>(width) - s.size(), ' ');
    return s;
}

std::string App::gmColorToHexString(Color c) {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (int v : {redOf(c), greenOf(c), blueOf(c)}) {
        s += digits[(v >> 4) & 15];
        s += digits[v & 15];
    }
    return s;
}

Color App::gmHexStringToColor(const std::string& text) {
    int channel[3];
    for (size_t i = 0; i < 3; ++i) {
        // A missing pair reads as FF, so empty text gives white; a single leftover character is
        // parsed on its own.
        std::string pair = text.size() > i * 2 ? text.substr(i * 2, 2) : std::string();
        if (pair.empty())
            pair = "FF";
        channel[i] = Text::hexToInt32(Text::upper(pair));
    }
    return rgb(channel[0], channel[1], channel[2]);
}

std::string App::gmGetFileNameFromPath(const std::string& path) {
    size_t colon = path.rfind(':');
    return colon == std::string::npos ? path : path.substr(colon + 1);
}
