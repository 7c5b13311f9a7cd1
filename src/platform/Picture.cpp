/*
 * Picture keeps its pixels in a 32-bit ARGB QImage held in impl_. A picture made by fromRows
 * starts with allocated but undecoded memory. The first access through impl() runs makePixels,
 * which decodes every row once and drops the decoder, while readRows can stream rows through a
 * one-line buffer without decoding the whole image. pixel and setPixel treat the low 24 bits as
 * RGB, and setPixel always writes an opaque alpha.
 */
#include "platform/FolderItem.h"
#include "platform/Graphics.h"
#include "platform/PictureImpl.h"
#include <algorithm>
#include <new>

Picture::Picture(int32_t width, int32_t height, int32_t depth)
    : impl_(std::make_unique<Impl>()), depth_(depth) {
    // A size below 1 becomes 1, so the image is never empty; it starts opaque white.
    impl_->image = QImage(std::max(1, width), std::max(1, height), QImage::Format_ARGB32);
    impl_->image.fill(0xffffffffu);
    graphics_ = std::make_unique<Graphics>(*this);
}

// The image is left null here for the caller to set.
Picture::Picture(Unfilled, int32_t depth) : impl_(std::make_unique<Impl>()), depth_(depth) {
    graphics_ = std::make_unique<Graphics>(*this);
}

Picture::~Picture() = default;

PicturePtr Picture::fromRows(int32_t width, int32_t height, int32_t depth,
                             std::unique_ptr<PictureRows> rows) {
    // Returns null for a size below 1 or when either allocation fails.
    if (width < 1 || height < 1)
        return nullptr;
    // The pixels' memory is ours rather than the image's, so that it is refused as any other
    // memory is; it is not filled, since the rows write every pixel of it.
    const size_t bytesPerLine = size_t{4} * static_cast<size_t>(width);
    std::unique_ptr<uchar[]> bits(new (std::nothrow)
                                      uchar[bytesPerLine * static_cast<size_t>(height)]);
    std::unique_ptr<uint32_t[]> line(new (std::nothrow) uint32_t[static_cast<size_t>(width)]);
    if (!bits || !line)
        return nullptr;
    QImage image(
        bits.get(), width, height, static_cast<qsizetype>(bytesPerLine), QImage::Format_ARGB32,
        [](void* memory) { delete[] static_cast<uchar*>(memory); }, bits.get());
    if (image.isNull())
        return nullptr;
    // Ownership passes to the image only once it is built. If construction fails, bits still owns
    // the memory and frees it on return.
    bits.release();
    PicturePtr pic(new Picture(Unfilled{}, depth));
    pic->impl_->image = std::move(image);
    pic->rows_ = std::move(rows);
    pic->line_ = std::move(line);
    return pic;
}

void Picture::makePixels() const {
    if (!rows_)
        return;
    // rows_ is emptied before decoding, so decoding happens at most once and later calls return at
    // once. The decoder is destroyed when this call ends.
    const std::unique_ptr<PictureRows> rows = std::move(rows_);
    QImage& image = impl_->image;
    for (int32_t y = 0; y < image.height(); ++y)
        rows->decode(y, reinterpret_cast<uint32_t*>(image.scanLine(y)));
}

Picture::Impl& Picture::impl() {
    makePixels();
    return *impl_;
}

const Picture::Impl& Picture::impl() const {
    makePixels();
    return *impl_;
}

PicturePtr Picture::open(const FolderItem& file) {
    if (!file.exists() || file.isFolder() || !file.isReadable())
        return nullptr;
    QImage loaded;
    if (!loaded.load(QString::fromStdString(file.hostPath())) || loaded.isNull())
        return nullptr;
    PicturePtr pic(new Picture(Unfilled{}, 32));
    pic->impl_->image = loaded.convertToFormat(QImage::Format_ARGB32);
    return pic;
}

// Width and height come straight from impl_, so asking for them does not decode the pixels.
int32_t Picture::width() const {
    return impl_->image.width();
}
int32_t Picture::height() const {
    return impl_->image.height();
}

Graphics& Picture::graphics() {
    return *graphics_;
}

Color Picture::pixel(int32_t x, int32_t y) const {
    // Out-of-range coordinates give 0 and the alpha byte is dropped; reading a pixel decodes the
    // whole image first.
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return 0;
    return constScanLine(y)[x] & 0x00ffffffu;
}

void Picture::setPixel(int32_t x, int32_t y, Color c) {
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    scanLine(y)[x] = 0xff000000u | (c & 0x00ffffffu);
}

uint32_t* Picture::scanLine(int32_t y) {
    return reinterpret_cast<uint32_t*>(impl().image.scanLine(y));
}

const uint32_t* Picture::constScanLine(int32_t y) const {
    return reinterpret_cast<const uint32_t*>(impl().image.constScanLine(y));
}

// While rows are pending, each row is decoded into line_, so the pointer passed to the reader
// holds that row only until the next one. For ys {0,0,1,1}, row 0 and row 1 are each decoded once;
// only consecutive repeats are reused.
void Picture::readRows(std::span<const int32_t> ys, const PictureRowReader& reader) const {
    if (!rows_) {
        for (int32_t y : ys)
            reader(y, constScanLine(y));
        return;
    }
    // A row taken again (an enlarging scale repeats rows) is made once.
    int32_t made = -1;
    for (int32_t y : ys) {
        if (y != made)
            rows_->decode(y, line_.get());
        made = y;
        reader(y, line_.get());
    }
}

bool Picture::savePng(const std::string& hostPath) const {
    // Saving decodes any pending rows first.
    return impl().image.save(QString::fromStdString(hostPath), "PNG");
}

QImage drawableImage(const Picture& pic) {
    const QImage& img = pic.impl().image;
    // Any value other than 1 returns the image itself. With 1, a copy is made in which every pixel
    // whose RGB is exactly white becomes fully transparent, and the picture itself is left
    // unchanged.
    if (pic.transparent() != 1)
        return img;
    QImage copy = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < copy.height(); ++y) {
        auto* line = reinterpret_cast<uint32_t*>(copy.scanLine(y));
        for (int x = 0; x < copy.width(); ++x)
            if ((line[x] & 0x00ffffffu) == 0x00ffffffu)
                line[x] = 0;
    }
    return copy;
}
