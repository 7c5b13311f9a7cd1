#pragma once
#include <cstddef>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Sixteen bytes of a line looked at in a few instructions: the readers of large tables find
// line ends, TABs and digits this way instead of one byte at a time. Where the processor has
// no 16-byte registers the same answers come from a plain loop.
namespace ByteScan {

constexpr size_t BlockSize = 16;

// The plain loop is built everywhere, so that the tests hold the wide version to it on every
// machine and it cannot go stale where nothing uses it.
namespace Plain {

inline uint32_t marksOf(const char* p, char c) {
    uint32_t m = 0;
    for (size_t k = 0; k < BlockSize; ++k)
        m |= static_cast<uint32_t>(p[k] == c) << k;
    return m;
}

inline void lineMarks(const char* p, uint32_t& ends, uint32_t& tabs) {
    ends = marksOf(p, '\r') | marksOf(p, '\n');
    tabs = marksOf(p, '\t');
}

inline uint32_t tabMarks(const char* p) {
    return marksOf(p, '\t');
}

inline bool eightOneDigitColumns(const char* p, int32_t* out) {
    for (size_t k = 0; k < BlockSize; k += 2)
        if (p[k] < '0' || p[k] > '9' || p[k + 1] != '\t')
            return false;
    for (size_t k = 0; k < BlockSize; k += 2)
        out[k / 2] = p[k] - '0';
    return true;
}

} // namespace Plain

#if defined(__SSE2__)

namespace Wide {

inline __m128i load(const char* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Bit k set where byte k of the block equals c.
inline uint32_t marks(__m128i block, char c) {
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(c))));
}

// The marks of the line ends (CR, LF) and of the TABs among the 16 bytes at p.
inline void lineMarks(const char* p, uint32_t& ends, uint32_t& tabs) {
    const __m128i block = load(p);
    ends = marks(block, '\r') | marks(block, '\n');
    tabs = marks(block, '\t');
}

inline uint32_t tabMarks(const char* p) {
    return marks(load(p), '\t');
}

// When the 16 bytes at p are eight one-digit columns, each followed by a TAB ("1\t0\t2\t0\t..."),
// the usual run of a zone table's row: their numbers into out[0] to out[7], and true.
inline bool eightOneDigitColumns(const char* p, int32_t* out) {
    // Less '0' in the digit bytes and less TAB in the others, every byte must be at most 9 and
    // 0 respectively; then each 16-bit half is the digit's number.
    const __m128i values = _mm_sub_epi8(load(p), _mm_set1_epi16(0x0930));
    const __m128i limit = _mm_set1_epi16(0x0009);
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(values, limit), limit)) != 0xFFFF)
        return false;
    const __m128i zero = _mm_setzero_si128();
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi16(values, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), _mm_unpackhi_epi16(values, zero));
    return true;
}

} // namespace Wide

using Wide::eightOneDigitColumns;
using Wide::lineMarks;
using Wide::tabMarks;

#else

using Plain::eightOneDigitColumns;
using Plain::lineMarks;
using Plain::tabMarks;

#endif

} // namespace ByteScan
