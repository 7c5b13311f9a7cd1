#include "ListBoxFixture.h"
#include "support/GuiDriver.h"
#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// A row as the sort sees it, and its name to tell the rows apart.
struct Shown {
    std::string name;
    int32_t depth;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
    *os << s.name << "@" << s.depth;
}

struct Plain {
    std::string key;
    Shown row;
};

// The order a sort of every parent's children must give, worked out plainly: each parent's
// children, each carrying the rows below it, in the order of their texts, equal texts keeping
// their order.
std::vector<Shown> plainOrder(const std::vector<Plain>& rows, size_t from, size_t to, int32_t depth,
                              bool ascending) {
    std::vector<std::pair<size_t, size_t>> blocks;
    for (size_t r = from; r < to; ++r)
        if (rows[r].row.depth == depth)
            blocks.emplace_back(r, r + 1);
        else
            blocks.back().second = r + 1;
    std::stable_sort(blocks.begin(), blocks.end(), [&](const auto& a, const auto& b) {
        return ascending ? rows[a.first].key < rows[b.first].key
                         : rows[b.first].key < rows[a.first].key;
    });
    std::vector<Shown> order;
    for (const auto& [first, end] : blocks) {
        order.push_back(rows[first].row);
        for (const Shown& s : plainOrder(rows, first + 1, end, depth + 1, ascending))
            order.push_back(s);
    }
    return order;
}

class ListBoxSortTest : public ListBoxTest {
  protected:
    std::vector<Shown> rows() {
        std::vector<Shown> shown;
        for (int32_t r = 0; r < list().rowCount(); ++r)
            shown.push_back({list().cell(r, 2), list().depth(r)});
        return shown;
    }
    // What a sort by `column` must give for the rows as they stand.
    std::vector<Shown> expectedOrder(int32_t column, bool ascending) {
        std::vector<Plain> plain;
        for (int32_t r = 0; r < list().rowCount(); ++r)
            plain.push_back({list().cell(r, column), {list().cell(r, 2), list().depth(r)}});
        return plainOrder(plain, 0, plain.size(), 0, ascending);
    }
};

// However rows come, go, change their texts or move between sorts, and whichever column and
// direction a sort takes, every sort leaves each parent's children in order, as a sort of the
// whole list from scratch would.
TEST_F(ListBoxSortTest, EverySortOrdersTheRowsAsASortFromScratch) {
    std::mt19937 random(20261212);
    auto pick = [&](int32_t n) {
        return static_cast<int32_t>(random() % static_cast<uint32_t>(n));
    };
    const std::vector<std::string> keys = {"", "a", "b", "b", "b2", "c", "C", "a "};
    auto key = [&] { return keys[static_cast<size_t>(pick(static_cast<int32_t>(keys.size())))]; };
    int named = 0;
    auto name = [&] { return "r" + std::to_string(named++); };
    int sorts = 0;

    ListBox& l = list();
    l.setColumnCount(3);
    l.setHierarchical(true);
    l.setColumnEditable(0, true);
    l.setColumnEditable(1, true);
    l.setSortedColumn(0);
    auto sortAndCheck = [&](const char* how) {
        const std::vector<Shown> expected = expectedOrder(l.sortedColumn(), l.sortAscending());
        l.sort();
        ASSERT_EQ(rows(), expected) << how << ", sort " << sorts;
        ++sorts;
    };
    // A row comes with its text in the first column; the others are filled in afterwards.
    auto fillIn = [&](int32_t r) {
        l.setCell(r, 1, key());
        l.setCell(r, 2, name());
    };
    l.ExpandRow = [&](int32_t) {
        for (int32_t n = pick(4); n > 0; --n) {
            if (pick(3) == 0) {
                l.addFolder(key());
                fillIn(l.lastIndex());
            } else {
                l.addRow({key(), key(), name()});
            }
        }
        if (pick(2) == 0)
            sortAndCheck("while a folder opens");
    };
    l.CollapseRow = [&](int32_t row) {
        while (row + 1 < l.rowCount() && l.depth(row + 1) > l.depth(row))
            l.removeRow(row + 1);
    };

    for (int step = 0; step < 3000; ++step) {
        const int32_t count = l.rowCount();
        const int32_t r = count > 0 ? pick(count) : 0;
        switch (pick(12)) {
        case 0:
            l.addRow({key(), key(), name()});
            break;
        case 1:
            l.addFolder(key());
            fillIn(l.lastIndex());
            break;
        case 2:
            l.insertRow(r, key());
            fillIn(l.lastIndex());
            break;
        case 3:
            if (count > 0)
                l.removeRow(r);
            break;
        case 4:
            l.setCell(r, pick(2), key());
            break;
        case 5:
            l.userEditedCell(r, pick(2), key());
            break;
        case 6:
        case 7:
            l.setExpanded(r, !l.expanded(r));
            break;
        case 8:
            if (count > 0)
                l.moveRow(r, pick(count + 1));
            break;
        case 9:
            if (pick(4) == 0)
                l.setSortedColumn(pick(2));
            else if (pick(3) == 0)
                l.setSortAscending(!l.sortAscending());
            break;
        case 10: {
            const int32_t column = pick(2);
            const bool ascending = column != l.sortedColumn() || !l.sortAscending();
            const std::vector<Shown> expected = expectedOrder(column, ascending);
            l.userPressedHeader(column);
            ASSERT_EQ(rows(), expected) << "heading pressed, step " << step;
            break;
        }
        default:
            sortAndCheck("sort");
            break;
        }
        if (HasFatalFailure())
            return;
        if (pick(200) == 0)
            l.removeAllRows();
    }
    EXPECT_GT(sorts, 200);
}

// A row moved below the last row keeps its depth only as far as it still has a parent there:
// a row of nobody's would be left out of every sort.
TEST_F(ListBoxSortTest, ARowMovedToTheEndStaysSomeRowsChild) {
    ListBox& l = list();
    l.setColumnCount(3);
    l.setHierarchical(true);
    l.setSortedColumn(0);
    l.ExpandRow = [&](int32_t row) {
        if (l.cell(row, 2) == "A")
            l.addFolder("m");
        else
            l.addRow({"n", "", "c"});
    };
    l.addFolder("z");
    l.setCell(0, 2, "A");
    l.setExpanded(0, true);
    l.setCell(1, 2, "B");
    l.setExpanded(1, true);
    l.addRow({"a", "", "D"});
    ASSERT_EQ(rows(), (std::vector<Shown>{{"A", 0}, {"B", 1}, {"c", 2}, {"D", 0}}));

    l.moveRow(2, 3);
    EXPECT_EQ(rows(), (std::vector<Shown>{{"A", 0}, {"B", 1}, {"D", 0}, {"c", 1}}));
    l.sort();
    EXPECT_EQ(rows(), (std::vector<Shown>{{"D", 0}, {"c", 1}, {"A", 0}, {"B", 1}}));
}

// Rows that belong to no parent (in a list without folder arrows, a child moved to the top keeps
// its depth) stay where they are: a sort drops none of them and moves no other row over them.
TEST_F(ListBoxSortTest, RowsOfNoParentLeaveTheListUnsorted) {
    ListBox& l = list();
    l.setColumnCount(3);
    l.setSortedColumn(0);
    l.ExpandRow = [&](int32_t) { l.addRow({"a", "", "c"}); };
    l.addRow({"y", "", "B"});
    l.addFolder("z");
    l.setCell(1, 2, "A");
    l.setExpanded(1, true);
    l.moveRow(2, 0);
    const std::vector<Shown> moved = {{"c", 1}, {"B", 0}, {"A", 0}};
    ASSERT_EQ(rows(), moved);
    l.sort();
    EXPECT_EQ(rows(), moved);
}

} // namespace
