#include "battle/BattleClass.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "mapedit/WindowTeamDeployEdit.h"
#include "mapedit/WindowVLEdit.h"
#include "support/AppTest.h"
#include "support/GuiDriver.h"
#include "support/RealInput.h"
#include <functional>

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

// In each edit mode, a press beside the map dragged onto it and on across more cells: the mode
// acts at the first cell reached. A dialog or the refusal of an eleventh location shown there is
// modal and ends the press, so the cells dragged over next open nothing again, even when the
// button is still held after the message box has been answered.
TEST_F(MapCanvasRealInputTest, PressBesideTheMapDraggedAcrossCellsActsOnceInEachMode) {
    a().InitGlobalCCProperties();
    BattleClass& b = battleOn20By20();
    b.BattleTeams[0][2]->TeamClassID = 5;
    w().myTeamSide = 0;
    w().myTeamNumber = 2;
    const DeploymentMeshClass& mesh = *b.BattleDeploy[0];
    auto vlDialog = [] { return WindowVLEdit::exists() && WindowVLEdit::instance().visible(); };
    auto teamDialog = [] {
        return WindowTeamDeployEdit::exists() && WindowTeamDeployEdit::instance().visible();
    };
    // Closing ends the dialog's instance: whether it is still shown is asked anew.
    auto cancel = [](Window& dialog, PushButton& button, const std::function<bool()>& shown) {
        RealInput::showExposed(dialog);
        RealInput::moveTo(button, 5, 5);
        RealInput::click();
        return RealInput::waitFor([&] { return !shown(); });
    };
    enum Mode { Location, Refusal, Team, Zones };
    struct Case {
        const char* what;
        Mode mode;
        RadioButton& button;
    };
    const Case cases[] = {{"a location placed", Location, w().RadioButtonEditModeVL},
                          {"the eleventh location refused", Refusal, w().RadioButtonEditModeVL},
                          {"a team placed", Team, w().RadioButtonTeamDeployment},
                          {"zones painted", Zones, w().RadioButtonEditModeDeployment}};
    RealInput::showExposed(w());
    w().PopupMenuEditDeployment.setListIndex(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.button.setValue(true);
        if (c.mode == Refusal) {
            for (int32_t i = 0; i < MaxVictoryLocations; ++i)
                *b.VictoryLocation[static_cast<size_t>(i)] = {"VL", i, 10, 10};
            // The program's own box, answered with the button still held; a second message
            // would only be recorded, so that it cannot wait for an answer nobody gives.
            scripted().showMessageBoxes = true;
            RealInput::whileModal([this] {
                toCell(3, 4);
                RealInput::key("Return");
                scripted().showMessageBoxes = false;
            });
        }
        toCell(9, 9);
        ASSERT_TRUE(cursorOn(9, 9));
        RealInput::moveTo(shown(), w().myOVMLeft - 20, w().myOVMTop + 4 * 18 + 9);
        ASSERT_TRUE(cursorOn(-1, -1));
        RealInput::press();
        RealInput::settle();
        toCell(2, 4);
        ASSERT_TRUE(RealInput::waitFor([&] {
            switch (c.mode) {
            case Location:
                return vlDialog();
            case Refusal:
                return scripted().messages.size() == 1;
            case Team:
                return teamDialog();
            case Zones:
                return mesh.Mesh(2, 4) == 2;
            }
            return false;
        }));
        // Each further cell is reached on its own, as motion queued together comes as one.
        for (int32_t column : {5, 6}) {
            toCell(column, 4);
            if (c.mode == Zones)
                EXPECT_TRUE(RealInput::waitFor([&] { return mesh.Mesh(column, 4) == 2; }));
            else
                RealInput::settle();
        }
        RealInput::release();
        RealInput::settle();
        switch (c.mode) {
        case Location: {
            WindowVLEdit& dialog = WindowVLEdit::instance();
            EXPECT_EQ(dialog.myIndex, 0);
            EXPECT_EQ(vl(0).xDeploy, 2);
            EXPECT_EQ(vl(0).yDeploy, 4);
            EXPECT_EQ(vl(1).xDeploy, 0) << "no second location placed";
            EXPECT_TRUE(cancel(dialog, dialog.PushButtonCancel, vlDialog));
            break;
        }
        case Refusal:
            EXPECT_EQ(messages().size(), 1u);
            EXPECT_FALSE(vlDialog());
            for (int32_t i = 0; i < MaxVictoryLocations; ++i)
                EXPECT_EQ(vl(i).xDeploy, i);
            break;
        case Team: {
            WindowTeamDeployEdit& dialog = WindowTeamDeployEdit::instance();
            EXPECT_EQ(dialog.EditFieldDeployX.text(), "2");
            EXPECT_EQ(dialog.EditFieldDeployY.text(), "4");
            EXPECT_TRUE(cancel(dialog, dialog.PushButtonCancel, teamDialog));
            break;
        }
        case Zones:
            toCell(8, 4);
            ASSERT_TRUE(cursorOn(8, 4));
            EXPECT_EQ(mesh.Mesh(8, 4), 0) << "a hover after the release paints nothing";
            break;
        }
    }
}

} // namespace
