#pragma once
// Platform-internal: the Qt image behind a Picture. Included only inside src/platform.
#include "platform/Picture.h"
#include <QImage>

struct Picture::Impl {
    QImage image;
};

// The image as it is drawn elsewhere: with transparency mode 1, white becomes transparent.
QImage drawableImage(const Picture& pic);
