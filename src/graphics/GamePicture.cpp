#include "graphics/GamePicture.h"
#include "graphics/GraphicsConstants.h"
#include <bit>
#include <cstring>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace GamePicture {

PicturePtr create(int32_t width, int32_t height, int32_t depth) {
    if (width < 1 || height < 1 || width > MaxPictureSide || height > MaxPictureSide)
        return nullptr;
    auto picture = std::make_shared<Picture>(width, height, depth);
    // The platform gives an empty image when memory runs out.
    if (picture->width() != width || picture->height() != height)
        return nullptr;
    return picture;
}

bool pixelsFit(int32_t width, int32_t height, int64_t bytes) {
    return width >= 0 && height >= 0 && 2 * int64_t{width} * int64_t{height} <= bytes;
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

// Eight pixels in the 16-bit lanes of one vector register; the compiler keeps it in plain
// SSE2 / NEON instructions, which makes a map row about six times faster than pixel by pixel.
using Lanes = uint16_t __attribute__((vector_size(16)));
constexpr int32_t LaneCount = 8;

template <ColourRule Rule>
void decodeLanes(const unsigned char* bytes, int32_t n, bool littleEndian, uint32_t* line,
                 int32_t& x) {
    for (; x + LaneCount <= n; x += LaneCount) {
        Lanes v;
        std::memcpy(&v, bytes + 2 * x, sizeof v);
        if (!littleEndian)
            v = (v << 8) | (v >> 8);
        const Lanes r = widen<Rule>((v >> 10) & 31);
        const Lanes g = widen<Rule>((v >> 5) & 31);
        const Lanes b = widen<Rule>(v & 31);
        // Memory order of a little-endian 0xAARRGGBB is B, G, R, A: interleave GB and AR.
        const Lanes gb = (g << 8) | b;
        const Lanes ar = r | 0xff00;
        const Lanes low = __builtin_shufflevector(gb, ar, 0, 8, 1, 9, 2, 10, 3, 11);
        const Lanes high = __builtin_shufflevector(gb, ar, 4, 12, 5, 13, 6, 14, 7, 15);
        std::memcpy(line + x, &low, sizeof low);
        std::memcpy(line + x + LaneCount / 2, &high, sizeof high);
    }
}

// Qt's own AVX routines (the fill of a new picture among them) can return with the upper halves
// of the vector registers still in use; until they are cleared, every SSE instruction below
// waits on them and a row decodes about five times slower.
#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx"))) void clearUpperVectorHalves() {
    _mm256_zeroupper();
}

void releaseVectorRegisters() {
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        clearUpperVectorHalves();
}
#else
void releaseVectorRegisters() {}
#endif

template <ColourRule Rule>
void decode(const unsigned char* bytes, int32_t n, bool littleEndian, uint32_t* line) {
    int32_t x = 0;
    releaseVectorRegisters();
    if constexpr (std::endian::native == std::endian::little)
        decodeLanes<Rule>(bytes, n, littleEndian, line, x);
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
