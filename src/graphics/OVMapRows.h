#pragma once
#include "platform/FolderItem.h"
#include "platform/Picture.h"

// The pixel rows of an overview-map file, made when they are first needed: a map of
// 4096 x 4096 pixels that is only ever drawn scaled down to the canvas then costs neither the
// 64 MB of its full picture nor the time to make them; only the rows the scaling picks are
// decoded. Its rows are read from the file again when they are needed, so the file is not held
// open (the game's files are only read, and may sit on a volume the user wants to eject).
class OVMapRows : public PictureRows {
  public:
    OVMapRows(FolderItemPtr file, bool littleEndian, int32_t width, int32_t height);

    int32_t fill(Picture& picture) override;
    void read(std::span<const int32_t> ys, const PictureRowReader& reader) override;

  private:
    FolderItemPtr file_;
    bool littleEndian_;
    int32_t width_;
    int32_t height_;
};
