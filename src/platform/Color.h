#pragma once
#include <cstdint>

// A colour as one value: red in bits 16..23, green in 8..15, blue in 0..7.
using Color = uint32_t;

constexpr Color rgb(int r, int g, int b) {
    return (static_cast<uint32_t>(r & 255) << 16) | (static_cast<uint32_t>(g & 255) << 8) |
           static_cast<uint32_t>(b & 255);
}
constexpr int redOf(Color c) {
    return static_cast<int>((c >> 16) & 255);
}
constexpr int greenOf(Color c) {
    return static_cast<int>((c >> 8) & 255);
}
constexpr int blueOf(Color c) {
    return static_cast<int>(c & 255);
}
