#pragma once
#include "platform/Color.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class FolderItem;
class Graphics;
class Picture;
using PicturePtr = std::shared_ptr<Picture>;

// One row of a picture's pixels handed to a reader: its row number and its width() pixels.
using PictureRowReader = std::function<void(int32_t y, const uint32_t* line)>;

// The pixels of a picture that makes them only when they are first needed, e.g. decoded from
// the file they come from: a large picture of which only a few rows are ever read then costs
// no memory for the rest.
class PictureRows {
  public:
    virtual ~PictureRows() = default;
    // Writes the rows of the picture (of the size it was made with) from the top down and
    // returns how many it wrote; the rows below them are left white.
    virtual int32_t fill(Picture& picture) = 0;
    // Hands the rows ys to the reader, as fill() would have made them: once per entry, in
    // order (entries ascend, a row may repeat; each is within the picture).
    virtual void read(std::span<const int32_t> ys, const PictureRowReader& reader) = 0;
};

// An off-screen picture of 32-bit pixels (0xAARRGGBB).
class Picture {
  public:
    Picture(int32_t width, int32_t height, int32_t depth = 32);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // No picture for a missing item or a file that is no picture.
    static PicturePtr open(const FolderItem& file);
    // A picture whose pixels the rows make on the first access to them; its size is known at
    // once.
    static PicturePtr deferred(int32_t width, int32_t height, int32_t depth,
                               std::unique_ptr<PictureRows> rows);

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
    // Hands the rows ys to the reader once per entry, in order (entries ascend, a row may
    // repeat; each is within the picture). A picture whose pixels are not made yet makes only
    // these rows, and only for the call.
    void readRows(std::span<const int32_t> ys, const PictureRowReader& reader) const;

    // Writes the picture as PNG to a host path (screenshots, generated resources).
    bool savePng(const std::string& hostPath) const;

    struct Impl;
    Impl& impl();
    const Impl& impl() const;

  private:
    struct Unfilled {};
    Picture(Unfilled, int32_t width, int32_t height, int32_t depth);
    void makePixels() const;

    std::unique_ptr<Impl> impl_;
    std::unique_ptr<Graphics> graphics_;
    int32_t depth_;
    int32_t transparent_ = 0;
    // Set while the pixels are still to be made.
    mutable std::unique_ptr<PictureRows> rows_;
    int32_t deferredWidth_ = 0;
    int32_t deferredHeight_ = 0;
};
