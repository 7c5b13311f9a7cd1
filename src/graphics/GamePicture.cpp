#include "graphics/GamePicture.h"
#include "graphics/GraphicsConstants.h"

namespace GamePicture {

PicturePtr create(int32_t width, int32_t height, int32_t depth) {
    if (width < 1 || height < 1 || width > MaxPictureSide || height > MaxPictureSide)
        return nullptr;
    auto picture = std::make_shared<Picture>(width, height, depth);
    // The platform gives an empty image when memory runs out.
    if (picture->width() != width || picture->height() != height)
        return nullptr;
    return picture;
}

bool pixelsFit(int32_t width, int32_t height, int64_t bytes) {
    return width >= 0 && height >= 0 && 2 * int64_t{width} * int64_t{height} <= bytes;
}

} // namespace GamePicture
