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

// The pixels of a picture, made from what they hold in memory, e.g. the bytes of the file they
// were read from: a large picture of which only a few rows are ever read then spends no time
// on the rest. Making a row cannot fail.
class PictureRows {
  public:
    virtual ~PictureRows() = default;
    // Writes row y of the picture (of the size it was made with) into line.
    virtual void decode(int32_t y, uint32_t* line) const = 0;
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
    // A picture whose pixels the rows make on the first access to them. All the memory that
    // its use will need is taken here: none when it cannot be had, or for a size below 1.
    static PicturePtr fromRows(int32_t width, int32_t height, int32_t depth,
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
    // Hands the rows ys to the reader once per entry, in order (each is within the picture).
    // A picture whose pixels are not made yet makes only these rows, and only for the call.
    void readRows(std::span<const int32_t> ys, const PictureRowReader& reader) const;

    // Writes the picture as PNG to a host path (screenshots, generated resources).
    bool savePng(const std::string& hostPath) const;

    struct Impl;
    Impl& impl();
    const Impl& impl() const;

  private:
    struct Unfilled {};
    Picture(Unfilled, int32_t depth);
    void makePixels() const;

    std::unique_ptr<Impl> impl_;
    std::unique_ptr<Graphics> graphics_;
    int32_t depth_;
    int32_t transparent_ = 0;
    // Set while the pixels are still to be made, with the line that single rows are made in.
    mutable std::unique_ptr<PictureRows> rows_;
    std::unique_ptr<uint32_t[]> line_;
};
