#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

// Eight bytes of a line looked at in a few instructions: the readers of large tables find line
// ends, TABs and digits this way instead of one byte at a time.
namespace ByteScan {

// Whether the blocks below can be used: byte k of a block is its bits 8k to 8k + 7.
constexpr bool Available = std::endian::native == std::endian::little;

inline uint64_t block(const char* p) {
    uint64_t x;
    std::memcpy(&x, p, sizeof x);
    return x;
}

// 0x80 in every byte of x that equals c and 0 in every other byte, with no carry from one byte
// into the next.
inline uint64_t bytesEqual(uint64_t x, char c) {
    constexpr uint64_t low7 = 0x7F7F7F7F7F7F7F7FULL;
    const uint64_t v = x ^ (0x0101010101010101ULL * static_cast<uint8_t>(c));
    return ~(((v & low7) + low7) | v | low7);
}

// The index of the first byte marked in a result of bytesEqual (not 0).
inline int firstMarked(uint64_t marks) {
    return std::countr_zero(marks) / 8;
}

// Eight bytes that are four one-digit columns, each followed by a TAB ("1\t0\t2\t0\t"), the
// usual run of a zone table's row.
inline bool fourOneDigitColumns(uint64_t x) {
    return (x & 0xFF00FF00FF00FF00ULL) == 0x0900090009000900ULL &&
           (x & 0x00F000F000F000F0ULL) == 0x0030003000300030ULL &&
           (((x & 0x000F000F000F000FULL) + 0x0006000600060006ULL) & 0x0010001000100010ULL) == 0;
}

} // namespace ByteScan
