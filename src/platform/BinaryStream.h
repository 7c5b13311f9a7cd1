#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class FolderItem;

// A byte stream on a file, for reading or for writing.
// Writing goes to a temporary file that replaces the target only on a successful close;
// a failed write or close leaves the previous file as it was and close() says so. Where no
// temporary file can be made (a folder the user cannot write to), a writable target is
// written in place; close() still says whether every byte reached it.
class BinaryStream {
  public:
    ~BinaryStream();
    BinaryStream(const BinaryStream&) = delete;
    BinaryStream& operator=(const BinaryStream&) = delete;

    // No stream for a missing item, a folder or a file that cannot be read.
    static std::unique_ptr<BinaryStream> open(const FolderItem& file);
    // The file at a colon path, opened as open() does, and the path's item into `item` (none
    // when the path cannot be resolved). A file that stands where the path names it as written
    // under the first volume root opens at once, with no look on the way to it.
    static std::unique_ptr<BinaryStream> openPath(const std::string& colonPath,
                                                  std::shared_ptr<FolderItem>& item);
    // The file type name is kept for the dialogs; Linux files carry no type codes.
    static std::unique_ptr<BinaryStream> create(const FolderItem& file,
                                                const std::string& fileTypeName);

    bool littleEndian() const { return littleEndian_; }
    void setLittleEndian(bool on) { littleEndian_ = on; }

    // Reads up to n bytes; fewer at the end of the stream, none for n <= 0.
    std::string read(int64_t n);
    // The same into memory of the caller's; gives how many bytes were read.
    int64_t read(unsigned char* to, int64_t n);
    uint8_t readByte();
    uint16_t readUInt16();
    int16_t readInt16();
    uint32_t readUInt32();
    int32_t readInt32();

    // Reads through the next delimiter byte (to the end with a delimiter below 0) and gives the
    // bytes before it, less every byte of `dropped`, at most `keep` of them; the rest of the
    // run is read and left.
    std::string readUntil(int delimiter, std::string_view dropped, size_t keep);
    // The bytes of the read window from the position on, the window being filled anew when
    // the position has reached its end; empty at the end of the stream. They last until the
    // stream is next used. Readers of text look at the bytes in place before taking them.
    std::string_view window();
    // Moves the position on by n bytes of the window (at most to its end).
    void skip(size_t n);

    void write(const std::string& bytes);

    int64_t position() const;
    void setPosition(int64_t position);
    int64_t length() const;
    bool eof() const;

    // For a written stream: true when every byte reached the target file.
    bool close();
    bool isWriting() const;

  private:
    struct Impl;
    explicit BinaryStream(std::unique_ptr<Impl> impl);
    static std::unique_ptr<BinaryStream> openHost(const std::string& hostPath);
    bool fill();
    std::string readDirect(int64_t n);
    int64_t readDirectInto(char* to, int64_t n);
    int64_t readAt(int64_t pos, char* to, int64_t n);
    std::unique_ptr<Impl> impl_;
    bool littleEndian_ = false;
};
