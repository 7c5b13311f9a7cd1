#include "core/TextColumns.h"
#include "core/ByteScan.h"
#include "core/Text.h"
#include <bit>

// App::gmSpalte passes over one TAB before each column, so a line's columns are its
// TAB-separated fields once a single leading TAB is dropped.
void TextColumns::assign(std::string_view line) {
    columns_.clear();
    const char* p = line.data();
    const char* const end = p + line.size();
    if (p != end && *p == '\t')
        ++p;
    const char* start = p;
    for (; static_cast<size_t>(end - p) >= ByteScan::BlockSize; p += ByteScan::BlockSize)
        for (uint32_t tabs = ByteScan::tabMarks(p); tabs; tabs &= tabs - 1) {
            const char* at = p + std::countr_zero(tabs);
            columns_.emplace_back(start, static_cast<size_t>(at - start));
            start = at + 1;
        }
    for (; p != end; ++p)
        if (*p == '\t') {
            columns_.emplace_back(start, static_cast<size_t>(p - start));
            start = p + 1;
        }
    columns_.emplace_back(start, static_cast<size_t>(end - start));
}

// The lines that ask for one column are short: a look at each byte costs less than a call that
// looks for the TAB.
std::string_view TextColumns::column(std::string_view line, int32_t n) {
    if (n < 1)
        return {};
    const char* p = line.data();
    const char* const end = p + line.size();
    if (p != end && *p == '\t')
        ++p;
    for (; n > 1; --n) {
        while (p != end && *p != '\t')
            ++p;
        if (p == end)
            return {};
        ++p;
    }
    const char* columnEnd = p;
    while (columnEnd != end && *columnEnd != '\t')
        ++columnEnd;
    return std::string_view(p, static_cast<size_t>(columnEnd - p));
}

void TextColumns::numbers(std::string_view line, int32_t* out, int32_t count) {
    const char* p = line.data();
    const char* const end = p + line.size();
    if (p != end && *p == '\t')
        ++p;
    int32_t n = 0;
    while (n < count) {
        while (n + 8 <= count && static_cast<size_t>(end - p) >= ByteScan::BlockSize &&
               ByteScan::eightOneDigitColumns(p, out + n)) {
            n += 8;
            p += ByteScan::BlockSize;
        }
        if (n == count)
            break;
        const char* columnEnd = p;
        while (columnEnd != end && *columnEnd != '\t')
            ++columnEnd;
        // The last columns of a row, which are no run of eight, are mostly one digit too.
        if (columnEnd - p == 1 && *p >= '0' && *p <= '9')
            out[n++] = *p - '0';
        else
            out[n++] = Text::toInt32(std::string_view(p, static_cast<size_t>(columnEnd - p)));
        if (columnEnd == end)
            break;
        p = columnEnd + 1;
    }
    for (; n < count; ++n)
        out[n] = 0;
}
