/*
 * Tests how the main window answers clicks, double-clicks and presses on its team lists, side
 * labels and nation buttons. Each test builds a battle through the fixture, fills one side's lists
 * with InitListBoxTeams, then drives the controls through the Gui driver. It then checks the
 * window's cursor and selection fields, the beep counter, canvas pixels, or which dialog is shown.
 * When teams are placed after the lists were built, the double-click test calls InitListBoxTeams
 * again.
 */
#include "core/WindowHelp.h"
#include "mapedit/WindowTeamDeployEdit.h"
#include "platform/Graphics.h"
#include "requisitionwindow/WindowRequisition.h"
#include "support/GuiDriver.h"
#include "support/MainWindowTest.h"

namespace {

// Fixture whose helper fills side 1 with three teams so that one side's infantry and support lists
// both have rows to click.
class TeamListEventsTest : public MainWindowTest {
  protected:
    // Side 1: infantry in slots 0 (not fixed), 2 (fixed at 5, -1); support in slot 1 (at 0, 0).
    BattleClass& battleWithTeams() {
        // Class ids 3 and 7 decide which list a placed team lands in: the infantry type goes to
        // ListBoxInfTeams and the support type to ListBoxSupTeams.
        defineTeam(3, ReqTypeInfantry, "Rifle");
        defineTeam(7, ReqTypeSupport, "Mortar");
        BattleClass& b = holdNewBattle();
        putTeam(b, 1, 0, 3);
        putTeam(b, 1, 1, 7);
        putTeam(b, 1, 2, 3);
        // Slot 1 gets a full position of 0, 0. Slot 2 gets only an x of 5, and its y stays as
        // putTeam left it.
        b.BattleTeams[1][1]->DeployX = 0;
        b.BattleTeams[1][1]->DeployY = 0;
        b.BattleTeams[1][2]->DeployX = 5;
        // Built after every slot is placed. Infantry rows follow slot order, so row 0 is slot 0
        // and row 1 is slot 2.
        window().InitListBoxTeams(1);
        return b;
    }
    // The scripted counter only grows, so tests compare it before and after an action.
    int beeps() { return scripted().beeps; }
};

TEST_F(TeamListEventsTest, ClickSelectsTheTeamAndMovesTheCursorToAFixedPosition) {
    struct Case {
        const char* what;
        bool support;
        int32_t row, slot, active, beeps, cursorX, cursorY;
    };
    // Only the support team at 0, 0 moves the cursor and beeps once. The infantry team at 5, -1
    // leaves the cursor at 9, 9 just like the team without a position. myActiveListbox becomes 11
    // for the infantry list and 21 for the support list.
    const Case cases[] = {
        {"team without a position", false, 0, 0, 11, 0, 9, 9},
        {"team at 0, 0", true, 0, 1, 21, 1, 0, 0},
        {"team at 5, -1", false, 1, 2, 11, 0, 9, 9},
    };
    battleWithTeams();
    WindowRozuruRidiv& w = window();
    for (const Case& c : cases) {
        // Reset before each case, so that a value left by the previous click cannot make a check
        // pass.
        w.myXDeploy = 9;
        w.myYDeploy = 9;
        w.myTeamSide = -1;
        const int before = beeps();
        Gui::clickCell(c.support ? w.ListBoxSupTeams[1] : w.ListBoxInfTeams[1], c.row, 0);
        EXPECT_EQ(w.myTeamSide, 1) << c.what;
        EXPECT_EQ(w.myTeamNumber, c.slot) << c.what;
        EXPECT_EQ(w.myActiveListbox, c.active) << c.what;
        EXPECT_EQ(beeps() - before, c.beeps) << c.what;
        EXPECT_EQ(w.myXDeploy, c.cursorX) << c.what;
        EXPECT_EQ(w.myYDeploy, c.cursorY) << c.what;
        EXPECT_EQ((c.support ? w.ListBoxSupTeams[1] : w.ListBoxInfTeams[1]).listIndex(), c.row)
            << "the list still selects the row: " << c.what;
    }
    // Clicking a side 1 list does not switch the map tab away from side 0.
    EXPECT_EQ(w.TabPanelOVM.value(), 0);
}

// With a 20 x 20 deploy map and the support team moved to 2, 3, a click on its row redraws the
// shown canvas with the cursor on that cell.
TEST_F(TeamListEventsTest, ClickOnAFixedTeamRedrawsTheShownMapWithTheCursorThere) {
    BattleClass& b = battleWithTeams();
    b.AssociatedMap = std::make_shared<MapClass>();
    b.AssociatedMap->WidthDeploy = 20;
    b.AssociatedMap->HeightDeploy = 20;
    b.BattleTeams[1][1]->DeployX = 2;
    b.BattleTeams[1][1]->DeployY = 3;
    WindowRozuruRidiv& w = window();
    // Sets mySquareSize from the map's size; the pixel check below depends on it.
    w.InitWindowToBattle();
    ASSERT_GT(w.mySquareSize, 0);
    Gui::clickCell(w.ListBoxSupTeams[1], 0, 0);
    ASSERT_EQ(w.myXDeploy, 2);
    const int32_t s = w.mySquareSize;
    // One pixel right of and below the cell's top-left grid corner lies inside the cursor frame,
    // not on the grid line. The alpha byte is masked off before comparing.
    EXPECT_EQ(w.CanvasOVM[0].graphics().pixel(w.myOVMLeft + 2 * s + 1, w.myOVMTop + 3 * s + 1) &
                  0xFFFFFF,
              rgb(0xF6, 0xF2, 0x17));
    EXPECT_EQ(w.TabPanelOVM.value(), 0);
}

TEST_F(TeamListEventsTest, DoubleClickOpensThePositionDialogOnlyForAnEditedSlot) {
    BattleClass& b = battleWithTeams();
    // Slot 20 becomes infantry row 2, after slots 0 and 2, once the lists are rebuilt below.
    putTeam(b, 1, 20, 3);
    WindowRozuruRidiv& w = window();
    w.InitListBoxTeams(1);
    ListBox& inf = w.ListBoxInfTeams[1];
    auto dialogShown = [] {
        return WindowTeamDeployEdit::exists() && WindowTeamDeployEdit::instance().visible();
    };

    ASSERT_EQ(inf.listIndex(), -1);
    inf.DoubleClick(); // no row selected: no slot to open
    EXPECT_FALSE(dialogShown());
    // A row exists for slot 20, yet no dialog opens, because the slot lies outside those the
    // dialog is opened for.
    Gui::doubleClickCell(inf, 2, 0); // slot 20
    EXPECT_FALSE(dialogShown());
    BattlePtr kept = w.myBattle;
    // A valid row but no battle also opens nothing; the battle is kept so it can be restored
    // afterwards.
    w.myBattle.reset();
    Gui::doubleClickCell(inf, 1, 0);
    EXPECT_FALSE(dialogShown());

    w.myBattle = kept;
    Gui::doubleClickCell(inf, 1, 0); // slot 2
    ASSERT_TRUE(dialogShown());
    // The dialog holds the same team object as battle slot 2, so edits made there reach the
    // battle.
    EXPECT_EQ(WindowTeamDeployEdit::instance().myGiveBackPointer, b.BattleTeams[1][2]);
}

// Each cell is first filled with a marker colour, so a painter that draws nothing fails the check.
// Both corners are checked to prove the whole cell is covered.
TEST_F(TeamListEventsTest, RowBackgroundsAlternateAndTheSelectedRowIsBlue) {
    defineTeam(3, ReqTypeInfantry, "Rifle");
    BattleClass& b = holdNewBattle();
    for (int32_t slot = 0; slot < 5; ++slot)
        putTeam(b, 0, slot, 3);
    WindowRozuruRidiv& w = window();
    w.InitListBoxTeams(0);
    // Row 3 is odd, so blue wins over both alternating colours: even rows are light grey and odd
    // rows are white.
    w.ListBoxInfTeams[0].setListIndex(3);
    const std::pair<int32_t, Color> rows[] = {{0, rgb(0xF0, 0xF0, 0xF0)},
                                              {1, rgb(0xFF, 0xFF, 0xFF)},
                                              {3, rgb(0x4D, 0x66, 0xF0)},
                                              {4, rgb(0xF0, 0xF0, 0xF0)}};
    for (auto [row, colour] : rows) {
        Picture cell(30, 12);
        cell.graphics().setForeColor(rgb(1, 2, 3));
        cell.graphics().fillRect(0, 0, 30, 12);
        EXPECT_TRUE(w.ListBoxInfTeams_CellBackgroundPaint(0, cell.graphics(), row, 4));
        EXPECT_EQ(cell.pixel(0, 0) & 0xFFFFFF, colour) << row;
        EXPECT_EQ(cell.pixel(29, 11) & 0xFFFFFF, colour) << row;
    }
    Picture below(30, 12);
    below.graphics().setForeColor(rgb(1, 2, 3));
    below.graphics().fillRect(0, 0, 30, 12);
    // Side 0 has no support teams. Painting row 0 there still returns true but leaves the marker
    // untouched.
    EXPECT_TRUE(w.ListBoxSupTeams_CellBackgroundPaint(0, below.graphics(), 0, 0));
    EXPECT_EQ(below.pixel(5, 5) & 0xFFFFFF, rgb(1, 2, 3));
}

// A left press on either side's label or nation button creates the battle from scratch, named from
// the battle name field. It then opens the requisition window on that side's tab, with the new
// battle as the one to return to.
TEST_F(TeamListEventsTest, PlainPressOnASideOpensItsForcesWithTheFormCopiedIn) {
    struct Case {
        const char* what;
        std::function<Control&(WindowRozuruRidiv&)> control;
        int32_t side;
    };
    const Case cases[] = {
        {"Blue label", [](WindowRozuruRidiv& w) -> Control& { return w.StaticTextAlliedTeams; }, 0},
        {"Red label", [](WindowRozuruRidiv& w) -> Control& { return w.StaticTextAxisTeams; }, 1},
        {"Red button", [](WindowRozuruRidiv& w) -> Control& { return w.CanvasNationButton[1]; }, 1},
        {"Blue button", [](WindowRozuruRidiv& w) -> Control& { return w.CanvasNationButton[0]; },
         0},
    };
    for (const Case& c : cases) {
        WindowRozuruRidiv& w = window();
        // Cleared each case, so the check below proves that the press itself made the battle.
        w.myBattle.reset();
        w.EditFieldBatName.setText(c.what);
        Gui::click(c.control(w), 3, 3);
        ASSERT_TRUE(w.myBattle) << c.what;
        EXPECT_EQ(w.myBattle->Name, c.what);
        ASSERT_TRUE(WindowRequisition::exists()) << c.what;
        EXPECT_TRUE(WindowRequisition::instance().visible()) << c.what;
        EXPECT_EQ(WindowRequisition::instance().TabPanelForces.value(), c.side) << c.what;
        EXPECT_EQ(WindowRequisition::instance().myReturnBattle, w.myBattle) << c.what;
        // Closed so the next case checks a window shown by its own press.
        WindowRequisition::instance().close();
    }
}

TEST_F(TeamListEventsTest, ContextualPressOnASideOpensTheTeamsHelpOnly) {
    WindowRozuruRidiv& w = window();
    // A right press opens help on tab 4 and creates no battle and no requisition window.
    Gui::click(w.StaticTextAxisTeams, 3, 3, Gui::Button::Right);
    EXPECT_EQ(w.myBattle, nullptr);
    EXPECT_FALSE(WindowRequisition::exists() && WindowRequisition::instance().visible());
    ASSERT_TRUE(WindowHelp::exists());
    EXPECT_EQ(WindowHelp::instance().TabPanelHelp.value(), 4);
    // Reset to 0 so the next press visibly sets tab 4 again.
    WindowHelp::instance().TabPanelHelp.setValue(0);
    // A left press with the driver's extra flag set acts like the right press: help on tab 4,
    // still no battle.
    Gui::click(w.CanvasNationButton[0], 3, 3, Gui::Button::Left, true);
    EXPECT_EQ(WindowHelp::instance().TabPanelHelp.value(), 4);
    EXPECT_EQ(w.myBattle, nullptr);
}

} // namespace
