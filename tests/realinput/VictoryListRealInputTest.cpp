/*
 * Checks with real input that pointing at a victory location on the map, which selects that
 * location's row, leaves a name being typed in another row open and uncommitted until Return.
 */
#include "support/GuiDriver.h"
#include "support/MainWindowTest.h"
#include "support/RealInput.h"

namespace {

using VictoryListRealInputTest = MainWindowTest;

// The map's redraw under the pointer selects the location's row while the user is still typing
// a name: the typing goes on in its cell, and only Return ends it.
TEST_F(VictoryListRealInputTest, PointerOverTheMapLeavesALocationNameBeingTypedOpen) {
    WindowRozuruRidiv& w = window();
    BattleClass& b = holdNewBattle();
    a().gInternalColorDepth = 32;
    b.AssociatedMap = std::make_shared<MapClass>();
    b.AssociatedMap->WidthDeploy = 20;
    b.AssociatedMap->HeightDeploy = 20;
    *b.VictoryLocation[0] = VictoryLocationClass{"Church", 1, 2, 40};
    *b.VictoryLocation[1] = VictoryLocationClass{"Mill", 6, 4, 20};
    w.InitOVMtoMapDimensions(false);
    w.InitListBoxVL();
    RealInput::showExposed(w);
    Canvas& map = w.CanvasOVM[static_cast<size_t>(w.TabPanelOVM.value())];
    // Aims at the middle of a square: column 6 lands at myOVMLeft + 6 * mySquareSize +
    // mySquareSize / 2.
    auto toCell = [&](int32_t column, int32_t row) {
        RealInput::moveTo(map, w.myOVMLeft + column * w.mySquareSize + w.mySquareSize / 2,
                          w.myOVMTop + row * w.mySquareSize + w.mySquareSize / 2);
    };

    Gui::Box cell = Gui::cellBox(w.ListBoxVL, 0, 0);
    RealInput::moveTo(w.ListBoxVL, cell.x + 10, cell.y + cell.height / 2);
    RealInput::click();
    ASSERT_TRUE(RealInput::waitFor([&] { return w.ListBoxVL.listIndex() == 0; }));
    Gui::waitPastDoubleClick();
    RealInput::click();
    ASSERT_TRUE(RealInput::waitFor([&] { return Gui::editedCell(w.ListBoxVL).first == 0; }));
    RealInput::key("ctrl+a");
    RealInput::type("Chap");
    ASSERT_TRUE(RealInput::waitFor([&] { return Gui::cellEditorText(w.ListBoxVL) == "Chap"; }));

    toCell(6, 4);
    // The result is not asserted here; after settling, the lines below check the index.
    RealInput::waitFor([&] { return w.ListBoxVL.listIndex() == 1; });
    RealInput::settle();
    EXPECT_EQ(w.ListBoxVL.listIndex(), 1);
    // The editor stays on row 0, column 0 although row 1 is now selected.
    EXPECT_EQ(Gui::editedCell(w.ListBoxVL), std::make_pair(0, 0));
    EXPECT_EQ(Gui::cellEditorText(w.ListBoxVL), "Chap");
    // The cell and the battle still hold the old name, so nothing has been committed yet.
    EXPECT_EQ(w.ListBoxVL.cell(0, 0), "Church");
    EXPECT_EQ(b.VictoryLocation[0]->Name, "Church");
    Gui::screenshot(w, "victory-name-typed-over-the-map");

    // "el" is added to the open "Chap", so Return commits "Chapel" to location 0.
    RealInput::type("el");
    RealInput::key("Return");
    ASSERT_TRUE(RealInput::waitFor([&] { return b.VictoryLocation[0]->Name == "Chapel"; }));
    EXPECT_EQ(Gui::editedCell(w.ListBoxVL).first, -1);
    EXPECT_EQ(b.VictoryLocation[1]->Name, "Mill");
}

} // namespace
