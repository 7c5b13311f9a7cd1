#include "graphics/GamePicture.h"
#include "graphics/GraphicsConstants.h"
#include <bit>
#include <cstring>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace GamePicture {

bool fits(int32_t width, int32_t height) {
    return width >= 1 && height >= 1 && width <= MaxPictureSide && height <= MaxPictureSide;
}

PicturePtr create(int32_t width, int32_t height, int32_t depth) {
    if (!fits(width, height))
        return nullptr;
    auto picture = std::make_shared<Picture>(width, height, depth);
    // The platform gives an empty image when memory runs out.
    if (picture->width() != width || picture->height() != height)
        return nullptr;
    return picture;
}

namespace {

template <ColourRule Rule, typename T> T widen(T c) {
    if constexpr (Rule == ColourRule::Archive)
        return c << 3;
    else
        return (c << 3) | (c >> 2);
}

template <ColourRule Rule> uint32_t colour(uint32_t p) {
    return 0xff000000u | (widen<Rule>((p >> 10) & 31u) << 16) | (widen<Rule>((p >> 5) & 31u) << 8) |
           widen<Rule>(p & 31u);
}

// Pixels in the 16-bit lanes of a vector register, eight (SSE2, NEON) or sixteen (AVX2) at a
// time: several times faster than pixel by pixel, with exactly the same colours.
using Lanes8 = uint16_t __attribute__((vector_size(16)));
using Lanes16 = uint16_t __attribute__((vector_size(32)));

template <ColourRule Rule, typename Lanes>
[[gnu::always_inline]] inline int32_t decodeLanes(const unsigned char* bytes, int32_t n,
                                                  bool littleEndian, uint32_t* line, int32_t x) {
    constexpr int32_t Count = sizeof(Lanes) / 2;
    for (; x + Count <= n; x += Count) {
        Lanes v;
        std::memcpy(&v, bytes + 2 * x, sizeof v);
        if (!littleEndian)
            v = (v << 8) | (v >> 8);
        Lanes r = (v >> 10) & 31;
        Lanes g = (v >> 5) & 31;
        Lanes b = v & 31;
        if constexpr (Rule == ColourRule::Archive) {
            r <<= 3;
            g <<= 3;
            b <<= 3;
        } else {
            r = (r << 3) | (r >> 2);
            g = (g << 3) | (g >> 2);
            b = (b << 3) | (b >> 2);
        }
        // Memory order of a little-endian 0xAARRGGBB is B, G, R, A: interleave GB and AR.
        const Lanes gb = (g << 8) | b;
        const Lanes ar = r | 0xff00;
        Lanes low, high;
        if constexpr (Count == 8) {
            low = __builtin_shufflevector(gb, ar, 0, 8, 1, 9, 2, 10, 3, 11);
            high = __builtin_shufflevector(gb, ar, 4, 12, 5, 13, 6, 14, 7, 15);
        } else {
            low = __builtin_shufflevector(gb, ar, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22,
                                          7, 23);
            high = __builtin_shufflevector(gb, ar, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14,
                                           30, 15, 31);
        }
        std::memcpy(line + x, &low, sizeof low);
        std::memcpy(line + x + Count / 2, &high, sizeof high);
    }
    return x;
}

#if defined(__x86_64__) || defined(__i386__)
template <ColourRule Rule>
__attribute__((target("avx2"))) int32_t decodeLanesAvx2(const unsigned char* bytes, int32_t n,
                                                        bool littleEndian, uint32_t* line) {
    return decodeLanes<Rule, Lanes16>(bytes, n, littleEndian, line, 0);
}

// Qt's own AVX routines (the fill of a new picture among them) can return with the upper halves
// of the vector registers still in use; until they are cleared, every SSE instruction below
// waits on them and a row decodes about five times slower.
__attribute__((target("avx"))) void clearUpperVectorHalves() {
    _mm256_zeroupper();
}
#endif

template <ColourRule Rule>
void decode(const unsigned char* bytes, int32_t n, bool littleEndian, uint32_t* line) {
    int32_t x = 0;
    if constexpr (std::endian::native == std::endian::little) {
#if defined(__x86_64__) || defined(__i386__)
        static const bool hasAvx = __builtin_cpu_supports("avx");
        static const bool hasAvx2 = __builtin_cpu_supports("avx2");
        if (hasAvx2)
            x = decodeLanesAvx2<Rule>(bytes, n, littleEndian, line);
        else if (hasAvx)
            clearUpperVectorHalves();
#endif
        x = decodeLanes<Rule, Lanes8>(bytes, n, littleEndian, line, x);
    }
    for (; x < n; ++x) {
        const uint32_t first = bytes[2 * x];
        const uint32_t second = bytes[2 * x + 1];
        line[x] = colour<Rule>(littleEndian ? first | (second << 8) : (first << 8) | second);
    }
}

} // namespace

void decodeRow(ColourRule rule, const unsigned char* bytes, int32_t n, bool littleEndian,
               uint32_t* line) {
    if (rule == ColourRule::Archive)
        decode<ColourRule::Archive>(bytes, n, littleEndian, line);
    else
        decode<ColourRule::Surface>(bytes, n, littleEndian, line);
}

} // namespace GamePicture
