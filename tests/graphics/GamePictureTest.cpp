#include "graphics/GamePicture.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

using GamePicture::ColourRule;

// The per-pixel rules, channel by channel, as the pictures must show them.
uint32_t expectedColour(ColourRule rule, uint32_t p) {
    auto widen = [rule](uint32_t c) {
        return rule == ColourRule::Archive ? c * 8 : (c << 3) | (c >> 2);
    };
    return 0xff000000u | (widen((p >> 10) & 31) << 16) | (widen((p >> 5) & 31) << 8) |
           widen(p & 31);
}

// Rows of every width from none to several vector blocks plus a tail, starting at odd
// addresses, in both byte orders and by both rules: every pixel is its own two bytes.
TEST(GamePictureTest, DecodedRowsMatchThePerPixelRuleAtEveryWidth) {
    std::vector<unsigned char> bytes(2 * 80 + 1);
    uint32_t seed = 12345;
    for (unsigned char& b : bytes) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<unsigned char>(seed >> 16);
    }
    const unsigned char* row = bytes.data() + 1;
    for (ColourRule rule : {ColourRule::Archive, ColourRule::Surface})
        for (bool littleEndian : {false, true})
            for (int32_t width = 0; width <= 80; ++width) {
                std::vector<uint32_t> line(static_cast<size_t>(width) + 1, 0x12345678u);
                GamePicture::decodeRow(rule, row, width, littleEndian, line.data());
                for (int32_t x = 0; x < width; ++x) {
                    const uint32_t first = row[2 * x];
                    const uint32_t second = row[2 * x + 1];
                    const uint32_t p = littleEndian ? first | second << 8 : first << 8 | second;
                    ASSERT_EQ(line[static_cast<size_t>(x)], expectedColour(rule, p))
                        << "rule " << static_cast<int>(rule) << " little " << littleEndian
                        << " width " << width << " x " << x;
                }
                ASSERT_EQ(line[static_cast<size_t>(width)], 0x12345678u) << "width " << width;
            }
}

} // namespace
