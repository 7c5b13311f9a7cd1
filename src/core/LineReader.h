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
    LineReader(BinaryStream& stream, int32_t eol, bool eliminateEmptyColumns);

    bool atEnd() const { return stream_.eof(); }
    // The next line; it lasts until the next call or the stream's next use.
    std::string_view next();

  private:
    BinaryStream& stream_;
    int delimiter_ = -1;
    std::string_view dropped_ = "\r\n";
    bool eliminate_ = false;
    std::string copy_;
};

namespace TextLine {

// Removes the empty TAB columns, as App::gmEliminateEmptyColumns does, in place.
void eliminateEmptyColumns(std::string& text);

} // namespace TextLine
