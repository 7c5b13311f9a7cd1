#include "core/ByteScan.h"
#include <array>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// All that one scan of a block tells.
struct Answers {
    uint32_t ends = 0;
    uint32_t tabs = 0;
    uint32_t tabsAlone = 0;
    bool columns = false;
    std::array<int32_t, 8> numbers{};
    bool operator==(const Answers&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Answers& a) {
    out << "ends " << a.ends << " tabs " << a.tabs << " tabs alone " << a.tabsAlone << " columns "
        << a.columns << " numbers";
    for (int32_t n : a.numbers)
        out << ' ' << n;
    return out;
}

template <auto lineMarks, auto tabMarks, auto eightOneDigitColumns> Answers scan(const char* p) {
    Answers a;
    lineMarks(p, a.ends, a.tabs);
    a.tabsAlone = tabMarks(p);
    a.numbers.fill(-1);
    a.columns = eightOneDigitColumns(p, a.numbers.data());
    return a;
}

const auto plain = scan<ByteScan::Plain::lineMarks, ByteScan::Plain::tabMarks,
                        ByteScan::Plain::eightOneDigitColumns>;
const auto used = scan<ByteScan::lineMarks, ByteScan::tabMarks, ByteScan::eightOneDigitColumns>;

// Seventeen bytes each: the block, and the byte just past it, which no scan may look at.
const std::vector<std::string> patterns = {
    "1\t0\t2\t9\t0\t0\t7\t1\t3",          "0\t0\t0\t0\t0\t0\t0\t0\t0",
    "Name\tx\r\n12\t\t345\t\n",           "abcdefghijklmnop\n",
    "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t", "\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r",
};

// Both versions give the same answers, and the one in use here gives those of the plain loop,
// for every byte value at every place of each pattern, at the block's last byte (15 bytes
// before it) and just past it (the 17th byte).
TEST(ByteScan, WideAndPlainScansGiveTheSameAnswers) {
    int failures = 0;
    for (const std::string& pattern : patterns)
        for (size_t at = 0; at <= ByteScan::BlockSize; ++at)
            for (int value = 0; value < 256 && failures < 10; ++value) {
                // One byte more in front, so that the block does not start where the
                // allocation does.
                std::string bytes = "-" + pattern;
                ASSERT_EQ(bytes.size(), ByteScan::BlockSize + 2);
                bytes[1 + at] = static_cast<char>(value);
                const char* block = bytes.data() + 1;
                const Answers expected = plain(block);
                const Answers given = used(block);
                if (!(given == expected)) {
                    ++failures;
                    ADD_FAILURE() << "pattern [" << pattern << "] byte " << value << " at " << at
                                  << ": " << given << " where the plain loop gives " << expected;
                }
            }
}

// What the scans tell of a few blocks, so that the plain loop itself is held to something.
TEST(ByteScan, ScansTellLineEndsTabsAndRunsOfOneDigitColumns) {
    struct Case {
        std::string bytes; // the block and one byte past it
        uint32_t ends, tabs;
        bool columns;
        std::array<int32_t, 8> numbers;
    };
    const std::vector<Case> cases = {
        {"1\t0\t2\t9\t0\t0\t7\t1\t3", 0, 0xAAAA, true, {1, 0, 2, 9, 0, 0, 7, 1}},
        {"1\t0\t2\t9\t0\t0\t7\t1\n\t", 0x8000, 0x2AAA, false, {}},
        {"1\t0\t2\t9\t0\t0\t7\t:\t4", 0, 0xAAAA, false, {}},
        {"abcdefghijklmno\t\n", 0, 0x8000, false, {}},
        {"\rbcdefghijklmno\n\t", 0x8001, 0, false, {}},
        {"abcdefghijklmnop\r", 0, 0, false, {}},
    };
    std::array<int32_t, 8> untouched;
    untouched.fill(-1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        ASSERT_EQ(c.bytes.size(), ByteScan::BlockSize + 1);
        for (const auto& scanOf : {plain, used}) {
            const Answers a = scanOf(c.bytes.data());
            EXPECT_EQ(a.ends, c.ends);
            EXPECT_EQ(a.tabs, c.tabs);
            EXPECT_EQ(a.tabsAlone, c.tabs);
            EXPECT_EQ(a.columns, c.columns);
            // A refused block writes no number.
            EXPECT_EQ(a.numbers, c.columns ? c.numbers : untouched);
        }
    }
}

} // namespace
