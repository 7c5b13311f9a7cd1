/*
 * Drives a list-edit window with real pointer and key events and checks two things. First, a cell
 * being typed into is already in the list when a canvas click, a save shortcut or a save menu
 * choice is handled. Second, the vertical scroll bar and the heading match the style's pictures
 * after each pointer step. editFirstCell needs the window already shown, and it leaves the cell
 * editor open with the new text, so the input that follows is what has to commit it.
 */
#include "support/AppTest.h"
#include "support/GuiDriver.h"
#include "support/ListEditWindow.h"
#include "support/RealInput.h"
#include "support/SamePixels.h"
#include <functional>
#include <string>
#include <vector>

namespace {

using ListBoxRealInputTest = AppTest;

// Clicks the selected row's first cell, waits for its editor and types over its text.
void editFirstCell(ListEditWindow& w, const std::string& text) {
    Gui::Box cell = Gui::cellBox(w.List, 0, 0);
    RealInput::moveTo(w.List, cell.x + 10, cell.y + cell.height / 2);
    RealInput::click();
    // The row has to be selected before the second click, which then opens the editor on it.
    ASSERT_TRUE(RealInput::waitFor([&] { return w.List.listIndex() == 0; }));
    // Waiting past the double-click interval keeps the next click a separate single click on the
    // now selected row.
    Gui::waitPastDoubleClick();
    RealInput::click();
    ASSERT_TRUE(RealInput::waitFor([&] { return Gui::editedCell(w.List).first == 0; }));
    // Selecting all the editor's text makes the typing replace the old cell text rather than add
    // to it.
    RealInput::key("ctrl+a");
    RealInput::type(text);
    ASSERT_TRUE(RealInput::waitFor([&] { return Gui::cellEditorText(w.List) == text; }));
}

TEST_F(ListBoxRealInputTest, TypedCellIsInTheListBeforeAClickAMenuOrAShortcutIsHandled) {
    ListEditWindow& w = ListEditWindow::instance();
    std::vector<std::string> seen;
    w.Map.MouseDown = [&](int32_t, int32_t) {
        // The comma operator records cell 0,0 as the canvas handler sees it, then returns false.
        return seen.push_back("canvas " + w.List.cell(0, 0)), false;
    };
    w.addMenuHandler("FileSave", [&] { return seen.push_back("save " + w.List.cell(0, 0)), true; });
    RealInput::showExposed(w);

    editFirstCell(w, "typed");
    RealInput::moveTo(w.Map, 20, 20);
    RealInput::click();
    ASSERT_TRUE(RealInput::waitFor([&] { return !seen.empty(); }));

    editFirstCell(w, "again");
    RealInput::key("ctrl+s");
    ASSERT_TRUE(RealInput::waitFor([&] { return seen.size() == 2; }));

    editFirstCell(w, "by menu");
    const MenuItem& save = *w.bar->find("FileSave");
    ASSERT_TRUE(RealInput::openMenuHolding(w, save));
    RealInput::clickInOpenMenu(w, save);
    ASSERT_TRUE(RealInput::waitFor([&] { return seen.size() == 3; }));
    // Each entry carries the text typed just before its event: "canvas typed" means the first edit
    // was already in cell 0,0 when the canvas's MouseDown ran.
    EXPECT_EQ(seen, (std::vector<std::string>{"canvas typed", "save again", "save by menu"}));
    // A first value of -1 means no cell is left being edited after the menu save.
    EXPECT_EQ(Gui::editedCell(w.List).first, -1);
}

// The scroll bars and the heading are drawn from pictures kept for their states: whatever the
// pointer does to them, they look as the application's style draws them in that state.
TEST_F(ListBoxRealInputTest, ScrollBarAndHeadingShowWhatThePointerDoesToThem) {
    ListEditWindow& w = ListEditWindow::instance();
    // Forty rows give the vertical scroll bar a knob and arrows that have something to do.
    for (int i = 0; i < 40; ++i)
        w.List.addRow(std::vector<std::string>{"row " + std::to_string(i), std::to_string(i)});
    RealInput::showExposed(w);
    const Gui::Box bar = Gui::verticalScrollBarBox(w.List);
    const Gui::Box heading = Gui::headingBox(w.List);
    const int barX = bar.x + bar.width / 2;
    // y is measured from the bar's top: 4 lands on the up arrow, bar.height - 4 on the down arrow,
    // 24 and 60 on the knob's track.
    auto toBar = [&](int y) { RealInput::moveTo(w.List, barX, bar.y + y); };
    struct Step {
        const char* name;
        std::function<void()> act;
    };
    const std::vector<Step> steps = {
        {"pointer over the up arrow", [&] { toBar(4); }},
        {"up arrow pressed", [&] { RealInput::press(); }},
        {"up arrow released", [&] { RealInput::release(); }},
        {"pointer over the down arrow", [&] { toBar(bar.height - 4); }},
        {"down arrow clicked", [&] { RealInput::click(); }},
        {"pointer over the knob", [&] { toBar(24); }},
        {"knob pressed", [&] { RealInput::press(); }},
        {"knob dragged", [&] { toBar(60); }},
        {"knob released", [&] { RealInput::release(); }},
        {"pointer over a heading section",
         [&] { RealInput::moveTo(w.List, heading.x + 30, heading.y + heading.height / 2); }},
        {"heading pressed", [&] { RealInput::press(); }},
        {"heading released", [&] { RealInput::release(); }},
        {"pointer gone", [&] { RealInput::moveTo(w.Caption, 10, 10); }},
        {"list clicked",
         [&] {
             RealInput::moveTo(w.List, 40, heading.height + 8);
             RealInput::click();
         }},
    };
    for (const Step& step : steps) {
        step.act();
        // Settling lets the repaint caused by the step finish before the pictures are compared.
        RealInput::settle();
        Gui::FramePictures f = Gui::framePictures(w.List);
        EXPECT_TRUE(samePixels(*f.listVertical, *f.styleVertical)) << step.name;
        EXPECT_TRUE(samePixels(*f.listHeading, *f.styleHeading)) << step.name;
    }
}

} // namespace
