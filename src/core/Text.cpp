#include "core/Text.h"
#include <limits>

namespace {

int digitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v < base ? v : -1;
}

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
    const int64_t limit = negative ? -int64_t(std::numeric_limits<int32_t>::min())
                                   : int64_t(std::numeric_limits<int32_t>::max());
    for (; i < text.size(); ++i) {
        int d = digitValue(text[i], base);
        if (d < 0)
            break;
        value = value * base + d;
        if (value > limit)
            value = limit;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

char upperChar(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

} // namespace

namespace Text {

// The readers take thousands of decimal numbers from each file: the same rules as parse(), with
// one test per digit.
int32_t parseInt32(std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end && (*p == ' ' || *p == '\t'))
        ++p;
    bool negative = false;
    if (p != end && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    const int64_t limit = negative ? -int64_t(std::numeric_limits<int32_t>::min())
                                   : int64_t(std::numeric_limits<int32_t>::max());
    int64_t value = 0;
    for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0';
        if (digit > 9)
            break;
        value = value * 10 + digit;
        if (value > limit)
            value = limit;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

int32_t hexToInt32(std::string_view text) {
    return parse(text, 16);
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
