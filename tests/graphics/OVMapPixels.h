#pragma once
#include <cstdint>

// Overview-map test pixels and the colours they must decode to.
namespace OVMapPixels {

// The overview maps widen each 5-bit channel c to (c << 3) | (c >> 2), so 31 is full.
inline uint32_t mapColour(uint32_t p) {
    auto widen = [](uint32_t c) { return (c << 3) | (c >> 2); };
    return 0xff000000u | (widen((p >> 10) & 31) << 16) | (widen((p >> 5) & 31) << 8) |
           widen(p & 31);
}

// A 16-bit pixel that differs from its neighbours in every direction.
inline uint16_t pixelAt(int x, int y) {
    return static_cast<uint16_t>(x * 131 + y * 1031 + 7);
}

} // namespace OVMapPixels
