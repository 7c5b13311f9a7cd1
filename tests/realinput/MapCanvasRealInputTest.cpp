#include "battle/BattleClass.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "mapedit/WindowVLEdit.h"
#include "support/AppTest.h"
#include "support/GuiDriver.h"
#include "support/RealInput.h"

namespace {

class MapCanvasRealInputTest : public AppTest {
  protected:
    WindowRozuruRidiv& w() { return WindowRozuruRidiv::instance(); }
    // A new battle on a 20 x 20 map without overview picture: squares of 18 pixels.
    BattleClass& battleOn20By20() {
        a().gInternalColorDepth = 32;
        auto battle = std::make_shared<BattleClass>();
        battle->Init();
        battle->AssociatedMap = std::make_shared<MapClass>();
        battle->AssociatedMap->WidthDeploy = 20;
        battle->AssociatedMap->HeightDeploy = 20;
        w().myBattle = battle;
        w().InitOVMtoMapDimensions(false);
        return *battle;
    }
    VictoryLocationClass& vl(int32_t slot) { return *w().myBattle->VictoryLocation[slot]; }
    Canvas& shown() { return w().CanvasOVM[static_cast<size_t>(w().TabPanelOVM.value())]; }
    // The pointer to the middle of a cell of the shown canvas.
    void toCell(int32_t column, int32_t row) {
        RealInput::moveTo(shown(), w().myOVMLeft + column * 18 + 9, w().myOVMTop + row * 18 + 9);
    }
    bool cursorOn(int32_t column, int32_t row) {
        return RealInput::waitFor([&] { return w().myXDeploy == column && w().myYDeploy == row; });
    }
};

TEST_F(MapCanvasRealInputTest, DragsPaintZonesOnTheShownSideAndHoverOnlyMovesTheCursor) {
    BattleClass& b = battleOn20By20();
    RealInput::showExposed(w());
    w().RadioButtonEditModeDeployment.setValue(true);
    for (int32_t side : {0, 1}) {
        Gui::selectTab(w().TabPanelOVM, side);
        w().PopupMenuEditDeployment.setListIndex(side + 1);
        toCell(1, 1);
        ASSERT_TRUE(cursorOn(1, 1));
        RealInput::press();
        ASSERT_TRUE(RealInput::waitFor(
            [&] { return b.BattleDeploy[static_cast<size_t>(side)]->Mesh(1, 1) != 0; }));
        const DeploymentMeshClass& mesh = *b.BattleDeploy[static_cast<size_t>(side)];
        toCell(2, 1);
        ASSERT_TRUE(RealInput::waitFor([&] { return mesh.Mesh(2, 1) != 0; }));
        toCell(3, 2);
        ASSERT_TRUE(cursorOn(3, 2));
        RealInput::release();
        toCell(5, 5);
        ASSERT_TRUE(cursorOn(5, 5));
        RealInput::settle();
        EXPECT_EQ(mesh.Mesh(1, 1), side + 1);
        EXPECT_EQ(mesh.Mesh(2, 1), side + 1);
        EXPECT_EQ(mesh.Mesh(3, 2), side + 1);
        EXPECT_EQ(mesh.Mesh(5, 5), 0) << "a hover after the release paints nothing";
    }
    EXPECT_EQ(b.BattleDeploy[0]->Mesh(2, 1), 1);
    EXPECT_EQ(b.BattleDeploy[1]->Mesh(2, 1), 2);
}

TEST_F(MapCanvasRealInputTest, ClickPlacesALocationThroughItsDialog) {
    battleOn20By20();
    RealInput::showExposed(w());
    w().RadioButtonEditModeVL.setValue(true);
    toCell(6, 4);
    RealInput::click();
    ASSERT_TRUE(RealInput::waitFor(
        [] { return WindowVLEdit::exists() && WindowVLEdit::instance().visible(); }));
    EXPECT_EQ(vl(0).xDeploy, 6);
    WindowVLEdit& dialog = WindowVLEdit::instance();
    RealInput::showExposed(dialog);
    // The dialog keeps the main window from the pointer while it is open.
    toCell(9, 9);
    RealInput::settle();
    EXPECT_NE(w().myXDeploy, 9);
    RealInput::moveTo(dialog.EditFieldName, 5, 5);
    RealInput::click();
    RealInput::key("ctrl+a");
    RealInput::type("Mill");
    RealInput::key("Return");
    ASSERT_TRUE(RealInput::waitFor([&] { return vl(0).Value == 10; }));
    EXPECT_EQ(vl(0).Name, "Mill");
    ASSERT_EQ(w().ListBoxVL.rowCount(), 1);

    toCell(7, 4);
    ASSERT_TRUE(cursorOn(7, 4));
    toCell(6, 4);
    ASSERT_TRUE(RealInput::waitFor([&] { return shown().helpTag() == "Mill"; }));
    Gui::screenshot(w(), "map-canvas-real-input");
}

} // namespace
