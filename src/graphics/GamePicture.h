#pragma once
#include "platform/Picture.h"
#include <cstdint>

namespace GamePicture {

// Whether a picture of that size can be made: each side from 1 to MaxPictureSide.
bool fits(int32_t width, int32_t height);

// A new blank picture, or none when the size is below 1 or beyond MaxPictureSide, or when the
// platform cannot make it.
PicturePtr create(int32_t width, int32_t height, int32_t depth);

// The two 16-bit colour rules: bit 15 is ignored, bits 14..10 red, 9..5 green, 4..0 blue.
// The archive widens each 5-bit channel c to c x 8 and so never gives pure white; the
// overview maps repeat the channel's top bits below it, (c << 3) | (c >> 2), so 31 is full.
enum class ColourRule { Archive, Surface };

// Decodes n pixels of 2 bytes each, in the given byte order, into a scan line.
void decodeRow(ColourRule rule, const unsigned char* bytes, int32_t n, bool littleEndian,
               uint32_t* line);

} // namespace GamePicture
