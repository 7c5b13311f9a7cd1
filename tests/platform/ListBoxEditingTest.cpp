/*
 * Drives the list's in-place cell editor through the GUI driver and checks what the window's
 * handlers see and where the editor stands afterwards. Most tests open an editor with
 * Gui::startCellEdit and then act by clicks, menus, keys or code. They read the editor's cell and
 * text back through Gui::editedCell and Gui::cellEditorText, where a first value of -1 means no
 * editor is open. The looped tests show, close and free a window on each pass, and their
 * expectations of rows and selection on every pass rely on the instance coming back with its
 * starting rows.
 */
#include "ListBoxFixture.h"
#include "support/GuiDriver.h"
#include "support/ListEditWindow.h"
#include <string>
#include <vector>

namespace {

// Each way of leaving an open cell editor by acting elsewhere in the same window, from a mouse
// press to closing the window.
enum class Action { ClickLabel, ClickCanvas, ClickOtherRow, MenuByMouse, MenuByShortcut, Close };

TEST_F(ListBoxTest, OpenEditorCommitsBeforeAnythingElseOfItsWindowIsHandled) {
    // Every action gets its own pass with a shown window, fresh handlers and a newly opened
    // editor, so one action's commit cannot be taken for another's.
    for (Action action : {Action::ClickLabel, Action::ClickCanvas, Action::ClickOtherRow,
                          Action::MenuByMouse, Action::MenuByShortcut, Action::Close}) {
        ListEditWindow& w = ListEditWindow::instance();
        w.show();
        std::vector<std::string> seen;
        // Records a handler's name with the text cell (0, 0) holds when that handler runs; "label
        // typed" proves the editor's text was committed first, while the cell's earlier text would
        // show the handler ran before the commit.
        auto look = [&](const std::string& what) {
            seen.push_back(what + " " + w.List.cell(0, 0));
        };
        w.List.CellTextChange = [&](int32_t row, int32_t column) {
            seen.push_back("edit " + std::to_string(row) + " " + std::to_string(column));
        };
        // Each comma expression records the handler, then yields false; the menu handler below
        // yields true instead.
        w.Caption.MouseDown = [&](int32_t, int32_t) { return look("label"), false; };
        w.Map.MouseDown = [&](int32_t, int32_t) { return look("canvas"), false; };
        w.List.CellClick = [&](int32_t, int32_t, int32_t, int32_t) { return look("cell"), false; };
        w.addMenuHandler("FileSave", [&] { return look("save"), true; });
        // The Close case expects this handler to be the one that closing the box runs, with the
        // commit already made.
        w.Zevor = [&] { look("close"); };

        // Opens the editor on (0, 0) holding "typed" without committing it; the assertion ends the
        // pass if no editor opened, since every check below depends on one.
        Gui::startCellEdit(w.List, 0, 0, "typed");
        ASSERT_EQ(Gui::editedCell(w.List), std::make_pair(0, 0));
        std::string expected;
        switch (action) {
        case Action::ClickLabel:
            Gui::click(w.Caption, 5, 5);
            expected = "label typed";
            break;
        case Action::ClickCanvas:
            Gui::click(w.Map, 5, 5);
            expected = "canvas typed";
            break;
        case Action::ClickOtherRow:
            Gui::clickCell(w.List, 1, 1);
            expected = "cell typed";
            break;
        case Action::MenuByMouse:
            Gui::chooseWithMouse(w, *w.bar->find("FileSave"));
            expected = "save typed";
            break;
        case Action::MenuByShortcut:
            Gui::typeShortcut(w, 'S');
            expected = "save typed";
            break;
        case Action::Close:
            Gui::closeBox(w);
            expected = "close typed";
            break;
        }
        // Exactly two entries in this order: the commit of (0, 0), then the action's handler; a
        // handler that runs first, a second commit or a lost commit all fail, and the action's
        // number labels the failure.
        EXPECT_EQ(seen, (std::vector<std::string>{"edit 0 0", expected}))
            << static_cast<int>(action);
        // Closing by the box leaves the window closed, so only the other actions can check that
        // the editor ended and close the window themselves.
        if (!w.isClosed()) {
            EXPECT_EQ(Gui::editedCell(w.List).first, -1) << static_cast<int>(action);
            w.close();
        }
        // Frees the windows closed in this pass before the next pass asks for the instance again.
        Window::freeClosed();
    }
}

// A window's own redraws pick rows while the user types, as the map does under the pointer.
TEST_F(ListBoxTest, RowChosenByCodeLeavesTheOpenCellEditorWithItsText) {
    // Ways the window's own code moves or clears the selection, or removes rows, while an editor
    // is open on row 0.
    enum class Code { SelectOther, SelectNone, RemoveOther, RemoveSelected };
    for (Code code :
         {Code::SelectOther, Code::SelectNone, Code::RemoveOther, Code::RemoveSelected}) {
        ListEditWindow& w = ListEditWindow::instance();
        w.show();
        // A third row makes index 2 exist, so a row other than the edited one can be selected.
        w.List.addRow(std::vector<std::string>{"third", "3"});
        std::vector<std::string> edits;
        w.List.CellTextChange = [&](int32_t row, int32_t column) {
            edits.push_back(std::to_string(row) + " " + std::to_string(column));
        };
        Gui::startCellEdit(w.List, 0, 0, "typed");
        // Expected selection afterwards: removing row 1 under a selected row 2 shifts that row to
        // index 1, while removing the selected row 2 itself leaves none, -1.
        int32_t selected = -1;
        switch (code) {
        case Code::SelectOther:
            w.List.setListIndex(2);
            selected = 2;
            break;
        case Code::SelectNone:
            w.List.setListIndex(-1);
            break;
        case Code::RemoveOther:
            w.List.setListIndex(2);
            w.List.removeRow(1);
            selected = 1;
            break;
        case Code::RemoveSelected:
            w.List.setListIndex(2);
            w.List.removeRow(2);
            break;
        }
        const int label = static_cast<int>(code);
        // None of these changes may touch the editor: it stays on (0, 0) with its uncommitted
        // text, the cell keeps its old text and no change is reported.
        EXPECT_EQ(Gui::editedCell(w.List), std::make_pair(0, 0)) << label;
        EXPECT_EQ(Gui::cellEditorText(w.List), "typed") << label;
        EXPECT_EQ(w.List.cell(0, 0), "old") << label;
        EXPECT_EQ(w.List.listIndex(), selected) << label;
        EXPECT_TRUE(edits.empty()) << label;

        // Return commits the editor: the cell takes the typed text, exactly one change for (0, 0)
        // is reported and the editor closes.
        Gui::returnInCellEditor(w.List);
        EXPECT_EQ(w.List.cell(0, 0), "typed") << label;
        EXPECT_EQ(edits, std::vector<std::string>{"0 0"}) << label;
        EXPECT_EQ(Gui::editedCell(w.List).first, -1) << label;
        w.close();
        Window::freeClosed();
    }
}

TEST_F(ListBoxTest, ClickOnTheSelectedRowEditsUnlessADoubleClickFollows) {
    addRows({{"a", "1"}, {"b", "2"}});
    list().setColumnEditable(1, true);
    // What follows a first, selecting click on row 1: a second click there, a double click there,
    // or a click on row 0.
    enum class Then { Click, DoubleClick, ClickOtherRow };
    // Each pass runs with and without a cell click handler, so the rule is checked both when the
    // list handles the click alone and when a handler answers false.
    for (bool cellClickHandler : {false, true})
        for (Then then : {Then::Click, Then::DoubleClick, Then::ClickOtherRow}) {
            // A cell click handler that answers false leaves the list its selection and editing.
            std::vector<int32_t> clicks;
            // Clears the previous pass's handler before this pass sets its own.
            list().CellClick = nullptr;
            if (cellClickHandler)
                list().CellClick = [&](int32_t row, int32_t, int32_t, int32_t) {
                    clicks.push_back(row);
                    return false;
                };
            int doubleClicks = 0;
            list().DoubleClick = [&] { ++doubleClicks; };
            // With nothing selected, the first click only selects row 1.
            list().setListIndex(-1);
            Gui::clickCell(list(), 1, 1);
            // Waiting out the double-click time keeps the next click from being taken as the
            // second half of a double click with this one.
            Gui::waitPastDoubleClick();
            EXPECT_EQ(Gui::editedCell(list()).first, -1) << "a click that selects does not edit";
            ASSERT_EQ(list().listIndex(), 1);

            // By default no editor is expected; only a second plain click on the selected row
            // leads to editing cell (1, 1).
            std::pair<int32_t, int32_t> edited{-1, -1};
            int32_t selected = 1;
            switch (then) {
            case Then::Click:
                Gui::clickCell(list(), 1, 1);
                edited = {1, 1};
                break;
            case Then::DoubleClick:
                Gui::doubleClickCell(list(), 1, 1);
                break;
            case Then::ClickOtherRow:
                Gui::clickCell(list(), 0, 1);
                selected = 0;
                break;
            }
            // The editing begins once the time for a double click has passed; where none is
            // to begin, that time passes whole.
            if (edited.first >= 0)
                Gui::waitFor([&] { return Gui::editedCell(list()) == edited; });
            else
                Gui::waitPastDoubleClick();
            std::string label =
                std::to_string(cellClickHandler) + " " + std::to_string(static_cast<int>(then));
            EXPECT_EQ(Gui::editedCell(list()), edited) << label;
            EXPECT_EQ(list().listIndex(), selected) << label;
            EXPECT_EQ(doubleClicks, then == Then::DoubleClick ? 1 : 0) << label;
            if (cellClickHandler) {
                // The handler saw the clicks, and the last one was on the row now selected.
                ASSERT_FALSE(clicks.empty());
                EXPECT_EQ(clicks.back(), selected) << label;
            }
            // Escape is pressed in the window at the end of every pass, including those where an
            // editor opened.
            Gui::pressEscape(ListWindow::instance());
        }
}

// Tab goes on to the next editable cell as in a table: along the row, scrolled into view, then
// to the next row; Shift+Tab goes back; past the last editable cell the editing ends.
TEST_F(ListBoxTest, TabInACellEditorMovesAlongTheRowToTheNextEditableCell) {
    // Columns of 150, 100 and 150 pixels are wider than the 300-pixel window, so column 2 lies
    // partly out of view; column 1 is not editable and must be skipped.
    ListWindow::instance().show();
    list().setColumnCount(3);
    list().setColumnWidths({150, 100, 150});
    addRows({{"a", "1"}, {"b", "2"}});
    list().setColumnEditable(0, true);
    list().setColumnEditable(2, true);
    std::vector<std::pair<int32_t, int32_t>> changed;
    list().CellTextChange = [&](int32_t row, int32_t column) { changed.emplace_back(row, column); };

    // Trace: (0, 0) to (0, 2) past column 1, on to (1, 0), back with Shift to (0, 2), twice on to
    // (1, 2), then past the last editable cell to no editor.
    Gui::startCellEdit(list(), 0, 0, "typed");
    Gui::tabInCellEditor(list());
    EXPECT_EQ(list().cell(0, 0), "typed");
    EXPECT_EQ(Gui::editedCell(list()), std::make_pair(0, 2));
    EXPECT_TRUE(Gui::cellInView(list(), 0, 2));
    Gui::tabInCellEditor(list());
    EXPECT_EQ(Gui::editedCell(list()), std::make_pair(1, 0));
    Gui::tabInCellEditor(list(), true);
    EXPECT_EQ(Gui::editedCell(list()), std::make_pair(0, 2));
    Gui::tabInCellEditor(list());
    Gui::tabInCellEditor(list());
    EXPECT_EQ(Gui::editedCell(list()), std::make_pair(1, 2));
    Gui::tabInCellEditor(list());
    EXPECT_EQ(Gui::editedCell(list()), std::make_pair(-1, -1));
    // Only (0, 0) is reported: the cells opened later kept the text they opened with, and moving
    // on from them reports no change.
    EXPECT_EQ(changed, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}}));
}

TEST_F(ListBoxTest, CellEditorTakesOnlyCharactersTheFilesCanHold) {
    ListWindow::instance().show();
    addRows({{"a", "1"}});
    list().setColumnEditable(0, true);
    for (Gui::Entry how : {Gui::Entry::Typed, Gui::Entry::Pasted}) {
        Gui::startCellEdit(list(), 0, 0, "");
        // A character the files cannot hold is left out rather than replaced: é and ó become their
        // single bytes E9 and F3, while €, Ł and ź are dropped, whether typed or pasted.
        Gui::enterCharactersInCellEditor(list(), how, "Café €uro Łódź");
        // The literal is split after \xf3 because a hex escape would otherwise take the following
        // d into its value.
        EXPECT_EQ(Gui::cellEditorText(list()), "Caf\xe9 uro \xf3"
                                               "d")
            << static_cast<int>(how);
        Gui::returnInCellEditor(list());
        EXPECT_EQ(list().cell(0, 0), "Caf\xe9 uro \xf3"
                                     "d")
            << static_cast<int>(how);
    }
}

TEST_F(ListBoxTest, PastedTabsAndLineEndsBecomeBlanksInACell) {
    ListWindow::instance().show();
    addRows({{"a", "1"}});
    list().setColumnEditable(0, true);
    // The tab and the carriage return each become one blank.
    Gui::pasteIntoCell(list(), 0, 0, "Mill\tFarm\rEast");
    EXPECT_EQ(list().cell(0, 0), "Mill Farm East");
}

} // namespace
