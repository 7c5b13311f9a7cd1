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

Picture::~Picture() = default;

PicturePtr Picture::open(const FolderItem& file) {
    if (!file.exists() || file.isFolder() || !file.isReadable())
        return nullptr;
    QImage loaded;
    if (!loaded.load(QString::fromStdString(file.hostPath())) || loaded.isNull())
        return nullptr;
    auto pic = std::make_shared<Picture>(loaded.width(), loaded.height());
    pic->impl_->image = loaded.convertToFormat(QImage::Format_ARGB32);
    return pic;
}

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
    return reinterpret_cast<uint32_t*>(impl_->image.scanLine(y));
}

const uint32_t* Picture::constScanLine(int32_t y) const {
    return reinterpret_cast<const uint32_t*>(impl_->image.constScanLine(y));
}

bool Picture::savePng(const std::string& hostPath) const {
    return impl_->image.save(QString::fromStdString(hostPath), "PNG");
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
