#include "core/TextColumns.h"
#include "core/ByteScan.h"
#include "core/Text.h"

// App::gmSpalte passes over one TAB before each column, so a line's columns are its
// TAB-separated fields once a single leading TAB is dropped.
void TextColumns::assign(std::string_view line) {
    columns_.clear();
    const char* p = line.data();
    const char* const end = p + line.size();
    if (p != end && *p == '\t')
        ++p;
    const char* start = p;
    if constexpr (ByteScan::Available) {
        for (; end - p >= 8; p += 8)
            for (uint64_t tabs = ByteScan::bytesEqual(ByteScan::block(p), '\t'); tabs;
                 tabs &= tabs - 1) {
                const char* at = p + ByteScan::firstMarked(tabs);
                columns_.emplace_back(start, static_cast<size_t>(at - start));
                start = at + 1;
            }
    }
    for (; p != end; ++p)
        if (*p == '\t') {
            columns_.emplace_back(start, static_cast<size_t>(p - start));
            start = p + 1;
        }
    columns_.emplace_back(start, static_cast<size_t>(end - start));
}

std::string_view TextColumns::operator[](int32_t n) const {
    if (n < 1 || static_cast<size_t>(n) > columns_.size())
        return {};
    return columns_[static_cast<size_t>(n) - 1];
}

void TextColumns::numbers(std::string_view line, int32_t* out, int32_t count) {
    const char* p = line.data();
    const char* const end = p + line.size();
    if (p != end && *p == '\t')
        ++p;
    int32_t n = 0;
    while (n < count) {
        if constexpr (ByteScan::Available) {
            while (n + 4 <= count && end - p >= 8) {
                const uint64_t x = ByteScan::block(p);
                if (!ByteScan::fourOneDigitColumns(x))
                    break;
                out[n] = static_cast<int32_t>(x & 15);
                out[n + 1] = static_cast<int32_t>((x >> 16) & 15);
                out[n + 2] = static_cast<int32_t>((x >> 32) & 15);
                out[n + 3] = static_cast<int32_t>((x >> 48) & 15);
                n += 4;
                p += 8;
            }
            if (n == count)
                break;
        }
        const char* columnEnd = p;
        while (columnEnd != end && *columnEnd != '\t')
            ++columnEnd;
        out[n++] = Text::toInt32(std::string_view(p, static_cast<size_t>(columnEnd - p)));
        if (columnEnd == end)
            break;
        p = columnEnd + 1;
    }
    for (; n < count; ++n)
        out[n] = 0;
}
