#pragma once
#include "platform/Picture.h"
#include <cstdint>

namespace GamePicture {

// A new blank picture, or none when the size is below 1 or beyond MaxPictureSide, or when the
// platform cannot make it.
PicturePtr create(int32_t width, int32_t height, int32_t depth);

// Whether width x height pixels of 2 bytes fit in the given number of bytes.
bool pixelsFit(int32_t width, int32_t height, int64_t bytes);

// The two 16-bit colour rules. The archive widens each 5-bit channel by 8 and so never gives
// pure white; the overview maps repeat the channel's top bits below it, so 31 becomes 255.
inline uint32_t gadgetPixel(uint32_t p) {
    return 0xff000000u | ((p & 0x7c00u) << 9) | ((p & 0x03e0u) << 6) | ((p & 0x001fu) << 3);
}

inline uint32_t surfacePixel(uint32_t p) {
    uint32_t r = (p >> 10) & 31u;
    uint32_t g = (p >> 5) & 31u;
    uint32_t b = p & 31u;
    return 0xff000000u | (((r << 3) | (r >> 2)) << 16) | (((g << 3) | (g >> 2)) << 8) |
           ((b << 3) | (b >> 2));
}

// Decodes n pixels of 2 bytes each in the given byte order into a scan line.
template <uint32_t (*Rule)(uint32_t)>
void decodeRow(const unsigned char* bytes, int32_t n, bool littleEndian, uint32_t* line) {
    if (littleEndian)
        for (int32_t x = 0; x < n; ++x)
            line[x] = Rule(bytes[2 * x] | (uint32_t{bytes[2 * x + 1]} << 8));
    else
        for (int32_t x = 0; x < n; ++x)
            line[x] = Rule((uint32_t{bytes[2 * x]} << 8) | bytes[2 * x + 1]);
}

} // namespace GamePicture
