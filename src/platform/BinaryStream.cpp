#include "platform/BinaryStream.h"
#include "platform/FolderItem.h"
#include "platform/Paths.h"
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
constexpr int64_t BufferSize = 64 * 1024;
// Reads of at least this many bytes that the window does not hold skip the window.
constexpr int64_t DirectReadSize = 4 * 1024;
} // namespace

// The read window's bytes. Growing it makes no zeros that the next read would only overwrite.
// Files are read one after the other, or two at once (a table and the file that goes with it):
// the blocks of the last windows that went are kept for the next ones that need as much, so
// that reading a file allocates no large block and leaves the small blocks of what is read to
// the allocator's quick paths.
class WindowBytes {
  public:
    WindowBytes() = default;
    WindowBytes(const WindowBytes&) = delete;
    WindowBytes& operator=(const WindowBytes&) = delete;
    ~WindowBytes() {
        Block& smallest =
            *std::min_element(spares().begin(), spares().end(), [](const Block& a, const Block& b) {
                return a.capacity < b.capacity;
            });
        if (bytes_.capacity > smallest.capacity)
            smallest = std::move(bytes_);
    }

    char* data() { return bytes_.bytes.get(); }
    const char* data() const { return bytes_.bytes.get(); }
    size_t size() const { return size_; }
    void clear() { size_ = 0; }
    // The bytes are undefined after growing.
    void resize(size_t n) {
        if (n > bytes_.capacity) {
            Block* fitting = nullptr;
            for (Block& spare : spares())
                if (spare.capacity >= n && (!fitting || spare.capacity < fitting->capacity))
                    fitting = &spare;
            if (fitting) {
                bytes_ = std::move(*fitting);
            } else {
                bytes_.bytes = std::make_unique_for_overwrite<char[]>(n);
                bytes_.capacity = n;
            }
        }
        size_ = n;
    }

  private:
    struct Block {
        Block() = default;
        Block(Block&& other) noexcept
            : bytes(std::move(other.bytes)), capacity(std::exchange(other.capacity, 0)) {}
        Block& operator=(Block&& other) noexcept {
            bytes = std::move(other.bytes);
            capacity = std::exchange(other.capacity, 0);
            return *this;
        }
        std::unique_ptr<char[]> bytes;
        size_t capacity = 0;
    };

    static std::array<Block, 2>& spares() {
        thread_local std::array<Block, 2> kept;
        return kept;
    }

    Block bytes_;
    size_t size_ = 0;
};

struct BinaryStream::Impl {
    // Reading goes straight to the system: a small game file then costs what a plain read of
    // it costs (open, its size, one read, close).
    int reader = -1;
    std::unique_ptr<QSaveFile> writer;
    int64_t length = 0;
    // Reading: a window of the file starting at bufferStart.
    WindowBytes buffer;
    int64_t bufferStart = 0;
    int64_t bufferPos = 0;
    bool failed = false;
    bool closed = false;
};

BinaryStream::BinaryStream(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

BinaryStream::~BinaryStream() {
    // A stream dropped without close() must not replace the target with a partial file.
    if (impl_->writer && !impl_->closed)
        impl_->writer->cancelWriting();
    if (impl_->reader >= 0 && !impl_->closed)
        ::close(impl_->reader);
}

std::unique_ptr<BinaryStream> BinaryStream::open(const FolderItem& file) {
    return openHost(file.hostPath());
}

std::unique_ptr<BinaryStream> BinaryStream::openPath(const std::string& colonPath,
                                                     FolderItemPtr& item) {
    // Where the file opens as written, the lookup would have found it there.
    if (const std::string host = Paths::hostAsWritten(colonPath); !host.empty())
        if (std::unique_ptr<BinaryStream> stream = openHost(host)) {
            item = std::make_shared<FolderItem>(host);
            return stream;
        }
    item = FolderItem::fromPath(colonPath);
    return item ? open(*item) : nullptr;
}

std::unique_ptr<BinaryStream> BinaryStream::openHost(const std::string& hostPath) {
    const int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->reader = fd;
    impl->length = status.st_size;
    return std::unique_ptr<BinaryStream>(new BinaryStream(std::move(impl)));
}

std::unique_ptr<BinaryStream> BinaryStream::create(const FolderItem& file, const std::string&) {
    if (file.isFolder())
        return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->writer = std::make_unique<QSaveFile>(QString::fromStdString(file.hostPath()));
    // In a folder the user cannot write to, no temporary file can be made beside the target;
    // a writable target is then replaced in place, and failures are still reported.
    impl->writer->setDirectWriteFallback(true);
    if (!impl->writer->open(QIODevice::WriteOnly))
        return nullptr;
    return std::unique_ptr<BinaryStream>(new BinaryStream(std::move(impl)));
}

bool BinaryStream::isWriting() const {
    return impl_->writer != nullptr;
}

bool BinaryStream::fill() {
    Impl& s = *impl_;
    if (s.reader < 0 || s.closed)
        return false;
    int64_t pos = s.bufferStart + s.bufferPos;
    if (pos >= s.length)
        return false;
    s.buffer.resize(static_cast<size_t>(std::min(BufferSize, s.length - pos)));
    int64_t got = readAt(pos, s.buffer.data(), static_cast<int64_t>(s.buffer.size()));
    if (got <= 0) {
        s.buffer.clear();
        s.length = pos; // the file shrank or failed: treat what we have as its end
        return false;
    }
    s.buffer.resize(static_cast<size_t>(got));
    s.bufferStart = pos;
    s.bufferPos = 0;
    return true;
}

std::string BinaryStream::read(int64_t n) {
    std::string out;
    if (n <= 0 || impl_->reader < 0)
        return out;
    n = std::min(n, std::max<int64_t>(0, length() - position()));
    if (n >= DirectReadSize && impl_->bufferPos >= static_cast<int64_t>(impl_->buffer.size()))
        return readDirect(n);
    out.reserve(static_cast<size_t>(n));
    while (static_cast<int64_t>(out.size()) < n) {
        Impl& s = *impl_;
        if (s.bufferPos >= static_cast<int64_t>(s.buffer.size()) && !fill())
            break;
        int64_t take = std::min<int64_t>(n - static_cast<int64_t>(out.size()),
                                         static_cast<int64_t>(s.buffer.size()) - s.bufferPos);
        out.append(s.buffer.data() + s.bufferPos, static_cast<size_t>(take));
        s.bufferPos += take;
    }
    return out;
}

// Bytes read once (pixel rows, picture blocks) go straight from the file into the result, and
// only those asked for: a row here and there of a large picture reads no window around it.
std::string BinaryStream::readDirect(int64_t n) {
    std::string out;
    out.resize(static_cast<size_t>(n));
    out.resize(static_cast<size_t>(readDirectInto(out.data(), n)));
    return out;
}

int64_t BinaryStream::readDirectInto(char* to, int64_t n) {
    Impl& s = *impl_;
    const int64_t pos = position();
    if (s.closed)
        return 0;
    const int64_t got = std::max<int64_t>(0, readAt(pos, to, n));
    if (got < n)
        s.length = pos + got; // the file shrank or failed: treat what we have as its end
    s.buffer.clear();
    s.bufferStart = pos + got;
    s.bufferPos = 0;
    return got;
}

// What the window holds is taken from it, the rest straight from the file.
int64_t BinaryStream::read(unsigned char* to, int64_t n) {
    Impl& s = *impl_;
    if (n <= 0 || s.reader < 0)
        return 0;
    n = std::min(n, std::max<int64_t>(0, length() - position()));
    const int64_t held =
        std::clamp<int64_t>(static_cast<int64_t>(s.buffer.size()) - s.bufferPos, 0, n);
    if (held > 0)
        std::memcpy(to, s.buffer.data() + s.bufferPos, static_cast<size_t>(held));
    s.bufferPos += held;
    if (held == n)
        return n;
    return held + readDirectInto(reinterpret_cast<char*>(to) + held, n - held);
}

// Up to n bytes from the file at pos, fewer at its end; -1 when reading fails.
int64_t BinaryStream::readAt(int64_t pos, char* to, int64_t n) {
    int64_t got = 0;
    while (got < n) {
        const ssize_t r = ::pread(impl_->reader, to + got, static_cast<size_t>(n - got),
                                  static_cast<off_t>(pos + got));
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return got > 0 ? got : -1;
        if (r == 0)
            break;
        got += r;
    }
    return got;
}

namespace {

bool holdsAnyOf(const char* begin, size_t n, std::string_view bytes) {
    for (char b : bytes)
        if (std::memchr(begin, b, n))
            return true;
    return false;
}

} // namespace

std::string BinaryStream::readUntil(int delimiter, std::string_view dropped, size_t keep) {
    std::string out;
    Impl& s = *impl_;
    while (s.bufferPos < static_cast<int64_t>(s.buffer.size()) || fill()) {
        const char* begin = s.buffer.data() + s.bufferPos;
        const size_t available = s.buffer.size() - static_cast<size_t>(s.bufferPos);
        const void* found = delimiter < 0 ? nullptr : std::memchr(begin, delimiter, available);
        const size_t run =
            found ? static_cast<size_t>(static_cast<const char*>(found) - begin) : available;
        if (out.size() < keep) {
            const size_t from = out.size();
            out.append(begin, run);
            // Dropped bytes are rare inside a line; the look for them runs at memchr's pace.
            if (holdsAnyOf(begin, run, dropped))
                out.erase(std::remove_if(
                              out.begin() + static_cast<std::ptrdiff_t>(from), out.end(),
                              [&](char c) { return dropped.find(c) != std::string_view::npos; }),
                          out.end());
            if (out.size() > keep)
                out.resize(keep);
        }
        s.bufferPos += static_cast<int64_t>(run);
        if (found) {
            ++s.bufferPos;
            break;
        }
    }
    return out;
}

std::string_view BinaryStream::window() {
    Impl& s = *impl_;
    if (s.bufferPos >= static_cast<int64_t>(s.buffer.size()) && !fill())
        return {};
    return std::string_view(s.buffer.data() + s.bufferPos,
                            s.buffer.size() - static_cast<size_t>(s.bufferPos));
}

void BinaryStream::skip(size_t n) {
    Impl& s = *impl_;
    const int64_t left = static_cast<int64_t>(s.buffer.size()) - s.bufferPos;
    s.bufferPos += std::clamp<int64_t>(static_cast<int64_t>(n), 0, std::max<int64_t>(left, 0));
}

uint8_t BinaryStream::readByte() {
    Impl& s = *impl_;
    if (s.bufferPos >= static_cast<int64_t>(s.buffer.size()) && !fill())
        return 0;
    return static_cast<uint8_t>(s.buffer.data()[s.bufferPos++]);
}

uint16_t BinaryStream::readUInt16() {
    uint16_t a = readByte();
    uint16_t b = readByte();
    return littleEndian_ ? static_cast<uint16_t>(a | (b << 8))
                         : static_cast<uint16_t>((a << 8) | b);
}

int16_t BinaryStream::readInt16() {
    return static_cast<int16_t>(readUInt16());
}

uint32_t BinaryStream::readUInt32() {
    uint32_t a = readUInt16();
    uint32_t b = readUInt16();
    return littleEndian_ ? (a | (b << 16)) : ((a << 16) | b);
}

int32_t BinaryStream::readInt32() {
    return static_cast<int32_t>(readUInt32());
}

void BinaryStream::write(const std::string& bytes) {
    Impl& s = *impl_;
    if (!s.writer || s.closed || s.failed)
        return;
    if (s.writer->write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size()))
        s.failed = true;
    else
        s.length += static_cast<int64_t>(bytes.size());
}

int64_t BinaryStream::position() const {
    if (impl_->writer)
        return impl_->length;
    return impl_->bufferStart + impl_->bufferPos;
}

void BinaryStream::setPosition(int64_t position) {
    Impl& s = *impl_;
    if (s.reader < 0)
        return;
    position = std::clamp<int64_t>(position, 0, s.length);
    if (position >= s.bufferStart &&
        position < s.bufferStart + static_cast<int64_t>(s.buffer.size())) {
        s.bufferPos = position - s.bufferStart;
        return;
    }
    s.buffer.clear();
    s.bufferStart = position;
    s.bufferPos = 0;
}

int64_t BinaryStream::length() const {
    return impl_->length;
}

bool BinaryStream::eof() const {
    return position() >= impl_->length;
}

bool BinaryStream::close() {
    Impl& s = *impl_;
    if (s.closed)
        return !s.failed;
    s.closed = true;
    if (s.reader >= 0) {
        ::close(s.reader);
        return true;
    }
    // Bytes still in the device's buffer go out here; a failure at this point would not stop
    // commit() from renaming a short file over the target.
    if (!s.failed && !s.writer->flush())
        s.failed = true;
    if (s.failed) {
        s.writer->cancelWriting();
        s.writer->commit();
        return false;
    }
    if (!s.writer->commit())
        s.failed = true;
    return !s.failed;
}
