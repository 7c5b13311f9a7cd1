#pragma once
#include "platform/Picture.h"
#include <algorithm>

// Whether two pictures have the same size and every pixel the same.
inline bool samePixels(const Picture& a, const Picture& b) {
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int32_t y = 0; y < a.height(); ++y)
        if (!std::equal(a.constScanLine(y), a.constScanLine(y) + a.width(), b.constScanLine(y)))
            return false;
    return true;
}
