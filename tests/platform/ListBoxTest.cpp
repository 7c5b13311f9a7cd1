/*
 * Checks a ListBox, reached through the fixture's list(), against code calls and simulated user
 * input from the Gui driver. It covers rows and their tags, selection with the Change,
 * CellTextChange and CellClick handlers, folders whose children come only from ExpandRow and
 * CollapseRow, sorting among siblings, header presses, dragging and cell painting. Each test sets
 * its handlers as lambdas over local state before the call or gesture that fires them, then
 * compares column texts, listIndex and what the view shows. Tests that loop over a table of cases
 * reset the list at the start of each, so every case begins from the same rows.
 */
#include "ListBoxFixture.h"
#include "platform/Graphics.h"
#include "support/GuiDriver.h"
#include <functional>
#include <string>
#include <vector>

namespace {

TEST_F(ListBoxTest, RowsAreAddedInsertedAndRemovedByIndex) {
    addRows({{"a", "1"}, {"c", "3"}});
    list().insertRow(1, "b");
    // After insertRow, lastIndex names the inserted row (1), not the end of the list.
    EXPECT_EQ(list().lastIndex(), 1);
    EXPECT_EQ(column(0), (std::vector<std::string>{"a", "b", "c"}));
    // The tag is set on row 2 ("c") so that removing row 1 shifts it to row 1, where the later
    // check reads it.
    list().setCellTag(2, 1, 42);
    list().setRowTag(0, std::string("first"));
    EXPECT_EQ(std::any_cast<int>(list().cellTag(2, 1)), 42);
    EXPECT_EQ(std::any_cast<std::string>(list().rowTag(0)), "first");
    list().removeRow(1);
    EXPECT_EQ(column(0), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(std::any_cast<int>(list().cellTag(1, 1)), 42) << "tags travel with their row";
    EXPECT_EQ(list().cell(5, 0), "") << "cells outside the list read empty";
    list().removeAllRows();
    EXPECT_EQ(list().rowCount(), 0);
}

TEST_F(ListBoxTest, SelectionChangesRaiseChangeAndCodeEditsRaiseNoCellTextChange) {
    addRows({{"a", "1"}, {"b", "2"}});
    list().setColumnEditable(0, true);
    int changes = 0;
    std::vector<std::pair<int, int>> edits;
    list().Change = [&] { ++changes; };
    list().CellTextChange = [&](int32_t r, int32_t c) { edits.emplace_back(r, c); };

    // Two Change calls are expected: one for this selection by code and one for the click that
    // moves the selection to row 0.
    list().setListIndex(1);
    Gui::clickCell(list(), 0, 1);
    EXPECT_EQ(list().listIndex(), 0);
    EXPECT_EQ(changes, 2);

    // Only the typed edit in editable column 0 is reported as a CellTextChange; setCell by code
    // and typing into non-editable column 1 report nothing, and the latter leaves "2" in place.
    list().setCell(0, 0, "by code");
    Gui::typeIntoCell(list(), 1, 0, "typed");
    Gui::typeIntoCell(list(), 1, 1, "not editable");
    EXPECT_EQ(list().cell(1, 0), "typed");
    EXPECT_EQ(list().cell(1, 1), "2");
    EXPECT_EQ(edits, (std::vector<std::pair<int, int>>{{1, 0}}));

    list().setListIndex(-1);
    EXPECT_EQ(list().listIndex(), -1);
}

TEST_F(ListBoxTest, CellClickThatReturnsTrueKeepsTheSelection) {
    addRows({{"a", "1"}, {"b", "2"}});
    std::vector<std::vector<int>> clicks;
    bool claim = true;
    list().CellClick = [&](int32_t r, int32_t c, int32_t x, int32_t y) {
        clicks.push_back({r, c, x, y});
        return claim;
    };
    // While the handler returns true, the click on row 1 selects nothing; once it returns false,
    // the next click selects row 1. Each call receives row, column and the x and y given to
    // clickCell.
    Gui::clickCell(list(), 1, 1, 7, 4);
    EXPECT_EQ(list().listIndex(), -1);
    claim = false;
    Gui::clickCell(list(), 1, 0, 3, 2);
    EXPECT_EQ(list().listIndex(), 1);
    EXPECT_EQ(clicks, (std::vector<std::vector<int>>{{1, 1, 7, 4}, {1, 0, 3, 2}}));
}

TEST_F(ListBoxTest, FolderChildrenComeAndGoOnlyThroughTheHandlers) {
    list().setHierarchical(true);
    for (const char* folder : {"GE", "US", "BR"})
        list().addFolder(folder);
    std::vector<std::string> events;
    list().ExpandRow = [&](int32_t row) {
        events.push_back("expand " + std::to_string(row));
        std::string code = list().cell(row, 0);
        list().addRow(code + " 1");
        list().addRow(code + " 2");
    };
    // Removes the rows below the folder up to the next folder, the last one first.
    list().CollapseRow = [&](int32_t row) {
        events.push_back("collapse " + std::to_string(row));
        int32_t n = 0;
        // Counts the rows after the folder up to the next folder or the end of the list; for BR,
        // the last folder, this runs to rowCount.
        while (row + n + 1 < list().rowCount() && !list().isFolder(row + n + 1))
            ++n;
        // Removing from the bottom up keeps the indices of the rows still to be removed unchanged.
        for (int32_t r = row + n; r > row; --r)
            list().removeRow(r);
    };
    EXPECT_TRUE(list().isFolder(0));
    EXPECT_FALSE(list().expanded(0));

    // Opening BR (2), then US (1), then GE (0) keeps each later index on its folder; the handler's
    // addRow calls put the two children directly below the opened folder, so row 4 ("US 1") has
    // depth 1.
    Gui::toggleDisclosure(list(), 2); // as the user
    list().setExpanded(1, true);      // as code
    Gui::toggleDisclosure(list(), 0);
    EXPECT_EQ(column(0), (std::vector<std::string>{"GE", "GE 1", "GE 2", "US", "US 1", "US 2", "BR",
                                                   "BR 1", "BR 2"}));
    EXPECT_EQ(list().depth(4), 1);
    EXPECT_TRUE(list().expanded(3));

    int changes = 0;
    list().Change = [&] { ++changes; };
    // Selects "US 2" and then zeroes the count, so the one Change expected comes from the collapse
    // removing the selected row, not from this selection.
    list().setListIndex(5);
    changes = 0;
    Gui::toggleDisclosure(list(), 3);
    EXPECT_EQ(column(0),
              (std::vector<std::string>{"GE", "GE 1", "GE 2", "US", "BR", "BR 1", "BR 2"}))
        << "exactly the collapsed folder's children go";
    EXPECT_EQ(list().listIndex(), -1) << "the selected child went with them";
    EXPECT_EQ(changes, 1);
    // With US's children gone, BR stands at 4; its children run to the end of the list, so the
    // handler removes rows 5 and 6 and five rows remain.
    list().setExpanded(4, false);
    EXPECT_EQ(list().rowCount(), 5) << "the last folder's children go to the end of the list";
    EXPECT_TRUE(list().expanded(0));
    EXPECT_TRUE(Gui::rowShown(list(), 2));

    // Without a collapse handler the list drops nothing: the children stay, hidden.
    list().CollapseRow = nullptr;
    // With no handler nothing is removed and no "collapse 0" is recorded; the view only hides GE's
    // children.
    list().setExpanded(0, false);
    EXPECT_EQ(list().rowCount(), 5);
    EXPECT_FALSE(Gui::rowShown(list(), 1));
    EXPECT_EQ(events, (std::vector<std::string>{"expand 2", "expand 1", "expand 0", "collapse 3",
                                                "collapse 4"}));
}

TEST_F(ListBoxTest, RemovingTheSelectedRowLeavesNoneSelectedAndTellsOnce) {
    struct Case {
        int32_t selected, removed, selectedAfter, changes;
    };
    // Each case is selected before, removed, selected after and Change count. Removing a row above
    // the selection (2, 0) shifts it to 1 without a Change, and removing one below (0, 2) leaves
    // it. Removing the selected row clears the selection with exactly one Change, also when it is
    // the last row (2, 2).
    for (Case c : {Case{1, 1, -1, 1}, Case{2, 0, 1, 0}, Case{0, 2, 0, 0}, Case{2, 2, -1, 1},
                   Case{-1, 0, -1, 0}}) {
        list().removeAllRows();
        addRows({{"a", ""}, {"b", ""}, {"c", ""}});
        list().setListIndex(c.selected);
        int changes = 0;
        // Set only after the selection so that selecting is not counted, and cleared right after
        // the removal because it captures `changes`, which ends with this iteration.
        list().Change = [&] { ++changes; };
        list().removeRow(c.removed);
        list().Change = nullptr;
        EXPECT_EQ(list().listIndex(), c.selectedAfter) << c.selected << " " << c.removed;
        EXPECT_EQ(changes, c.changes) << c.selected << " " << c.removed;
    }
}

TEST_F(ListBoxTest, ContextualClickAsksTheHandlerButSelectsNothing) {
    addRows({{"a", "1"}, {"b", "2"}});
    // Column 0 is editable, so a click on the already selected row 0 could start editing; the last
    // check expects neither kind of contextual click to do so.
    list().setColumnEditable(0, true);
    for (bool right : {true, false}) {
        list().setListIndex(0);
        int changes = 0;
        std::vector<int32_t> clicked;
        list().Change = [&] { ++changes; };
        list().CellClick = [&](int32_t r, int32_t, int32_t, int32_t) {
            clicked.push_back(r);
            return false;
        };
        // `right` picks either a right-button click or a left click with the driver's trailing
        // flag set; both must reach CellClick while leaving the selection and Change untouched.
        if (right)
            Gui::clickCell(list(), 1, 0, 5, 5, Gui::Button::Right);
        else
            Gui::clickCell(list(), 1, 0, 5, 5, Gui::Button::Left, true);
        // Neither on another row nor on the selected row itself.
        if (right)
            Gui::clickCell(list(), 0, 0, 5, 5, Gui::Button::Right);
        else
            Gui::clickCell(list(), 0, 0, 5, 5, Gui::Button::Left, true);
        // The checks run only after the double-click interval has passed, so a reaction held back
        // until then would show up in them.
        Gui::waitPastDoubleClick();
        EXPECT_EQ(list().listIndex(), 0) << right;
        EXPECT_EQ(changes, 0) << right;
        EXPECT_EQ(clicked, (std::vector<int32_t>{1, 0})) << right;
        EXPECT_EQ(Gui::editedCell(list()).first, -1) << "no editing starts either";
    }
}

TEST_F(ListBoxTest, TellsWhetherItsHeadingRowIsShown) {
    EXPECT_TRUE(list().hasHeading());
    list().setHasHeading(false);
    EXPECT_FALSE(list().hasHeading());
}

// Columns wider than the list: with the horizontal scroll bar it scrolls sideways; once the bar
// is taken away it shows its first column again and stays there whatever the keys do.
TEST_F(ListBoxTest, ListWithoutAHorizontalScrollBarShowsItsFirstColumnOnly) {
    // The window is shown so the list has real geometry; the three column widths add up to 500.
    ListWindow::instance().show();
    list().setColumnCount(3);
    list().setColumnWidths({200, 100, 200});
    addRows({{"a", "1"}, {"b", "2"}});
    list().setListIndex(0);
    list().setScrollBars(true, true);
    // Scrolling 150 pixels sideways takes the first column out of view, which the rest of the test
    // starts from.
    Gui::scrollSideways(list(), 150);
    ASSERT_FALSE(Gui::cellInView(list(), 0, 0));

    // Taking the horizontal bar away brings column 0 back; right-arrow presses must then leave it
    // in view.
    list().setScrollBars(false, true);
    EXPECT_TRUE(Gui::cellInView(list(), 0, 0));
    for (int i = 0; i < 3; ++i)
        Gui::pressRightArrow(list());
    EXPECT_TRUE(Gui::cellInView(list(), 0, 0));

    list().setScrollBars(true, true);
    for (int i = 0; i < 3; ++i)
        Gui::pressRightArrow(list());
    EXPECT_FALSE(Gui::cellInView(list(), 0, 0)) << "with the bar, the keys scroll as before";
}

TEST_F(ListBoxTest, FolderArrowOpensAndClosesInAColumnNarrowerThanAnIndentation) {
    list().setHierarchical(true);
    list().setColumnWidths({18, 100});
    list().addFolder("");
    list().ExpandRow = [&](int32_t) { list().addFolder("inner"); };
    list().CollapseRow = [&](int32_t row) { list().removeRow(row + 1); };
    // Column 0 is 18 pixels wide. A click at x 6 on the top folder lands on its arrow, which opens
    // it without choosing a row.
    Gui::clickCell(list(), 0, 0, 6, 10);
    ASSERT_EQ(list().rowCount(), 2);
    EXPECT_TRUE(list().expanded(0));
    EXPECT_EQ(list().listIndex(), -1) << "the arrow opens the folder without selecting it";
    Gui::clickCell(list(), 1, 0, 12, 10); // the inner folder's arrow still lies in the column
    EXPECT_TRUE(list().expanded(1));
    // Clicking the top folder's arrow again runs CollapseRow, which removes only the row right
    // after it.
    Gui::clickCell(list(), 0, 0, 6, 10);
    EXPECT_EQ(list().rowCount(), 1);
    EXPECT_FALSE(list().expanded(0));
}

TEST_F(ListBoxTest, ExpandHandlerThatSortsAndDoubleClickThatTogglesAFolder) {
    list().setHierarchical(true);
    list().addFolder("GE");
    list().addFolder("US");
    // Clears the selection, adds three children whose column 1 texts are " 30", " 10" and " 20",
    // and sorts on column 1, so each opened folder's children end in order 10, 20, 30 under it.
    list().ExpandRow = [&](int32_t row) {
        list().setListIndex(-1);
        for (const char* v : {" 30", " 10", " 20"}) {
            list().addRow(list().cell(row, 0) + v);
            list().setCell(list().lastIndex(), 1, v);
        }
        list().setSortedColumn(1);
        list().sort();
    };
    list().CollapseRow = [&](int32_t row) {
        while (list().depth(row + 1) > 0)
            list().removeRow(row + 1);
    };
    // Toggles the chosen row only when it is a folder; a double click on a child does nothing
    // here.
    list().DoubleClick = [&] {
        int32_t r = list().listIndex();
        if (r >= 0 && list().isFolder(r))
            list().setExpanded(r, !list().expanded(r));
    };
    Gui::toggleDisclosure(list(), 1);
    // US was opened by its arrow. The double click selects GE and opens it, and the expand
    // handler's setListIndex(-1) leaves nothing selected, as the listIndex check expects.
    Gui::doubleClickCell(list(), 0, 1);
    EXPECT_EQ(column(0), (std::vector<std::string>{"GE", "GE 10", "GE 20", "GE 30", "US", "US 10",
                                                   "US 20", "US 30"}));
    EXPECT_EQ(list().listIndex(), -1);
    EXPECT_TRUE(list().expanded(4)) << "the other folder stays open";
    EXPECT_TRUE(Gui::rowShown(list(), 7));
    list().setListIndex(4);
    // With US (row 4) chosen, the double click closes it and CollapseRow removes its three
    // children, leaving five rows.
    Gui::doubleClickCell(list(), 4, 1);
    EXPECT_EQ(list().rowCount(), 5);
    EXPECT_FALSE(list().expanded(4));
}

// An opening folder's handler adds its rows and may, in between, choose, remove or insert rows
// or open a folder it added; the view follows every step and shows the rows as the list has them.
TEST_F(ListBoxTest, ViewShowsTheRowsThatAnOpeningFolderAddsWhereTheListHasThem) {
    struct Case {
        const char* name;
        // `rows` is the expected column 0 of both the list and the view, and `selected` the
        // expected listIndex.
        std::function<void(ListBox&, int32_t)> during; // after the second added row
        std::vector<std::string> rows;
        int32_t selected;
    };
    const std::vector<Case> cases = {
        {"adds and sorts", nullptr, {"F", "F 1", "F 2", "F 3", "G"}, -1},
        {"chooses an added row",
         [](ListBox& l, int32_t) { l.setListIndex(l.lastIndex()); },
         {"F", "F 1", "F 2", "F 3", "G"},
         1},
        {"removes an added row",
         [](ListBox& l, int32_t) { l.removeRow(l.lastIndex()); },
         {"F", "F 2", "F 3", "G"},
         -1},
        {"inserts a row of its own",
         [](ListBox& l, int32_t row) { l.insertRow(row + 1, "F 0"); },
         {"F", "F 0", "F 1", "F 2", "F 3", "G"},
         -1},
        {"opens a folder it added",
         [](ListBox& l, int32_t) {
             l.addFolder("F 25");
             l.setExpanded(l.lastIndex(), true);
         },
         {"F", "F 1", "F 2", "F 25", "F 25 1", "F 25 2", "F 25 3", "F 3", "G"},
         -1},
    };
    for (const Case& c : cases) {
        list().removeAllRows();
        list().setHierarchical(true);
        list().setSortedColumn(0);
        list().addFolder("F");
        list().addFolder("G");
        // Collects complaints about the view while it lives; each case builds its own and expects
        // none.
        Gui::ViewCheck check(list());
        list().ExpandRow = [&](int32_t row) {
            const std::string name = list().cell(row, 0);
            int added = 0;
            for (const char* v : {" 3", " 1", " 2"}) {
                list().addRow(name + v);
                list().setCell(list().lastIndex(), 1, v);
                // `during` runs once, after " 3" and " 1" are added; the depth test keeps it from
                // running again when "opens a folder it added" opens F 25 at depth 1. Worked
                // through for "chooses an added row": F 1 is chosen as the last row and stands at
                // 1 after the sort, the expected selection.
                if (++added == 2 && c.during && list().depth(row) == 0)
                    c.during(list(), row);
            }
            // Sorting on column 0 as text puts "F 25" between "F 2" and "F 3", as the expected
            // rows for "opens a folder it added" show.
            list().sort();
        };
        list().setExpanded(0, true);
        EXPECT_EQ(column(0), c.rows) << c.name;
        EXPECT_EQ(Gui::shownColumn(list(), 0), c.rows) << c.name;
        EXPECT_EQ(Gui::shownColumn(list(), 1), column(1)) << c.name;
        EXPECT_EQ(list().listIndex(), c.selected) << c.name;
        EXPECT_EQ(check.complaints(), std::vector<std::string>{}) << c.name;
    }

    // Rows added to a folder that kept its children are sorted in among them.
    list().ExpandRow = [&](int32_t row) {
        for (const char* v : {" 3", " 1", " 2"})
            list().addRow(list().cell(row, 0) + v);
        list().sort();
    };
    Gui::ViewCheck check(list());
    // "F 3" stands at 7 in the rows left by the last case. After the sort, the kept "F 3" precedes
    // the new one because equal texts keep their order. The result is F, F 1, F 1, F 2, F 2, F 25,
    // three F 25 children, F 3, F 3 and G, so the chosen row lands at 9.
    list().setListIndex(7); // "F 3"
    list().setExpanded(0, false);
    list().setExpanded(0, true);
    EXPECT_EQ(list().listIndex(), 9) << "the chosen row stays chosen where it went";
    EXPECT_EQ(Gui::shownColumn(list(), 0),
              (std::vector<std::string>{"F", "F 1", "F 1", "F 2", "F 2", "F 25", "F 25 1", "F 25 2",
                                        "F 25 3", "F 3", "F 3", "G"}));
    EXPECT_EQ(Gui::shownColumn(list(), 0), column(0));
    EXPECT_EQ(check.complaints(), std::vector<std::string>{});
}

TEST_F(ListBoxTest, HeaderPressSortsAsTextAmongSiblingsUnlessTheHandlerDoesIt) {
    list().setHierarchical(true);
    list().addFolder("B");
    list().addFolder("A");
    // Each child's column 1 holds its suffix, so a text sort orders " 10", " 10", "-5", "100",
    // "1000": space before '-' before '1', and "100" before "1000" as its prefix. The folders'
    // empty column 1 texts are equal, so B stays before A.
    list().ExpandRow = [&](int32_t row) {
        for (const char* v : {"100", " 10", "1000", " 10", "-5"}) {
            list().addRow(list().cell(row, 0) + v);
            list().setCell(list().lastIndex(), 1, v);
        }
    };
    list().setExpanded(0, true);
    bool claim = true;
    // While the handler returns true the press is its own and the list is not sorted, so B stays
    // first.
    list().HeaderPressed = [&](int32_t) { return claim; };
    Gui::pressHeader(list(), 0);
    EXPECT_EQ(list().cell(0, 0), "B") << "the handler claimed the press";

    claim = false;
    Gui::pressHeader(list(), 1);
    EXPECT_EQ(column(1), (std::vector<std::string>{"", " 10", " 10", "-5", "100", "1000", ""}));
    EXPECT_EQ(column(0),
              (std::vector<std::string>{"B", "B 10", "B 10", "B-5", "B100", "B1000", "A"}))
        << "children stay under their folder; equal texts keep their order";
    EXPECT_TRUE(list().expanded(0));
    // Sorting on column 0 puts A first; A is closed and has no children, so B stands at 1 and its
    // first child, "B 10", at 2.
    Gui::pressHeader(list(), 0);
    EXPECT_EQ(list().cell(0, 0), "A");
    EXPECT_EQ(list().cell(2, 0), "B 10");
}

TEST_F(ListBoxTest, SortKeepsTheSelectedRowAndTheOpenFoldersWithoutAChange) {
    list().setHierarchical(true);
    for (const char* folder : {"C", "A", "B"})
        list().addFolder(folder);
    list().ExpandRow = [&](int32_t row) {
        for (const char* v : {" 2", " 1"})
            list().addRow(list().cell(row, 0) + v);
    };
    // Opening from the back keeps 2, 1 and 0 on B, A and C. The rows become C, C 2, C 1, A, A 2, A
    // 1, B, B 2, B 1, so row 2 is "C 1".
    for (int32_t row : {2, 1, 0})
        list().setExpanded(row, true);
    list().setListIndex(2); // "C 1"
    int changes = 0;
    list().Change = [&] { ++changes; };
    list().setSortedColumn(0);
    for (int pass = 0; pass < 2; ++pass) { // the second sort finds the rows in order
        list().sort();
        EXPECT_EQ(column(0), (std::vector<std::string>{"A", "A 1", "A 2", "B", "B 1", "B 2", "C",
                                                       "C 1", "C 2"}));
        // The selection follows "C 1" to 7 on both passes, and the Change count must stay 0.
        EXPECT_EQ(list().listIndex(), 7) << pass;
        for (int32_t row : {1, 2, 4, 5, 7, 8})
            EXPECT_TRUE(Gui::rowShown(list(), row)) << pass << " " << row;
    }
    EXPECT_EQ(changes, 0);
    // No CollapseRow handler is set, so A's children stay in the list, hidden, while row 7 under C
    // stays shown.
    list().setExpanded(0, false);
    EXPECT_FALSE(Gui::rowShown(list(), 1)) << "the view closes the folder where it now stands";
    EXPECT_TRUE(Gui::rowShown(list(), 7));
}

// A sort after a sort puts in place whatever changed in between, at any depth.
TEST_F(ListBoxTest, SortAgainOrdersWhatChangedSinceTheLastSort) {
    struct Case {
        const char* name;
        std::function<void(ListBox&)> change;
        std::vector<std::string> sorted;
    };
    // Every case starts from A, A 1, A 2, B, B 1, B 2. In "a moved row", B 2 goes to 1, under A,
    // and the sort keeps it as A's child after A 2. In "a folder's text", A 1 and A 2 travel with
    // their folder, now named C. In "another column", B 1 gets column 1 "x", which sorts after its
    // sibling's empty text.
    const std::vector<Case> cases = {
        {"nothing", [](ListBox&) {}, {"A", "A 1", "A 2", "B", "B 1", "B 2"}},
        {"a child's text",
         [](ListBox& l) { l.setCell(1, 0, "A 9"); },
         {"A", "A 2", "A 9", "B", "B 1", "B 2"}},
        {"a folder's text",
         [](ListBox& l) { l.setCell(0, 0, "C"); },
         {"B", "B 1", "B 2", "C", "A 1", "A 2"}},
        {"a user's edit",
         [](ListBox& l) { l.userEditedCell(4, 0, "B 3"); },
         {"A", "A 1", "A 2", "B", "B 2", "B 3"}},
        {"an inserted row",
         [](ListBox& l) { l.insertRow(4, "B 0"); },
         {"A", "A 1", "A 2", "B", "B 0", "B 1", "B 2"}},
        {"an added row",
         [](ListBox& l) { l.addRow("0"); },
         {"0", "A", "A 1", "A 2", "B", "B 1", "B 2"}},
        {"a moved row",
         [](ListBox& l) { l.moveRow(5, 1); },
         {"A", "A 1", "A 2", "B 2", "B", "B 1"}},
        {"the other direction",
         [](ListBox& l) { l.setSortAscending(false); },
         {"B", "B 2", "B 1", "A", "A 2", "A 1"}},
        {"another column",
         [](ListBox& l) {
             l.setCell(4, 1, "x");
             l.setSortedColumn(1);
         },
         {"A", "A 1", "A 2", "B", "B 2", "B 1"}},
    };
    for (const Case& c : cases) {
        list().removeAllRows();
        list().setHierarchical(true);
        list().setColumnEditable(0, true);
        list().setSortedColumn(0);
        list().setSortAscending(true);
        list().addFolder("B");
        list().addFolder("A");
        list().ExpandRow = [&](int32_t row) {
            for (const char* v : {" 2", " 1"})
                list().addRow(list().cell(row, 0) + v);
        };
        // B is at 0; once its two children are added, A stands at 3.
        list().setExpanded(0, true);
        list().setExpanded(3, true);
        list().sort();
        c.change(list());
        list().sort();
        EXPECT_EQ(column(0), c.sorted) << c.name;
        EXPECT_EQ(Gui::shownColumn(list(), 0), c.sorted) << c.name;
    }
}

TEST_F(ListBoxTest, DraggedRowMovesUnlessTheHandlerClaimsTheDrag) {
    addRows({{"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}});
    list().setDragReorderRows(true);
    bool claim = true;
    std::vector<int> positions;
    list().DragReorderRows = [&](int32_t newPosition, int32_t) {
        positions.push_back(newPosition);
        return claim;
    };
    // The handler gets the target position and, by returning true, keeps the rows as they are.
    // With false, dragging row 0 to 2 gives b, c, a, d, and dragging row 3 to 0 then puts d first.
    Gui::dragRow(list(), 0, 2);
    EXPECT_EQ(column(0), (std::vector<std::string>{"a", "b", "c", "d"}));
    claim = false;
    Gui::dragRow(list(), 0, 2);
    EXPECT_EQ(column(0), (std::vector<std::string>{"b", "c", "a", "d"}));
    Gui::dragRow(list(), 3, 0);
    EXPECT_EQ(column(0), (std::vector<std::string>{"d", "b", "c", "a"}));
    EXPECT_EQ(positions, (std::vector<int>{2, 2, 0}));
}

TEST_F(ListBoxTest, PaintHandlersDrawIntoTheCellAndMaySuppressTheDefault) {
    addRows({{"a", "1"}, {"b", "2"}});
    // Fills the whole cell red for rows inside the list and blue for rows past the last one.
    // Returning true for column 0 is expected to stop the default painting, including the
    // selection highlight, from covering that cell.
    list().CellBackgroundPaint = [&](Graphics& g, int32_t row, int32_t column) {
        g.setForeColor(row >= list().rowCount() ? rgb(0, 0, 255) : rgb(255, 0, 0));
        g.fillRect(0, 0, g.width(), g.height());
        return column == 0;
    };
    // Draws a 4-pixel green square at each cell's top right corner; returning true for column 1 is
    // expected to replace the default text there.
    list().CellTextPaint = [&](Graphics& g, int32_t, int32_t column, int32_t, int32_t) {
        g.setForeColor(rgb(0, 255, 0));
        g.fillRect(g.width() - 4, 0, 4, 4);
        return column == 1;
    };
    list().setListIndex(0);
    PicturePtr shot = ListWindow::instance().List.snapshot();
    Picture& p = *shot;
    int header = 200 - 1 - (list().defaultRowHeight() * 0); // header lies above the rows
    (void)header;
    // Find the first row's top: the first red pixel going down column x = 75.
    int top = 0;
    // Scans down the column at x 75 for the first red pixel and takes it as row 0's top.
    while (top < p.height() && p.pixel(75, top) != rgb(255, 0, 0))
        ++top;
    ASSERT_LT(top, p.height());
    EXPECT_EQ(p.pixel(75, top + 10), rgb(255, 0, 0))
        << "selected, but the handler drew the whole cell";
    EXPECT_EQ(p.pixel(148, top + 1), rgb(0, 255, 0)) << "what the text handler drew stays";
    EXPECT_EQ(p.pixel(250, top + 1), rgb(0, 255, 0));
    // Taking rows as 20 pixels high, top + 50 falls inside the first row past the two rows of the
    // list, which the background handler paints blue.
    EXPECT_EQ(p.pixel(75, top + 2 * 20 + 10), rgb(0, 0, 255))
        << "rows below the last are painted too";
}

} // namespace
