#pragma once
#include "platform/Picture.h"
#include <memory>

// The pixel rows of an overview-map file, kept as the file's bytes and decoded when they are
// needed: a map of 4096 x 4096 pixels that is only ever drawn scaled down to the canvas then
// costs neither the time to decode its full picture nor the first touch of its 64 MB; only the
// rows the scaling picks are decoded. The bytes are all read while the map loads, so nothing
// that happens to the file afterwards changes the picture.
class OVMapRows : public PictureRows {
  public:
    // Room for width x height pixels of 2 bytes each, from the top row down, to be read into;
    // none when the memory cannot be had.
    static std::unique_ptr<OVMapRows> make(int32_t width, int32_t height, bool littleEndian);
    ~OVMapRows() override;
    OVMapRows(const OVMapRows&) = delete;
    OVMapRows& operator=(const OVMapRows&) = delete;

    unsigned char* bytes() { return bytes_.get(); }
    void decode(int32_t y, uint32_t* line) const override;

  private:
    OVMapRows(std::unique_ptr<unsigned char[]> bytes, int64_t size, bool littleEndian,
              int32_t width);

    std::unique_ptr<unsigned char[]> bytes_;
    int64_t size_;
    bool littleEndian_;
    int32_t width_;
};
