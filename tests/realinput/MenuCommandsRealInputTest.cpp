#include "core/Startup.h"
#include "mainwindow/MenuBar1.h"
#include "platform/Application.h"
#include "platform/MenuBarView.h"
#include "platform/WindowImpl.h"
#include "support/GuiDriver.h"
#include "support/MainWindowTest.h"
#include "support/RealInput.h"
#include <QApplication>

namespace {

using MenuCommandsRealInputTest = MainWindowTest;

// Opens the menu that holds the item by a click on its title; gives the shown item's action.
QAction* openMenuOf(WindowRozuruRidiv& w, const MenuItem& item) {
    if (!RealInput::openMenuHolding(w, item))
        return nullptr;
    return w.impl().menuBarView->actionOf(item);
}

void clickRow(ListBox& list, int32_t row) {
    Gui::Box cell = Gui::cellBox(list, row, 0);
    RealInput::moveTo(list, cell.x + 10, cell.y + cell.height / 2);
    RealInput::click();
}

// Clear as a user meets it: the Edit menu, opened by the mouse, offers it only while the
// victory-location list was clicked last, and choosing it removes the selected location.
TEST_F(MenuCommandsRealInputTest, ClearFollowsTheListClickedLastAndRemovesTheRow) {
    WindowRozuruRidiv& w = window();
    BattleClass& b = holdNewBattle();
    *b.VictoryLocation[0] = VictoryLocationClass{"Church", 1, 2, 40};
    *b.VictoryLocation[1] = VictoryLocationClass{"Mill", 3, 4, 20};
    defineTeam(5, 0, "Rifles");
    putTeam(b, 0, 0, 5);
    w.InitWindowToBattle();
    w.RadioButtonEditModeVL.setValue(true);
    RealInput::showExposed(w);
    const MenuItemPtr clear = MenuBar1::instance()->find("EditClear");

    clickRow(w.ListBoxVL, 1);
    ASSERT_TRUE(RealInput::waitFor([&] { return w.ListBoxVL.listIndex() == 1; }));
    QAction* shown = openMenuOf(w, *clear);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isEnabled());
    RealInput::key("Escape");
    ASSERT_TRUE(RealInput::waitFor([] { return !QApplication::activePopupWidget(); }));

    clickRow(w.ListBoxInfTeams[0], 0);
    ASSERT_TRUE(RealInput::waitFor([&] { return w.myActiveListbox == 10; }));
    shown = openMenuOf(w, *clear);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->isEnabled());
    RealInput::key("Escape");
    ASSERT_TRUE(RealInput::waitFor([] { return !QApplication::activePopupWidget(); }));

    Gui::waitPastDoubleClick(); // the next click on the list is no double click
    clickRow(w.ListBoxVL, 1);
    ASSERT_TRUE(RealInput::waitFor([&] { return w.myActiveListbox == 0; }));
    shown = openMenuOf(w, *clear);
    ASSERT_TRUE(shown && shown->isEnabled());
    RealInput::clickInOpenMenu(w, *clear);
    ASSERT_TRUE(RealInput::waitFor([&] { return w.ListBoxVL.rowCount() == 1; }));
    EXPECT_EQ(b.VictoryLocation[0]->Name, "Church");
    EXPECT_EQ(b.VictoryLocation[1]->Value, 0);
    EXPECT_EQ(w.myXDeploy, 3);
    EXPECT_EQ(w.myYDeploy, 4);
}

// The application's commands answer their keyboard shortcuts typed into the main window.
TEST_F(MenuCommandsRealInputTest, ShortcutsReachTheApplicationsCommands) {
    Application::setMenuBar(MenuBar1::instance());
    ApplicationAddMenuHandlers();
    WindowRozuruRidiv& w = window();
    RealInput::showExposed(w);
    w.setTitle("before");
    RealInput::key("ctrl+n");
    ASSERT_TRUE(RealInput::waitFor([&] { return w.myBattle != nullptr; }));
    EXPECT_EQ(w.title(), "Vorthane");
    scripted().answerFileDialog(nullptr);
    RealInput::key("ctrl+o");
    ASSERT_TRUE(RealInput::waitFor([&] { return scripted().dialogs.size() == 1; }));
    EXPECT_EQ(scripted().dialogs[0].title, "Select CC2 custom user battle file");
}

} // namespace
