#include "platform/FolderItem.h"
#include "platform/Graphics.h"
#include "platform/PictureImpl.h"
#include <algorithm>

Picture::Picture(int32_t width, int32_t height, int32_t depth)
    : impl_(std::make_unique<Impl>()), depth_(depth) {
    impl_->image = QImage(std::max(1, width), std::max(1, height), QImage::Format_ARGB32);
    impl_->image.fill(0xffffffffu);
    graphics_ = std::make_unique<Graphics>(*this);
}

Picture::Picture(Unfilled, int32_t width, int32_t height, int32_t depth)
    : impl_(std::make_unique<Impl>()), depth_(depth), deferredWidth_(width),
      deferredHeight_(height) {
    graphics_ = std::make_unique<Graphics>(*this);
}

Picture::~Picture() = default;

PicturePtr Picture::deferred(int32_t width, int32_t height, int32_t depth,
                             std::unique_ptr<PictureRows> rows) {
    PicturePtr pic(new Picture(Unfilled{}, std::max(1, width), std::max(1, height), depth));
    pic->rows_ = std::move(rows);
    return pic;
}

// The rows write their pixels straight into a new image, so it is not filled first: only the
// rows they leave are made white.
void Picture::makePixels() const {
    if (!rows_)
        return;
    const std::unique_ptr<PictureRows> rows = std::move(rows_);
    QImage& image = impl_->image;
    image = QImage(deferredWidth_, deferredHeight_, QImage::Format_ARGB32);
    if (image.isNull())
        return;
    auto& self = const_cast<Picture&>(*this);
    const int32_t written = std::clamp(rows->fill(self), 0, deferredHeight_);
    for (int32_t y = written; y < deferredHeight_; ++y)
        std::fill_n(reinterpret_cast<uint32_t*>(image.scanLine(y)), deferredWidth_, 0xffffffffu);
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
    PicturePtr pic(new Picture(Unfilled{}, loaded.width(), loaded.height(), 32));
    pic->impl_->image = loaded.convertToFormat(QImage::Format_ARGB32);
    return pic;
}

int32_t Picture::width() const {
    return rows_ ? deferredWidth_ : impl_->image.width();
}
int32_t Picture::height() const {
    return rows_ ? deferredHeight_ : impl_->image.height();
}

Graphics& Picture::graphics() {
    return *graphics_;
}

Color Picture::pixel(int32_t x, int32_t y) const {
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

void Picture::readRows(std::span<const int32_t> ys, const PictureRowReader& reader) const {
    if (rows_) {
        rows_->read(ys, reader);
        return;
    }
    for (int32_t y : ys)
        reader(y, constScanLine(y));
}

bool Picture::savePng(const std::string& hostPath) const {
    return impl().image.save(QString::fromStdString(hostPath), "PNG");
}

QImage drawableImage(const Picture& pic) {
    const QImage& img = pic.impl().image;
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
