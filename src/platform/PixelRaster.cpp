/*
 * Draws straight into a Picture's image memory. The constructor keeps the pixel pointer, the row
 * stride in pixels and the size, and most shapes come down to calls of fill, which clips a
 * rectangle to the picture and writes each row with fillSpan. line walks a Bresenham path,
 * stamping a pen block or a single pixel. frame and the rounded shapes build their bands out of
 * fills, with roundedInset giving each row's corner inset. copy clips against both pictures,
 * copies opaque rows whole and lays other pixels over with blend.
 */
#include "platform/PixelRaster.h"
#include "platform/PictureImpl.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Eight pixels a step, which the compiler turns into wide stores.
void fillSpan(uint32_t* p, int64_t n, uint32_t value) {
    // Example: n = 11 takes one pass here and leaves 3 pixels for the loop below.
    for (; n >= 8; n -= 8, p += 8) {
        p[0] = value;
        p[1] = value;
        p[2] = value;
        p[3] = value;
        p[4] = value;
        p[5] = value;
        p[6] = value;
        p[7] = value;
    }
    for (; n > 0; --n)
        *p++ = value;
}

// The colour bits of the start value are 0, so only the alpha bytes survive the AND; the result
// stays 0xff000000 only if every pixel has alpha 0xff, and an empty range counts as opaque.
bool isOpaque(const uint32_t* from, const uint32_t* to) {
    uint32_t all = 0xff000000u;
    for (const uint32_t* p = from; p < to; ++p)
        all &= *p;
    return all == 0xff000000u;
}

// Source-over for one pixel that is neither opaque nor clear.
uint32_t blend(uint32_t src, uint32_t dst) {
    // outA is the result's alpha times 255, at least 255 because sa is 1 or more, so the divisions
    // below never divide by 0; the sums stay under 2^25 and fit in 32 bits.
    const uint32_t sa = src >> 24;
    const uint32_t da = dst >> 24;
    const uint32_t outA = sa * 255 + da * (255 - sa);
    auto channel = [&](int shift) {
        const uint32_t sc = (src >> shift) & 0xff;
        const uint32_t dc = (dst >> shift) & 0xff;
        // Example: 0x80ff0000 over opaque black gives outA 65025 and red 255*128*255/65025 = 128,
        // so the result is 0xff800000.
        return ((sc * sa * 255 + dc * da * (255 - sa)) / outA) << shift;
    };
    // Adding 127 rounds the alpha to the nearest whole step instead of down.
    return ((outA + 127) / 255) << 24 | channel(16) | channel(8) | channel(0);
}

// How far row r (from 0 at the top) of a rounded rectangle h rows high starts inside its
// left and right edges. Rows are mirrored top to bottom, so the shape is symmetric.
int64_t roundedInset(int64_t r, int64_t h, int64_t ow, int64_t oh) {
    // Distance to the nearer of the top and bottom rows; for h = 10, rows 1 and 8 both give 1.
    const int64_t fromEdge = std::min(r, h - 1 - r);
    const double a = ow / 2.0;
    const double b = oh / 2.0;
    // Rows at or past half the oval's height are straight sides with no inset.
    if (b <= 0 || a <= 0 || fromEdge >= b)
        return 0;
    // t is the row centre's height above the oval's centre as a share of b. Example: ow = oh = 10
    // and r = 0 give t = 0.9 and inset round(5 * (1 - 0.436)) = 3.
    const double t = (b - (fromEdge + 0.5)) / b;
    return std::lround(a * (1.0 - std::sqrt(std::max(0.0, 1.0 - t * t))));
}

} // namespace

// Image rows may be padded, so row() steps by bytesPerLine / 4 pixels rather than by the width.
PixelRaster::PixelRaster(Picture& pic)
    : bits_(reinterpret_cast<uint32_t*>(pic.impl().image.bits())),
      stride_(pic.impl().image.bytesPerLine() / 4), width_(pic.width()), height_(pic.height()) {}

void PixelRaster::fill(int64_t x, int64_t y, int64_t w, int64_t h, uint32_t value) {
    // Example: x = -3, w = 10 on a picture 5 wide clips to columns 0 .. 4; w of 0 or less leaves
    // left >= right and writes nothing.
    const int64_t left = std::max<int64_t>(x, 0);
    const int64_t top = std::max<int64_t>(y, 0);
    const int64_t right = std::min(x + w, width_);
    const int64_t bottom = std::min(y + h, height_);
    if (left >= right)
        return;
    for (int64_t r = top; r < bottom; ++r)
        fillSpan(row(r) + left, right - left, value);
}

void PixelRaster::line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t pw, int32_t ph,
                       uint32_t value) {
    const int64_t dx = std::abs(int64_t{x2} - x1);
    // dy is kept negative, as the error terms below expect.
    const int64_t dy = -std::abs(int64_t{y2} - y1);
    if (dx == 0 || dy == 0) {
        // A straight line is one block covering its length plus the pen. Example: (2,5) to (6,5)
        // with a 2 x 3 pen fills 6 x 3 pixels at 2,5.
        fill(std::min(x1, x2), std::min(y1, y2), dx + pw, -dy + ph, value);
        return;
    }
    // Bresenham over all octants.
    const int64_t stepX = x1 < x2 ? 1 : -1;
    const int64_t stepY = y1 < y2 ? 1 : -1;
    int64_t err = dx + dy;
    int64_t x = x1;
    int64_t y = y1;
    while (true) {
        if (pw > 1 || ph > 1)
            fill(x, y, pw, ph, value);
        else if (x >= 0 && y >= 0 && x < width_ && y < height_)
            row(y)[x] = value;
        // The test comes after drawing, so both end points are drawn.
        if (x == x2 && y == y2)
            break;
        const int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += stepX;
        }
        if (e2 <= dx) {
            err += dx;
            y += stepY;
        }
    }
}

void PixelRaster::frame(int64_t x, int64_t y, int64_t w, int64_t h, int64_t pw, int64_t ph,
                        uint32_t value) {
    // Example: w = 6 with pw = 3 leaves no inside, so the whole rectangle is filled.
    if (2 * pw >= w || 2 * ph >= h) {
        fill(x, y, w, h, value);
        return;
    }
    fill(x, y, w, ph, value);
    fill(x, y + h - ph, w, ph, value);
    // The side bands run only between the top and bottom bands, so no pixel is written twice.
    fill(x, y + ph, pw, h - 2 * ph, value);
    fill(x + w - pw, y + ph, pw, h - 2 * ph, value);
}

void PixelRaster::fillRounded(int64_t x, int64_t y, int64_t w, int64_t h, int64_t ow, int64_t oh,
                              uint32_t value) {
    // Keeping the oval within the rectangle keeps each inset at most half the width.
    ow = std::min(ow, w);
    oh = std::min(oh, h);
    for (int64_t r = 0; r < h; ++r) {
        const int64_t inset = roundedInset(r, h, ow, oh);
        fill(x + inset, y + r, w - 2 * inset, 1, value);
    }
}

void PixelRaster::frameRounded(int64_t x, int64_t y, int64_t w, int64_t h, int64_t ow, int64_t oh,
                               int64_t pw, int64_t ph, uint32_t value) {
    ow = std::min(ow, w);
    oh = std::min(oh, h);
    // The band is the shape less the same shape made smaller by the pen on every side.
    const int64_t innerW = w - 2 * pw;
    const int64_t innerH = h - 2 * ph;
    for (int64_t r = 0; r < h; ++r) {
        const int64_t outer = roundedInset(r, h, ow, oh);
        const int64_t innerRow = r - ph;
        // Rows in the top or bottom pen band, or any row once the pen eats the whole width, are
        // filled from edge to edge.
        if (innerW <= 0 || innerRow < 0 || innerRow >= innerH) {
            fill(x + outer, y + r, w - 2 * outer, 1, value);
            continue;
        }
        const int64_t inner = pw + roundedInset(innerRow, innerH, std::max<int64_t>(0, ow - 2 * pw),
                                                std::max<int64_t>(0, oh - 2 * ph));
        // band is the run from the outer edge to the inner edge, 0 where the inner edge lies
        // outside the outer one; the two fills mirror it on the left and the right.
        const int64_t band = std::max(inner, outer) - outer;
        fill(x + outer, y + r, band, 1, value);
        fill(x + w - outer - band, y + r, band, 1, value);
    }
}

void PixelRaster::copy(const Picture& source, int32_t x, int32_t y, int32_t sx, int32_t sy,
                       int32_t w, int32_t h, bool whiteIsClear) {
    // Example: x = -2, sx = 0, w = 10 onto a picture 5 wide from a source 8 wide gives columns 2
    // .. 6 (toX = 7).
    const int64_t fromX = std::max<int64_t>({0, -int64_t{x}, -int64_t{sx}});
    const int64_t fromY = std::max<int64_t>({0, -int64_t{y}, -int64_t{sy}});
    const int64_t toX = std::min<int64_t>({w, width_ - x, int64_t{source.width()} - sx});
    const int64_t toY = std::min<int64_t>({h, height_ - y, int64_t{source.height()} - sy});
    for (int64_t r = fromY; r < toY; ++r) {
        const uint32_t* src = source.constScanLine(static_cast<int32_t>(sy + r)) + sx;
        uint32_t* dst = row(y + r) + x;
        // A row with every pixel opaque needs no blending and is copied in one go, unless white
        // must be skipped.
        if (!whiteIsClear && fromX < toX && isOpaque(src + fromX, src + toX)) {
            std::copy(src + fromX, src + toX, dst + fromX);
            continue;
        }
        for (int64_t c = fromX; c < toX; ++c) {
            const uint32_t p = src[c];
            // White is judged by the colour bits alone, whatever the alpha.
            if (whiteIsClear && (p & 0x00ffffffu) == 0x00ffffffu)
                continue;
            if (p >= 0xff000000u)
                dst[c] = p;
            else if (p >= 0x01000000u)
                dst[c] = blend(p, dst[c]);
        }
    }
}
