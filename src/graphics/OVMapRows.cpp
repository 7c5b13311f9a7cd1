#include "graphics/OVMapRows.h"
#include "core/App.h"
#include "graphics/GamePicture.h"
#include "graphics/GraphicsConstants.h"
#include <algorithm>
#include <vector>

OVMapRows::OVMapRows(FolderItemPtr file, bool littleEndian, int32_t width, int32_t height)
    : file_(std::move(file)), littleEndian_(littleEndian), width_(width), height_(height) {}

int32_t OVMapRows::fill(Picture& picture) {
    auto stream = BinaryStream::open(*file_);
    if (!stream)
        return 0;
    stream->setLittleEndian(littleEndian_);
    stream->setPosition(OVMHeaderSize);
    // The reader writes into the picture that is being made; it is not owned here.
    app().ReadRGBsurface16(*stream, PicturePtr(PicturePtr(), &picture), true, true);
    // Whole rows read are the rows written: none when the reader refused a short file.
    const int64_t rows = (stream->position() - OVMHeaderSize) / (2 * int64_t{width_});
    stream->close();
    return static_cast<int32_t>(std::clamp<int64_t>(rows, 0, height_));
}

void OVMapRows::read(std::span<const int32_t> ys, const PictureRowReader& reader) {
    const int64_t rowBytes = 2 * int64_t{width_};
    auto stream = BinaryStream::open(*file_);
    // As fill() gives them: a file too short for every row gives none.
    const bool complete = stream && OVMHeaderSize + rowBytes * height_ <= stream->length();
    if (stream)
        stream->setLittleEndian(littleEndian_);
    std::vector<uint32_t> line(static_cast<size_t>(width_));
    int32_t decoded = -1;
    for (int32_t y : ys) {
        if (y != decoded) {
            std::string bytes;
            if (complete) {
                stream->setPosition(OVMHeaderSize + rowBytes * y);
                bytes = stream->read(rowBytes);
            }
            if (static_cast<int64_t>(bytes.size()) == rowBytes)
                GamePicture::decodeRow(GamePicture::ColourRule::Surface,
                                       reinterpret_cast<const unsigned char*>(bytes.data()), width_,
                                       littleEndian_, line.data());
            else
                std::fill(line.begin(), line.end(), 0xffffffffu);
            decoded = y;
        }
        reader(y, line.data());
    }
    if (stream)
        stream->close();
}
