/*
 * Keeps one listener, made on first use; a report reaches it only while a non-empty listener is
 * set.
 */
#include "graphics/ImageProgress.h"

namespace ImageProgress {

namespace {
Listener& listener() {
    static Listener l;
    return l;
}
} // namespace

void setListener(Listener l) {
    listener() = std::move(l);
}

void report(int32_t rowsDone, int32_t rows) {
    if (listener())
        listener()(rowsDone, rows);
}

} // namespace ImageProgress
