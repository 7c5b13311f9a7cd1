/*
 * Implements the byte-string helpers on plain ASCII with no locale. parse turns digits into a
 * clamped 32-bit number, eliminateEmptyColumns compacts TABs in place, and the rest compare,
 * upper-case and slice text.
 */
#include "core/Text.h"
#include <limits>

namespace {

// The value of a digit in base 10 or 16, or -1. Decimal digits, which the readers take by the
// thousand, are told by one test.
int digitValue(char c, int base) {
    // In unsigned arithmetic, bytes below '0' wrap to large values, so one comparison rejects them
    // as well as bytes above '9'.
    const unsigned byte = static_cast<unsigned char>(c);
    if (byte - '0' <= 9u)
        return static_cast<int>(byte - '0');
    // OR-ing 0x20 folds upper case to lower, so 'F' gives 5 and returns 15, while 'G' gives 6 and
    // fails.
    const unsigned letter = (byte | 0x20u) - 'a';
    return base == 16 && letter < 6u ? static_cast<int>(letter) + 10 : -1;
}

char upperChar(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

} // namespace

namespace Text {

int32_t parse(std::string_view text, int base) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    int64_t value = 0;
    // The negative limit is one larger, so "-2147483648" parses exactly; value is clamped after
    // every digit, so long digit runs saturate rather than overflow.
    const int64_t limit = negative ? -int64_t(std::numeric_limits<int32_t>::min())
                                   : int64_t(std::numeric_limits<int32_t>::max());
    for (; i < text.size(); ++i) {
        const int d = digitValue(text[i], base);
        if (d < 0)
            break;
        value = value * base + d;
        if (value > limit)
            value = limit;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

// One pass: a TAB goes out only between two columns that hold something.
void eliminateEmptyColumns(std::string& text) {
    size_t out = 0;
    bool tabPending = false;
    for (char c : text) {
        if (c == '\t') {
            // A TAB only sets a pending flag, which is written out once a non-TAB byte follows
            // something already kept; "\ta\t\tb\t" becomes "a\tb".
            tabPending = out > 0;
            continue;
        }
        if (tabPending)
            text[out++] = '\t';
        tabPending = false;
        text[out++] = c;
    }
    text.resize(out);
}

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = upperChar(c);
    return out;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (upperChar(a[i]) != upperChar(b[i]))
            return false;
    return true;
}

std::string_view word(std::string_view text, int32_t n) {
    auto delimiter = [](char c) { return c == ' ' || c == '=' || c == '\t'; };
    size_t pos = 0;
    std::string_view found;
    for (int32_t i = 1; i <= n; ++i) {
        while (pos < text.size() && delimiter(text[pos]))
            ++pos;
        const size_t start = pos;
        while (pos < text.size() && !delimiter(text[pos]))
            ++pos;
        found = text.substr(start, pos - start);
    }
    return found;
}

std::string right(const std::string& text, size_t n) {
    return text.size() <= n ? text : text.substr(text.size() - n);
}

} // namespace Text
