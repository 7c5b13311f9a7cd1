#include "graphics/OVMapRows.h"
#include "graphics/GamePicture.h"
#include <new>

namespace {

// The bytes of the last map that went, kept for the next map of the same size (the same
// battle opened again, or another on the same map). Every page of a fresh block of megabytes
// faults in on its first touch, which costs many times more than reading the file into it.
struct SpareBytes {
    std::unique_ptr<unsigned char[]> bytes;
    int64_t size = 0;
};

// Never destroyed: a picture that outlives main(), held by a static made before the first map
// was loaded, gives its bytes back here while statics are destroyed, after this one would be.
SpareBytes& spare() {
    static SpareBytes& kept = *new SpareBytes;
    return kept;
}

} // namespace

std::unique_ptr<OVMapRows> OVMapRows::make(int32_t width, int32_t height, bool littleEndian) {
    const int64_t size = 2 * int64_t{width} * height;
    SpareBytes& kept = spare();
    std::unique_ptr<unsigned char[]> bytes;
    if (kept.size == size)
        bytes = std::move(kept.bytes);
    // A block of another size is let go before a new one is made.
    kept = {};
    if (!bytes)
        bytes.reset(new (std::nothrow) unsigned char[static_cast<size_t>(size)]);
    if (!bytes)
        return nullptr;
    return std::unique_ptr<OVMapRows>(new OVMapRows(std::move(bytes), size, littleEndian, width));
}

OVMapRows::OVMapRows(std::unique_ptr<unsigned char[]> bytes, int64_t size, bool littleEndian,
                     int32_t width)
    : bytes_(std::move(bytes)), size_(size), littleEndian_(littleEndian), width_(width) {}

OVMapRows::~OVMapRows() {
    SpareBytes& kept = spare();
    kept.bytes = std::move(bytes_);
    kept.size = size_;
}

void OVMapRows::decode(int32_t y, uint32_t* line) const {
    GamePicture::decodeRow(GamePicture::ColourRule::Surface, bytes_.get() + 2 * int64_t{width_} * y,
                           width_, littleEndian_, line);
}
