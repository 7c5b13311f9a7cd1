#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Byte-string helpers shared by every reader and writer; one byte is one character.
namespace Text {

// Lenient number in base 10 or 16: leading blanks skipped, an optional sign and digits taken
// (0-9, and A-F in either case in base 16), anything else stops; no digits gives 0; values
// beyond 32 bits saturate.
int32_t parse(std::string_view text, int base);

// Lenient decimal number, as parse() takes it.
// The readers take thousands of short plain numbers from each file; those few digits cannot
// pass the limit and are taken here, where the call costs more than they do.
inline int32_t toInt32(std::string_view text) {
    if (text.empty() || text.size() > 4)
        return parse(text, 10);
    int32_t value = 0;
    for (const char c : text) {
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(c)) - '0';
        if (digit > 9)
            return parse(text, 10);
        value = value * 10 + static_cast<int32_t>(digit);
    }
    return value;
}

// Lenient hexadecimal number, as parse() takes it.
inline int32_t hexToInt32(std::string_view text) {
    return parse(text, 16);
}

// Removes the empty TAB columns, as App::gmEliminateEmptyColumns does, in place.
void eliminateEmptyColumns(std::string& text);

std::string upper(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);

// The n-th word counted from 1, as App::gmWort takes it: words are separated by runs of
// blanks, "=" and TABs; empty when there are fewer words or n < 1. A view into the text.
std::string_view word(std::string_view text, int32_t n);

// The last n characters (the whole text when it is shorter).
std::string right(const std::string& text, size_t n);

} // namespace Text
