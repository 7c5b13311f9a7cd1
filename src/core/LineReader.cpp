#include "core/LineReader.h"
#include "core/Constants.h"
#include <cstring>

namespace {

constexpr char CR = 13;
constexpr char LF = 10;
constexpr char TAB = 9;

// 0x80 in every byte of x that is a TAB and 0 in every other byte, with no carry from one byte
// into the next: eight bytes are looked at in a few instructions.
uint64_t tabsIn(uint64_t x) {
    constexpr uint64_t low7 = 0x7F7F7F7F7F7F7F7FULL;
    const uint64_t v = x ^ 0x0909090909090909ULL;
    return ~(((v & low7) + low7) | v | low7);
}

uint64_t load8(const char* p) {
    uint64_t x;
    std::memcpy(&x, p, sizeof x);
    return x;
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

std::string_view LineReader::next() {
    const size_t cap = static_cast<size_t>(MaxLineLength);
    std::string_view line;
    if (std::optional<std::string_view> shown =
            stream_.readUntilInWindow(delimiter_, dropped_, cap)) {
        line = *shown;
        if (!eliminate_ || !TextLine::hasEmptyColumns(line))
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

bool hasEmptyColumns(std::string_view text) {
    if (text.empty())
        return false;
    if (text.front() == TAB || text.back() == TAB)
        return true;
    const char* p = text.data();
    const size_t n = text.size();
    size_t i = 0;
    for (; i + 9 <= n; i += 8)
        if (tabsIn(load8(p + i)) & tabsIn(load8(p + i + 1)))
            return true;
    for (; i + 1 < n; ++i)
        if (p[i] == TAB && p[i + 1] == TAB)
            return true;
    return false;
}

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
