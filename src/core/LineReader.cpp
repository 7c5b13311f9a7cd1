#include "core/LineReader.h"
#include "core/ByteScan.h"
#include "core/Constants.h"

namespace {

constexpr char CR = 13;
constexpr char LF = 10;
constexpr char TAB = 9;

// One look at the bytes from the start of a line: where the first CR or LF stands (the size of
// the bytes when there is none) and whether two TABs stand in a row before it.
struct LineScan {
    size_t end = 0;
    bool tabPair = false;
};

LineScan scanLine(std::string_view bytes) {
    const char* p = bytes.data();
    const size_t n = bytes.size();
    size_t i = 0;
    bool pair = false;
    bool tabBefore = false;
    if constexpr (ByteScan::Available) {
        uint64_t carry = 0; // the mark of a TAB that ends the block before
        for (; i + 8 <= n; i += 8) {
            const uint64_t x = ByteScan::block(p + i);
            // Most of a zone table's row is one-digit columns between TABs, seen from either
            // side of a TAB: no line end and no two TABs in a row.
            if (ByteScan::fourOneDigitColumns(x)) {
                carry = 0x80;
                continue;
            }
            if (!carry && (x & 0xFF) == TAB &&
                ByteScan::fourOneDigitColumns((x >> 8) | (uint64_t{TAB} << 56)))
                continue;
            const uint64_t ends = ByteScan::bytesEqual(x, CR) | ByteScan::bytesEqual(x, LF);
            const uint64_t tabs = ByteScan::bytesEqual(x, TAB);
            // A mark on every TAB that follows a TAB.
            const uint64_t pairs = tabs & ((tabs << 8) | carry);
            if (ends) {
                const int at = ByteScan::firstMarked(ends);
                const uint64_t before = at == 0 ? 0 : (uint64_t{1} << (8 * at)) - 1;
                return {i + static_cast<size_t>(at), pair || (pairs & before) != 0};
            }
            pair = pair || pairs != 0;
            carry = tabs >> 56;
        }
        tabBefore = carry != 0;
    }
    for (; i < n; ++i) {
        const char c = p[i];
        if (c == CR || c == LF)
            return {i, pair};
        const bool tab = c == TAB;
        pair = pair || (tab && tabBefore);
        tabBefore = tab;
    }
    return {n, pair};
}

} // namespace

LineReader::LineReader(BinaryStream& stream, int32_t eol, bool eliminateEmptyColumns)
    : stream_(stream), eliminate_(eliminateEmptyColumns) {
    // The line ends at the byte that ends this file's lines; the other line-end byte is dropped
    // wherever it stands, and with no known line end both are.
    if (eol == EOL_CR) {
        delimiter_ = CR;
        dropped_ = "\n";
    } else if (eol == EOL_LF || eol == EOL_CRLF) {
        delimiter_ = LF;
        dropped_ = "\r";
    }
}

// A line is shown in place when the window holds it up to its line end (or up to the stream's
// end), it holds no dropped byte (but a CR just before the LF that ends it) and it is within
// the cap; any other line is read the long way.
std::string_view LineReader::next() {
    const size_t cap = static_cast<size_t>(MaxLineLength);
    const std::string_view window = stream_.window();
    const LineScan scan = scanLine(window);
    const std::string_view line = window.substr(0, scan.end);
    size_t taken = 0;
    if (scan.end == window.size()) {
        if (stream_.position() + static_cast<int64_t>(window.size()) >= stream_.length())
            taken = window.size();
    } else if (window[scan.end] == delimiter_) {
        taken = scan.end + 1;
    } else if (delimiter_ == LF && window[scan.end] == CR && scan.end + 1 < window.size() &&
               window[scan.end + 1] == LF) {
        taken = scan.end + 2;
    }
    if ((taken > 0 || window.empty()) && line.size() <= cap) {
        stream_.skip(taken);
        const bool emptyColumns =
            !line.empty() && (scan.tabPair || line.front() == TAB || line.back() == TAB);
        if (!eliminate_ || !emptyColumns)
            return line;
        copy_.assign(line);
    } else {
        copy_ = stream_.readUntil(delimiter_, dropped_, cap);
        if (!eliminate_)
            return copy_;
    }
    TextLine::eliminateEmptyColumns(copy_);
    return copy_;
}

namespace TextLine {

// One pass: a TAB goes out only between two columns that hold something.
void eliminateEmptyColumns(std::string& text) {
    size_t out = 0;
    bool tabPending = false;
    for (char c : text) {
        if (c == TAB) {
            tabPending = out > 0;
            continue;
        }
        if (tabPending)
            text[out++] = TAB;
        tabPending = false;
        text[out++] = c;
    }
    text.resize(out);
}

} // namespace TextLine
