#include "support/AppTest.h"
#include "support/GuiDriver.h"
#include "support/ListEditWindow.h"
#include "support/RealInput.h"
#include <string>
#include <vector>

namespace {

using ListBoxRealInputTest = AppTest;

// Clicks the selected row's first cell, waits for its editor and types over its text.
void editFirstCell(ListEditWindow& w, const std::string& text) {
    Gui::Box cell = Gui::cellBox(w.List, 0, 0);
    RealInput::moveTo(w.List, cell.x + 10, cell.y + cell.height / 2);
    RealInput::click();
    ASSERT_TRUE(RealInput::waitFor([&] { return w.List.listIndex() == 0; }));
    RealInput::settle(400); // past a double click
    RealInput::click();
    ASSERT_TRUE(RealInput::waitFor([&] { return Gui::editedCell(w.List).first == 0; }));
    RealInput::key("ctrl+a");
    RealInput::type(text);
    RealInput::settle();
}

TEST_F(ListBoxRealInputTest, TypedCellIsInTheListBeforeAClickAMenuOrAShortcutIsHandled) {
    ListEditWindow& w = ListEditWindow::instance();
    std::vector<std::string> seen;
    w.Map.MouseDown = [&](int32_t, int32_t) {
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
    EXPECT_EQ(seen, (std::vector<std::string>{"canvas typed", "save again", "save by menu"}));
    EXPECT_EQ(Gui::editedCell(w.List).first, -1);
}

} // namespace
