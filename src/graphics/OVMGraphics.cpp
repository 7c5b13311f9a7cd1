#include "core/App.h"
#include "graphics/GamePicture.h"
#include "graphics/GraphicsConstants.h"
#include "graphics/OVMapRows.h"
#include "platform/Host.h"
#include "platform/HostText.h"
#include <algorithm>

namespace {

// Rows are fetched in runs of about this many bytes: few stream calls, little memory.
constexpr int64_t ChunkBytes = 64 * 1024;

// A file with every pixel is read whole now into memory that the picture keeps, and its rows
// are decoded from there when they are needed: nothing reads the file later. All the memory
// that the picture will need is taken before the bytes are read.
PicturePtr readPixelBytes(App& a, BinaryStream& stream, int32_t width, int32_t height) {
    std::unique_ptr<OVMapRows> rows = OVMapRows::make(width, height, stream.littleEndian());
    unsigned char* const into = rows ? rows->bytes() : nullptr;
    PicturePtr picture =
        rows ? Picture::fromRows(width, height, a.gInternalColorDepth, std::move(rows)) : nullptr;
    if (!picture) {
        host().messageBox("memory overflow when creating picture.");
        return nullptr;
    }
    const int64_t n = 2 * int64_t{width} * height;
    stream.setPosition(OVMHeaderSize);
    // A file that shrank since its length was taken leaves white where its bytes were.
    const int64_t got = stream.read(into, n);
    std::fill(into + got, into + n, 0xff);
    return picture;
}

PicturePtr readOVM(App& a, BinaryStream& stream, const std::string& name, int32_t gameVersion) {
    stream.setLittleEndian(gameVersion > GadgetVersionCC2);
    if (stream.eof()) {
        host().messageBox("empty file: " + HostText::shown(name));
        return nullptr;
    }
    std::string mark = stream.read(4);
    if (mark != std::string(4, '\0'))
        host().messageBox("File format may be wrong, header found: " + HostText::utf8(mark));
    int32_t fields[3] = {};
    for (int32_t& field : fields) {
        if (stream.eof()) {
            host().messageBox("unexpected end of file in header.");
            return nullptr;
        }
        field = stream.readInt32();
    }
    const int32_t width = fields[1];
    const int32_t height = fields[2];
    if (!GamePicture::fits(width, height)) {
        host().messageBox("memory overflow when creating picture.");
        return nullptr;
    }
    if (OVMHeaderSize + 2 * int64_t{width} * height <= stream.length())
        return readPixelBytes(a, stream, width, height);
    // A file too short for its pixels still gives its picture, blank, after the reader has
    // said so: the size limit of the picture, not the file's length, bounds the memory.
    PicturePtr picture = GamePicture::create(width, height, a.gInternalColorDepth);
    if (!picture) {
        host().messageBox("memory overflow when creating picture.");
        return nullptr;
    }
    stream.setPosition(OVMHeaderSize);
    a.ReadRGBsurface16(stream, picture, true, true);
    return picture;
}

} // namespace

PicturePtr App::LoadOVMGraphics(const FolderItemPtr& file, int32_t gameVersion) {
    if (!file || !file->exists() || !file->isReadable())
        return nullptr;
    host().setBusyCursor(true);
    PicturePtr picture;
    if (auto stream = BinaryStream::open(*file)) {
        picture = readOVM(*this, *stream, file->name(), gameVersion);
        stream->close();
    }
    host().setBusyCursor(false);
    return picture;
}

// The rows come too fast for a progress display to be worth drawing; withProgress changes
// nothing of what is read.
void App::ReadRGBsurface16(BinaryStream& stream, const PicturePtr& picture, bool topDown, bool) {
    if (!picture)
        return;
    const int32_t width = picture->width();
    const int32_t height = picture->height();
    const int64_t rowBytes = 2 * int64_t{width};
    if (stream.position() + rowBytes * height > stream.length()) {
        host().messageBox("ReadRGBsurface16: too few pixel datas in file");
        return;
    }
    if (width < 1 || height < 1 || !picture->scanLine(0)) {
        ErrorMsgNilRGBSurface("ReadRGBsurface16");
        return;
    }
    const bool littleEndian = stream.littleEndian();
    const int32_t rowsPerChunk = static_cast<int32_t>(std::max<int64_t>(1, ChunkBytes / rowBytes));
    int32_t done = 0;
    while (done < height) {
        const int32_t rows = std::min(rowsPerChunk, height - done);
        const std::string chunk = stream.read(rows * rowBytes);
        const auto* bytes = reinterpret_cast<const unsigned char*>(chunk.data());
        // A file that shrank under us ends the picture early; the rest stays blank.
        const int32_t got = static_cast<int32_t>(static_cast<int64_t>(chunk.size()) / rowBytes);
        for (int32_t r = 0; r < got; ++r, ++done) {
            const int32_t y = topDown ? done : height - 1 - done;
            GamePicture::decodeRow(GamePicture::ColourRule::Surface, bytes + r * rowBytes, width,
                                   littleEndian, picture->scanLine(y));
        }
        if (got < rows)
            return;
    }
}

int32_t App::gmCalculateProgressBarStepWidthForImages(int32_t rows) {
    const int64_t step = gProgressBarStepCount == 0 ? 0 : int64_t{rows} / gProgressBarStepCount;
    return static_cast<int32_t>(std::clamp<int64_t>(step, 1, INT32_MAX));
}

void App::ErrorMsgNilRGBSurface(const std::string& where) {
    host().messageBox("Warning (" + where + "): RGBSurface is NIL, no graphics processed.");
}
