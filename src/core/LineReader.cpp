#include "core/LineReader.h"
#include "core/ByteScan.h"
#include "core/Constants.h"
#include "core/Text.h"
#include <bit>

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
    uint32_t carry = 0; // the mark of a TAB that ends the block before
    for (; i + ByteScan::BlockSize <= n; i += ByteScan::BlockSize) {
        uint32_t ends = 0;
        uint32_t tabs = 0;
        ByteScan::lineMarks(p + i, ends, tabs);
        // A mark on every TAB that follows a TAB.
        const uint32_t pairs = tabs & ((tabs << 1) | carry);
        if (ends) {
            const int at = std::countr_zero(ends);
            return {i + static_cast<size_t>(at), pair || (pairs & ((1u << at) - 1)) != 0};
        }
        pair = pair || pairs != 0;
        carry = tabs >> (ByteScan::BlockSize - 1);
    }
    bool tabBefore = carry != 0;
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

void LineReader::settle() {
    stream_.skip(taken_);
    window_ = {};
    taken_ = 0;
}

bool LineReader::settledAtEnd() {
    settle();
    return stream_.eof();
}

// A line is shown in place when the window holds it up to its line end (or up to the stream's
// end), it holds no dropped byte (but a CR just before the LF that ends it) and it is within
// the cap; any other line is read the long way.
std::string_view LineReader::next() {
    if (taken_ == window_.size()) {
        settle();
        window_ = stream_.window();
        windowIsLast_ =
            stream_.position() + static_cast<int64_t>(window_.size()) >= stream_.length();
    }
    const size_t cap = static_cast<size_t>(MaxLineLength);
    const std::string_view rest = window_.substr(taken_);
    const LineScan scan = scanLine(rest);
    const std::string_view line = rest.substr(0, scan.end);
    size_t used = 0;
    if (scan.end == rest.size()) {
        if (windowIsLast_)
            used = rest.size();
    } else if (rest[scan.end] == delimiter_) {
        used = scan.end + 1;
    } else if (delimiter_ == LF && rest[scan.end] == CR && scan.end + 1 < rest.size() &&
               rest[scan.end + 1] == LF) {
        used = scan.end + 2;
    }
    if ((used > 0 || rest.empty()) && line.size() <= cap) {
        taken_ += used;
        const bool emptyColumns =
            !line.empty() && (scan.tabPair || line.front() == TAB || line.back() == TAB);
        if (!eliminate_ || !emptyColumns)
            return line;
        copy_.assign(line);
    } else {
        settle();
        copy_ = stream_.readUntil(delimiter_, dropped_, cap);
        if (!eliminate_)
            return copy_;
    }
    Text::eliminateEmptyColumns(copy_);
    return copy_;
}
