#pragma once
// Platform-internal: drawing straight into a picture's pixels. Exact (no smoothing: a pixel is
// the colour or left alone) and far quicker than a painter for the many small shapes of a map.
// Everything is cut off at the picture's edges.
#include "platform/Picture.h"
#include <cstdint>

class PixelRaster {
  public:
    explicit PixelRaster(Picture& pic);

    // The pixels of columns x .. x+w-1 and rows y .. y+h-1.
    void fill(int64_t x, int64_t y, int64_t w, int64_t h, uint32_t value);
    // A pw x ph block whose top left corner follows the line, both end points included.
    void line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t pw, int32_t ph,
              uint32_t value);
    // The band pw wide at the sides and ph at top and bottom just inside the rectangle, filled
    // whole where the bands meet.
    void frame(int64_t x, int64_t y, int64_t w, int64_t h, int64_t pw, int64_t ph, uint32_t value);
    // A rectangle whose corners are quarters of an ow x oh oval (an oval for ow = w, oh = h);
    // framed, it is the band of the pen just inside it, as with frame().
    void fillRounded(int64_t x, int64_t y, int64_t w, int64_t h, int64_t ow, int64_t oh,
                     uint32_t value);
    void frameRounded(int64_t x, int64_t y, int64_t w, int64_t h, int64_t ow, int64_t oh,
                      int64_t pw, int64_t ph, uint32_t value);
    // The picture at its own size with its top left corner at x, y; white is left out when
    // whiteIsClear, and pixels that are not opaque are laid over what is there.
    void copy(const Picture& source, int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w,
              int32_t h, bool whiteIsClear);

  private:
    uint32_t* row(int64_t y) const { return bits_ + y * stride_; }
    uint32_t* bits_;
    int64_t stride_;
    int64_t width_;
    int64_t height_;
};

inline uint32_t opaquePixel(uint32_t rgb) {
    return 0xff000000u | (rgb & 0x00ffffffu);
}
