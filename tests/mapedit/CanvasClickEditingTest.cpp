/*
 * Tests the map canvas's mouse handling in the main window's edit modes. Each edit mode has its
 * own result: victory location mode places or opens a slot in WindowVLEdit, team mode opens
 * WindowTeamDeployEdit for the selected team at the clicked cell, and deployment mode paints the
 * popup's zone into the shown side's mesh. Fixture helpers turn a cell into the canvas pixel at
 * its middle and send press, drag and release there. Further tests cover what Cancel and the close
 * box give back, presses that start beside the map, the refusal when all slots are used, beeps for
 * unusable teams, and pending list reorders written back by canvas events.
 */
#include "basedata/TeamClass.h"
#include "mapedit/MapEditTest.h"
#include "mapedit/WindowTeamDeployEdit.h"
#include "mapedit/WindowVLEdit.h"
#include "support/GuiDriver.h"

namespace {

// Must match the message word for word; it is expected when every location slot is in use.
const std::string TooMany = "It is not possible to have more than 10 victory locations defined. "
                            "You must delete an existing VL prior to add a new one.";

// Fixture that sends mouse events to the shown side's canvas, aimed at cell middles.
class CanvasClickEditingTest : public MapEditTest {
  protected:
    // Uses the shown tab's canvas, so events reach the side the user sees.
    Canvas& canvas() { return w().CanvasOVM[static_cast<size_t>(w().TabPanelOVM.value())]; }
    // The middle of a cell in canvas pixels.
    int32_t cx(int32_t column) {
        // Adds half a square to the cell's left edge to stay clear of grid lines. For example,
        // square size 18 and column 5 give myOVMLeft + 99.
        return w().myOVMLeft + column * w().mySquareSize + w().mySquareSize / 2;
    }
    int32_t cy(int32_t row) { return w().myOVMTop + row * w().mySquareSize + w().mySquareSize / 2; }
    void press(int32_t column, int32_t row) { Gui::mouseDown(canvas(), cx(column), cy(row)); }
    // The last argument marks the button as held, making this a drag rather than a plain move.
    void drag(int32_t column, int32_t row) { Gui::mouseMove(canvas(), cx(column), cy(row), true); }
    void release(int32_t column, int32_t row) { Gui::mouseUp(canvas(), cx(column), cy(row)); }
    void clickCell(int32_t column, int32_t row) {
        press(column, row);
        release(column, row);
    }
    static bool vlDialogShown() {
        return WindowVLEdit::exists() && WindowVLEdit::instance().visible();
    }
    static bool teamDialogShown() {
        return WindowTeamDeployEdit::exists() && WindowTeamDeployEdit::instance().visible();
    }
    // Slot i goes to column i, row 10. The refusal test then checks each slot's x to show that
    // none moved.
    void fillAllLocations() {
        for (int32_t i = 0; i < MaxVictoryLocations; ++i)
            placeVL(i, "VL" + std::to_string(i), i, 10, 10);
    }
};

// In location mode a click on a free cell moves the cursor and places slot 0 there with value 0.
// Saving the dialog then gives it a name and value 10, and adds its row to the list.
TEST_F(CanvasClickEditingTest, ClickOnAFreeCellPlacesALocationThatSetMakesReal) {
    battleOn(20, 20);
    w().RadioButtonEditModeVL.setValue(true);
    clickCell(5, 6);
    EXPECT_EQ(w().myXDeploy, 5);
    EXPECT_EQ(w().myYDeploy, 6);
    EXPECT_EQ(vl(0).xDeploy, 5);
    EXPECT_EQ(vl(0).yDeploy, 6);
    EXPECT_EQ(vl(0).Value, 0);
    ASSERT_TRUE(vlDialogShown());
    WindowVLEdit& dialog = WindowVLEdit::instance();
    EXPECT_EQ(dialog.myIndex, 0);
    EXPECT_EQ(dialog.EditFieldName.text(), "None");
    EXPECT_FALSE(dialog.CheckBoxBlowable.value());
    dialog.EditFieldName.setText("Crossroads");
    Gui::clickButton(dialog.PushButtonSave);
    EXPECT_FALSE(vlDialogShown());
    EXPECT_EQ(vl(0).Name, "Crossroads");
    EXPECT_EQ(vl(0).Value, 10);
    ASSERT_EQ(w().ListBoxVL.rowCount(), 1);
    EXPECT_EQ(w().ListBoxVL.cell(0, 2), "5");
}

TEST_F(CanvasClickEditingTest, ClickOnALocationOpensItUnchangedPreferringOneInUse) {
    BattleClass& b = battleOn(20, 20);
    // Set before the dialogs open. The cases expect Bridge's box checked and Corner's not.
    b.BridgeBlowTime = 300;
    w().RadioButtonEditModeVL.setValue(true);
    placeVL(0, "Bridge", 8, 8, 40);
    placeVL(3, "Corner", 0, 0, 20);
    struct Case {
        int32_t column, row, slot;
        std::string name;
        int32_t valueRow;
        bool blowable;
    };
    // Each case gives the cell, the slot expected, the name, the value popup row (40 shows as row
    // 2, 20 as row 1) and the blowable box.
    const Case cases[] = {{8, 8, 0, "Bridge", 2, true}, {0, 0, 3, "Corner", 1, false}};
    for (const Case& c : cases) {
        clickCell(c.column, c.row);
        ASSERT_TRUE(vlDialogShown());
        WindowVLEdit& dialog = WindowVLEdit::instance();
        EXPECT_EQ(dialog.myIndex, c.slot);
        EXPECT_EQ(dialog.myGiveBackPointer, b.VictoryLocation[static_cast<size_t>(c.slot)]);
        EXPECT_EQ(dialog.EditFieldName.text(), c.name);
        EXPECT_EQ(dialog.PopupMenuValue.listIndex(), c.valueRow);
        EXPECT_EQ(dialog.CheckBoxBlowable.value(), c.blowable);
        Gui::clickButton(dialog.PushButtonCancel);
    }
    // Cancel leaves both slots as placed and keeps slot 1 free.
    EXPECT_EQ(vl(0).Name, "Bridge");
    EXPECT_EQ(vl(3).xDeploy, 0);
    EXPECT_EQ(vl(1).Value, 0);
    EXPECT_EQ(w().GetFirstFreeVL(), 1);
}

// Cancel and the close box take back the cell that their own click gave a free slot, and
// nothing else: a slot not in use that a file put at a cell of its own keeps that cell.
TEST_F(CanvasClickEditingTest, CancelOrCloseBoxGivesBackOnlyTheSlotItsClickPlaced) {
    battleOn(20, 20);
    w().RadioButtonEditModeVL.setValue(true);
    placeVL(0, "Ford", 7, 9, 0);
    struct Case {
        const char* what;
        int32_t column, row, slot;
        int32_t xAfter, yAfter;
        std::string nameAfter;
    };
    const Case cases[] = {
        {"a free slot placed by the click", 3, 4, 1, 0, 0, "None"},
        {"a slot not in use, read at the clicked cell", 7, 9, 0, 7, 9, "Ford"},
    };
    for (const Case& c : cases) {
        for (bool closeBox : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (closeBox ? ", close box" : ", Cancel"));
            clickCell(c.column, c.row);
            ASSERT_TRUE(vlDialogShown());
            WindowVLEdit& dialog = WindowVLEdit::instance();
            EXPECT_EQ(dialog.myIndex, c.slot);
            EXPECT_EQ(vl(c.slot).xDeploy, c.column);
            EXPECT_EQ(vl(c.slot).yDeploy, c.row);
            // The typed name must never reach the slot, whichever way the dialog is closed.
            Gui::typeText(dialog.EditFieldName, "Never");
            if (closeBox)
                Gui::closeBox(dialog);
            else
                Gui::clickButton(dialog.PushButtonCancel);
            EXPECT_FALSE(vlDialogShown());
            EXPECT_EQ(vl(c.slot).Name, c.nameAfter);
            EXPECT_EQ(vl(c.slot).Value, 0);
            // Slot 1 returns to 0, 0, while Ford keeps 7, 9, and slot 1 is again the first free
            // one.
            EXPECT_EQ(vl(c.slot).xDeploy, c.xAfter);
            EXPECT_EQ(vl(c.slot).yDeploy, c.yAfter);
            EXPECT_EQ(vl(0).xDeploy, 7);
            EXPECT_EQ(vl(0).yDeploy, 9);
            EXPECT_EQ(w().GetFirstFreeVL(), 1);
        }
    }
}

// A press beside the map dragged onto it acts at the first cell the drag reaches; a press on a
// cell acts there. A dialog or message shown then is modal and ends the press, so the cells
// dragged over next show nothing again.
TEST_F(CanvasClickEditingTest, PressBesideTheMapDraggedOntoItActsAtTheFirstCellOnce) {
    BattleClass& b = battleOn(20, 20);
    // Slot 2 of side 0 gets class 5 and a short name, so team mode has a usable selected team.
    b.BattleTeams[0][2]->TeamClassID = 5;
    a().gTeams[5]->ShortName = "Rifles";
    w().myTeamSide = 0;
    w().myTeamNumber = 2;
    struct Case {
        const char* what;
        RadioButton& mode;
        bool full;
    };
    const Case cases[] = {{"a location placed", w().RadioButtonEditModeVL, false},
                          {"the eleventh location refused", w().RadioButtonEditModeVL, true},
                          {"a team placed", w().RadioButtonTeamDeployment, false}};
    for (const Case& c : cases) {
        for (bool beside : {true, false}) {
            SCOPED_TRACE(std::string(c.what) +
                         (beside ? ", pressed beside the map" : ", on a cell"));
            // The full case fills every slot after the previous case cancelled its dialog, so all
            // slots are used when it presses.
            c.mode.setValue(true);
            if (c.full)
                fillAllLocations();
            if (beside) {
                // Two pixels left of the map is no cell: the cursor goes to -1 and nothing opens
                // until the drag reaches cell 2, 4.
                Gui::mouseDown(canvas(), w().myOVMLeft - 2, cy(4));
                EXPECT_EQ(w().myXDeploy, -1);
                EXPECT_FALSE(vlDialogShown() || teamDialogShown());
                drag(2, 4);
            } else {
                press(2, 4);
            }
            // These drags follow the modal dialog or message, which ended the press, so they act
            // no more.
            drag(3, 4);
            drag(5, 4);
            release(5, 4);
            if (c.full) {
                EXPECT_EQ(messages(), std::vector<std::string>{TooMany});
                EXPECT_FALSE(vlDialogShown());
                for (int32_t i = 0; i < MaxVictoryLocations; ++i)
                    EXPECT_EQ(vl(i).xDeploy, i);
            } else if (&c.mode == &w().RadioButtonEditModeVL) {
                ASSERT_TRUE(vlDialogShown());
                EXPECT_EQ(WindowVLEdit::instance().myIndex, 0);
                EXPECT_EQ(vl(0).xDeploy, 2);
                EXPECT_EQ(vl(0).yDeploy, 4);
                // Slot 1 untouched shows that the later drag cells placed nothing.
                EXPECT_EQ(vl(1).xDeploy, 0) << "no second slot placed";
                Gui::clickButton(WindowVLEdit::instance().PushButtonCancel);
            } else {
                ASSERT_TRUE(teamDialogShown());
                WindowTeamDeployEdit& dialog = WindowTeamDeployEdit::instance();
                // The team dialog gets the first cell reached, 2, 4, not the release cell 5, 4.
                EXPECT_EQ(dialog.EditFieldDeployX.text(), "2");
                EXPECT_EQ(dialog.EditFieldDeployY.text(), "4");
                Gui::clickButton(dialog.PushButtonCancel);
            }
        }
    }
}

TEST_F(CanvasClickEditingTest, DragPaintsZonesWithThePopupValueOnTheDraggedSidesMesh) {
    // 161 by 100 cells give square size 3, small enough for one drag to cross the whole row.
    BattleClass& b = battleOn(161, 100);
    ASSERT_EQ(w().mySquareSize, 3);
    w().RadioButtonEditModeDeployment.setValue(true);
    struct Case {
        int32_t side, zone;
    };
    // Each side paints a different zone, so a side's mesh can be told from the other's.
    for (const Case& c : {Case{0, 2}, Case{1, 3}}) {
        Gui::selectTab(w().TabPanelOVM, c.side);
        w().PopupMenuEditDeployment.setListIndex(c.zone);
        // A press on the margin left of the map, then a drag into the map and along a row.
        Gui::mouseDown(canvas(), w().myOVMLeft - 2, cy(4));
        drag(0, 4);
        drag(1, 4);
        drag(3, 4);
        drag(159, 4);
        drag(160, 4);
        release(160, 4);
        const DeploymentMeshClass& mesh = *b.BattleDeploy[static_cast<size_t>(c.side)];
        EXPECT_EQ(mesh.Mesh(0, 4), c.zone);
        EXPECT_EQ(mesh.Mesh(1, 4), c.zone);
        // Cell 2 got no mouse event of its own, since the drag jumped from 1 to 3, so it stays 0.
        EXPECT_EQ(mesh.Mesh(2, 4), 0); // passed over between two drag events
        EXPECT_EQ(mesh.Mesh(3, 4), c.zone);
        EXPECT_EQ(mesh.Mesh(159, 4), c.zone);
        // The test expects the last column, where the drag ended, to be left unpainted.
        EXPECT_EQ(mesh.Mesh(160, 4), 0);
        // Painting side 1 leaves side 0's cell 1, 4 at the 2 painted earlier. Side 1's cell is
        // still 0 when side 0 is painted.
        EXPECT_EQ(b.BattleDeploy[static_cast<size_t>(1 - c.side)]->Mesh(1, 4), c.side == 0 ? 0 : 2);
    }
}

TEST_F(CanvasClickEditingTest, PressOffTheGridEditsNothingAndKeepsTheDrawing) {
    BattleClass& b = battleOn(20, 20);
    w().RadioButtonEditModeDeployment.setValue(true);
    w().PopupMenuEditDeployment.setListIndex(1);
    // Redraw first, then mark the canvas corner, so any later redraw would show by overwriting the
    // marker.
    w().CanvasOVMRePaint(0, -1, -1, true);
    Graphics& g = canvas().graphics();
    g.setForeColor(rgb(1, 2, 3));
    g.fillRect(0, 0, 3, 3);
    // Offset 18 from the map's left edge falls on a grid line. Like the press at 3, 3 beside the
    // map, it is handled but edits and redraws nothing.
    ASSERT_TRUE(canvas().MouseDown(w().myOVMLeft + 18, w().myOVMTop + 5));
    ASSERT_TRUE(canvas().MouseDown(3, 3));
    EXPECT_EQ(w().myXDeploy, -1);
    EXPECT_EQ(g.pixel(1, 1), rgb(1, 2, 3));
    for (int32_t x = 0; x < 20; ++x)
        EXPECT_EQ(b.BattleDeploy[0]->Mesh(x, 0), 0);

    // Without a battle, a press on a real cell is still handled but does not move the cursor.
    w().myBattle = nullptr;
    EXPECT_TRUE(canvas().MouseDown(cx(1), cy(1)));
    EXPECT_EQ(w().myXDeploy, -1);
}

TEST_F(CanvasClickEditingTest, TeamModeOpensTheSelectedTeamWithTheClickedCell) {
    BattleClass& b = battleOn(20, 20);
    w().RadioButtonTeamDeployment.setValue(true);
    FighterClass& team = *b.BattleTeams[0][2];
    team.TeamClassID = 5;
    team.DeployX = 3;
    team.DeployY = 4;
    team.DeployDirection = 2;
    a().gTeams[5]->ShortName = "Rifles";
    w().myTeamSide = 0;
    w().myTeamNumber = 2;
    // Showing side 1's tab does not matter: the dialog opens for myTeamSide's team, slot 2 of side
    // 0.
    Gui::selectTab(w().TabPanelOVM, 1);
    clickCell(12, 7);
    ASSERT_TRUE(teamDialogShown());
    WindowTeamDeployEdit& dialog = WindowTeamDeployEdit::instance();
    EXPECT_EQ(dialog.myGiveBackPointer, b.BattleTeams[0][2]);
    EXPECT_EQ(dialog.StaticTextTeam.text(), "Team: Rifles");
    // The dialog starts from the clicked cell, not the team's stored 3, 4, while the direction
    // comes from the team.
    EXPECT_EQ(dialog.EditFieldDeployX.text(), "12");
    EXPECT_EQ(dialog.EditFieldDeployY.text(), "7");
    EXPECT_TRUE(dialog.RadioButtonDirection[2].value());
    Gui::clickButton(dialog.PushButtonCancel);
    EXPECT_EQ(team.DeployX, 3);
}

TEST_F(CanvasClickEditingTest, TeamModeWithoutAUsableTeamOpensNothing) {
    BattleClass& b = battleOn(20, 20);
    w().RadioButtonTeamDeployment.setValue(true);
    b.BattleTeams[1][14]->TeamClassID = 7;
    b.BattleTeams[1][15]->TeamClassID = 7;
    struct Case {
        int32_t side, slot, teamId, beeps;
    };
    // No dialog opens in any case. Only slot 14 with a class id of -1, MaxTeams or a very large
    // number beeps.
    const Case cases[] = {
        {-1, -1, 7, 0}, // none picked since the window opened
        {1, 15, 7, 0},  // beyond the slots the main window edits
        {2, 0, 7, 0},   {1, 14, -1, 1}, {1, 14, MaxTeams, 1}, {1, 14, 2000000, 1},
    };
    for (const Case& c : cases) {
        w().myTeamSide = c.side;
        w().myTeamNumber = c.slot;
        // Only slot 14's class id varies; slot 15 keeps class 7.
        if (c.slot == 14)
            b.BattleTeams[1][14]->TeamClassID = c.teamId;
        scripted().beeps = 0;
        clickCell(2, 2);
        EXPECT_FALSE(teamDialogShown()) << c.side << "," << c.slot << "," << c.teamId;
        EXPECT_EQ(scripted().beeps, c.beeps) << c.side << "," << c.slot << "," << c.teamId;
    }
    // A press dragged across cells is told once, and the next press is told again.
    scripted().beeps = 0;
    press(2, 2);
    drag(3, 2);
    drag(4, 3);
    release(4, 3);
    // One press dragged across three cells beeps once, and a new press beeps again.
    EXPECT_EQ(scripted().beeps, 1);
    clickCell(5, 5);
    EXPECT_EQ(scripted().beeps, 2);
}

TEST_F(CanvasClickEditingTest, PendingReorderIsWrittenBackByTheNextActionOrRedraw) {
    battleOn(20, 20);
    placeVL(0, "A", 1, 1, 10);
    // The list holds only row B, so a write-back puts B into slot 0 in place of A.
    w().ListBoxVL.addRow(std::vector<std::string>{"B", "20", "2", "2"});
    w().myReorderVL = true;
    // A press off the map neither acts nor redraws.
    Gui::mouseDown(canvas(), 1, 1);
    EXPECT_TRUE(w().myReorderVL);
    Gui::mouseUp(canvas(), 1, 1);
    // The action writes back first, even off the map or without a battle.
    w().myXDeploy = -1;
    // Called directly with the cursor at -1, it writes back even though it does nothing else.
    w().CanvasOVMMouseDownAction(0, 0, 0);
    EXPECT_FALSE(w().myReorderVL);
    EXPECT_EQ(vl(0).Name, "B");
    EXPECT_EQ(vl(0).Value, 20);

    w().ListBoxVL.setCell(0, 0, "C");
    w().myReorderVL = true;
    // A move with no button held also writes the pending order back.
    Gui::mouseMove(canvas(), 1, 1, false);
    EXPECT_FALSE(w().myReorderVL);
    EXPECT_EQ(vl(0).Name, "C");
}

// With no edit mode chosen, a click still moves the cursor but opens no dialog and paints no zone.
TEST_F(CanvasClickEditingTest, NoModeChosenDoesNothing) {
    BattleClass& b = battleOn(20, 20);
    w().RadioButtonEditModeVL.setValue(false);
    clickCell(3, 3);
    EXPECT_FALSE(vlDialogShown());
    EXPECT_FALSE(teamDialogShown());
    EXPECT_EQ(b.BattleDeploy[0]->Mesh(3, 3), 0);
    EXPECT_EQ(w().myXDeploy, 3);
}

} // namespace
