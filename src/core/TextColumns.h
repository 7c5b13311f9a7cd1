#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

// The TAB columns of a line, counted from 1 as App::gmSpalte counts them, split once so that a
// wide table row is not scanned again for every cell. Empty text for a missing column. The
// columns are views into the line, which must outlive them.
class TextColumns {
  public:
    TextColumns() = default;
    explicit TextColumns(std::string_view line) { assign(line); }

    // Splits another line, reusing the room of the last one.
    void assign(std::string_view line);
    std::string_view operator[](int32_t n) const {
        if (n < 1 || static_cast<size_t>(n) > columns_.size())
            return {};
        return columns_[static_cast<size_t>(n) - 1];
    }

    // Column n of a line alone, for lines of which only their first columns count.
    static std::string_view column(std::string_view line, int32_t n);

    // Text::toInt32 of columns 1 to count of a line, into out[0] to out[count - 1], in one pass
    // over the line; 0 for a missing column. Zone tables are rows of up to 162 such numbers.
    static void numbers(std::string_view line, int32_t* out, int32_t count);

  private:
    std::vector<std::string_view> columns_;
};
