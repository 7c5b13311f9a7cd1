#include "core/App.h"
#include "graphics/GamePicture.h"
#include "platform/Host.h"
#include <vector>

PicturePtr App::CreateOVMfromPicture(const PicturePtr& source, int32_t width, int32_t height) {
    PicturePtr picture = GamePicture::create(width, height, gInternalColorDepth);
    if (!picture || !source)
        return picture;
    const int64_t sourceWidth = source->width();
    const int64_t sourceHeight = source->height();
    if (sourceWidth < 1 || sourceHeight < 1)
        return picture;
    host().setBusyCursor(true);
    // Product first, then the division: the floor of x * SW / width, always inside the source.
    std::vector<int32_t> sourceColumn(static_cast<size_t>(width));
    for (int32_t x = 0; x < width; ++x)
        sourceColumn[static_cast<size_t>(x)] = static_cast<int32_t>(x * sourceWidth / width);
    // The source rows in the order the new rows take them: a source whose pixels are not made
    // yet decodes only these.
    std::vector<int32_t> sourceRow(static_cast<size_t>(height));
    for (int32_t y = 0; y < height; ++y)
        sourceRow[static_cast<size_t>(y)] = static_cast<int32_t>(y * sourceHeight / height);
    int32_t y = 0;
    source->readRows(sourceRow, [&](int32_t, const uint32_t* from) {
        uint32_t* to = picture->scanLine(y++);
        for (int32_t x = 0; x < width; ++x)
            to[x] = 0xff000000u | from[sourceColumn[static_cast<size_t>(x)]];
    });
    host().setBusyCursor(false);
    return picture;
}
