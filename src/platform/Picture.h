#pragma once
#include "platform/Color.h"
#include <cstdint>
#include <memory>

class FolderItem;
class Graphics;
class Picture;
using PicturePtr = std::shared_ptr<Picture>;

// An off-screen picture of 32-bit pixels (0xAARRGGBB).
class Picture {
  public:
    Picture(int32_t width, int32_t height, int32_t depth = 32);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // No picture for a missing item or a file that is no picture.
    static PicturePtr open(const FolderItem& file);

    int32_t width() const;
    int32_t height() const;
    int32_t depth() const { return depth_; }

    // 1: white pixels are transparent when the picture is drawn elsewhere.
    int32_t transparent() const { return transparent_; }
    void setTransparent(int32_t mode) { transparent_ = mode; }

    Graphics& graphics();

    // Pixel access; reads outside the picture give 0, writes outside it are ignored.
    Color pixel(int32_t x, int32_t y) const;
    void setPixel(int32_t x, int32_t y, Color c);
    // Whole-row access for loops over the picture: width() pixels of 0xAARRGGBB.
    uint32_t* scanLine(int32_t y);
    const uint32_t* constScanLine(int32_t y) const;

    // Writes the picture as PNG to a host path (screenshots, generated resources).
    bool savePng(const std::string& hostPath) const;

    struct Impl;
    Impl& impl() { return *impl_; }
    const Impl& impl() const { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<Graphics> graphics_;
    int32_t depth_;
    int32_t transparent_ = 0;
};
