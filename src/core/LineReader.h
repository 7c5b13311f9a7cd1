#pragma once
#include "platform/BinaryStream.h"
#include <cstdint>
#include <string>
#include <string_view>

// Reads a text stream line after line exactly as App::gmReadLine does (the same line ends,
// dropped bytes, length cap and empty-column removal), without making a new text for each
// line: a line is shown where the stream's read window holds it, and copied only where it
// must be changed or runs across the window's end. The readers of large tables use it.
class LineReader {
  public:
    // While it lives the stream is read through it alone; it leaves the stream behind the last
    // line taken when it goes.
    LineReader(BinaryStream& stream, int32_t eol, bool eliminateEmptyColumns);
    ~LineReader() { settle(); }
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    bool atEnd() { return taken_ == window_.size() && settledAtEnd(); }
    // The next line; it lasts until the next call.
    std::string_view next();

  private:
    // Moves the stream on by the bytes taken from its window since the window was shown.
    void settle();
    bool settledAtEnd();

    BinaryStream& stream_;
    int delimiter_ = -1;
    std::string_view dropped_ = "\r\n";
    bool eliminate_ = false;
    std::string copy_;
    // The stream's window as last shown, how much of it the lines have taken, and whether it
    // runs to the stream's end: most lines are taken without asking the stream anything.
    std::string_view window_;
    size_t taken_ = 0;
    bool windowIsLast_ = false;
};
