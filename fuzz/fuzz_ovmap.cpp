// Any bytes as an overview map: a message or a picture, never a crash or a huge allocation;
// the picture it gives resamples cleanly.
#include "FuzzSupport.h"
#include "core/App.h"
#include "platform/BinaryStream.h"
#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FolderItemPtr file = fuzzInputFile(data, size, "OVMap100");
    app().gInternalColorDepth = 32;
    app().gProgressBarStepCount = 20;
    for (int32_t gameVersion : {2, 3}) {
        PicturePtr map = app().LoadOVMGraphics(file, gameVersion);
        if (!map)
            continue;
        app().CreateOVMfromPicture(map, 7, 5);
        app().CreateOVMfromPicture(map, std::min(map->width() * 2 + 1, 300),
                                   std::min(map->height() + 3, 300));
    }
    if (auto stream = BinaryStream::open(*file)) {
        stream->setPosition(16);
        app().ReadRGBsurface16(*stream, std::make_shared<Picture>(5, 3), false, true);
    }
    return 0;
}
