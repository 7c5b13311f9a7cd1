/*
 * Tests the modal dialog that fixes a team's deploy cell, facing and map binding. SetUp builds a
 * 20x20 battle on map 412 and names team class 9 "Sappers". team() writes a record, open() shows
 * the dialog and fills it from that record, and the tests drive its buttons through the GUI
 * driver. Each test then checks the record's four deploy fields, the fields Set must leave alone,
 * and the main window's team lists. ticked() turns the nine direction buttons back into one index,
 * so the state the dialog shows can be compared with the record.
 */
#include "mapedit/WindowTeamDeployEdit.h"
#include "basedata/TeamClass.h"
#include "core/WindowHelp.h"
#include "mapedit/MapEditTest.h"
#include "support/GuiDriver.h"

namespace {

// Both the battle's CC2Map and the map handed to the dialog. Only a record whose DeployMapFixing
// equals it ticks the map box; 100 does not.
constexpr int32_t MapNumber = 412;

class WindowTeamDeployEditTest : public MapEditTest {
  protected:
    void SetUp() override {
        MapEditTest::SetUp();
        BattleClass& b = battleOn(20, 20);
        b.CC2Map = MapNumber;
        // team() gives each record class 9, so the label reads "Team: Sappers" whenever the class
        // number is in range.
        a().gTeams[9]->ShortName = "Sappers";
    }
    // Reuses the battle's existing team at that side and slot. Class, skill and comment are set
    // too, so a test can check that Set leaves them as they were.
    FighterPtr team(int32_t side, int32_t slot, int32_t x, int32_t y, int32_t direction,
                    int32_t mapFixing) {
        FighterPtr t =
            w().myBattle->BattleTeams[static_cast<size_t>(side)][static_cast<size_t>(slot)];
        t->TeamClassID = 9;
        t->Skill = 6;
        t->CommentText = "// note";
        t->DeployX = x;
        t->DeployY = y;
        t->DeployDirection = direction;
        t->DeployMapFixing = mapFixing;
        return t;
    }
    // A proposed cell of (-1,-1) means none, and the fields then show the record's own
    // coordinates.
    WindowTeamDeployEdit& open(const FighterPtr& t, int32_t x = -1, int32_t y = -1) {
        WindowTeamDeployEdit& d = WindowTeamDeployEdit::instance();
        d.show();
        d.InitWithFighterTeam(t, x, y, MapNumber);
        return d;
    }
    // Returns 0 to 7 for a facing and 8 for "not fixed". It returns -1 when no button is on, as in
    // a dialog never filled or a record whose direction matches no button.
    static int32_t ticked(WindowTeamDeployEdit& d) {
        for (int32_t i = 0; i < 9; ++i)
            if (d.RadioButtonDirection[static_cast<size_t>(i)].value())
                return i;
        return -1;
    }
};

// Reads the instance before any fill, so it also pins the empty state: hidden and no button on.
TEST_F(WindowTeamDeployEditTest, FormAsLaidOut) {
    WindowTeamDeployEdit& d = WindowTeamDeployEdit::instance();
    EXPECT_EQ(d.title(), "Deploying a team to a fixed position");
    EXPECT_EQ(d.width(), 383);
    EXPECT_EQ(d.height(), 392);
    EXPECT_EQ(d.frame(), WindowFrame::MovableModal);
    Gui::FrameBoxes boxes = Gui::frameBoxes(d);
    EXPECT_TRUE(boxes.close && boxes.minimise && boxes.maximise && boxes.resizable);
    EXPECT_FALSE(d.visible());
    EXPECT_EQ(d.StaticTextTeam.text(), "Team:");
    EXPECT_EQ(d.RadioButtonDirection[3].caption(), "bottom-right");
    EXPECT_EQ(d.RadioButtonDirection[8].caption(), "not fixed");
    EXPECT_EQ(d.RadioButtonDirection[8].left(), 10);
    EXPECT_EQ(d.PushButtonDelete.caption(), "Remove Position-Fixing");
    EXPECT_TRUE(d.PushButtonSave.isDefault());
    EXPECT_EQ(d.StaticText1.text(), "(possible for AlOOB / AxOOB files only!)");
    EXPECT_EQ(ticked(d), -1);
    EXPECT_TRUE(Gui::tabMovesFocus(d.EditFieldDeployX, d.EditFieldDeployY));
}

TEST_F(WindowTeamDeployEditTest, FillsFromTheRecordOrTheProposedCell) {
    struct Case {
        int32_t x, y, direction, mapFixing; // the record
        int32_t proposedX, proposedY;
        std::string shownX, shownY;
        int32_t tickedButton;
        bool mapBox;
    };
    // Traced: a record x of -1 shows "" but -7 shows "-7". Directions -1 and -3 tick "not fixed"
    // (8), 9 ticks nothing, and 0 to 7 tick their own button. A proposed (12,7) or (0,0) replaces
    // the record's cell in the fields.
    const Case cases[] = {
        {-1, -1, -1, -1, -1, -1, "", "", 8, false}, {3, 4, 2, MapNumber, 12, 7, "12", "7", 2, true},
        {-1, 5, 0, 100, -1, -1, "", "5", 0, false}, {-7, 3, 9, -1, -1, -1, "-7", "3", -1, false},
        {1, 1, -3, -1, -1, -1, "1", "1", 8, false}, {1, 1, 7, -1, 0, 0, "0", "0", 7, false},
    };
    for (const Case& c : cases) {
        WindowTeamDeployEdit& d =
            open(team(0, 1, c.x, c.y, c.direction, c.mapFixing), c.proposedX, c.proposedY);
        EXPECT_EQ(d.StaticTextTeam.text(), "Team: Sappers");
        EXPECT_EQ(d.EditFieldDeployX.text(), c.shownX) << c.x;
        EXPECT_EQ(d.EditFieldDeployY.text(), c.shownY) << c.y;
        EXPECT_EQ(ticked(d), c.tickedButton) << c.direction;
        EXPECT_EQ(d.CheckBoxMap.value(), c.mapBox) << c.mapFixing;
        // Cancel closes the dialog, so the next case fills it afresh.
        Gui::clickButton(d.PushButtonCancel);
    }
}

TEST_F(WindowTeamDeployEditTest, SetStoresTheControlsAndRefillsBothLists) {
    struct Case {
        int32_t direction, mapFixing; // the record
        std::string typedX, typedY;
        int32_t tick;   // -1: leave the buttons as filled
        int32_t mapBox; // -1: leave the box as filled
        int32_t x, y, storedDirection, storedMap;
    };
    // Traced: "abc" and "" store 0, "2.7" stores 2, and "300" is kept as is. Buttons left alone
    // store the record's direction back, even 9 with no button on. Ticking "not fixed" stores -1
    // for both direction and map, whatever the box shows. Ticking 5 with the box on replaces map
    // 100 with MapNumber.
    const Case cases[] = {
        {-1, -1, "", "", -1, -1, 0, 0, -1, -1},
        {9, -1, "4", "5", -1, -1, 4, 5, 9, -1},
        {-3, -1, "abc", "-4", -1, -1, 0, -4, -1, -1},
        {2, MapNumber, "300", "2.7", -1, -1, 300, 2, 2, MapNumber},
        {2, 100, "1", "1", 5, 1, 1, 1, 5, MapNumber},
        {2, MapNumber, "1", "1", 8, 0, 1, 1, -1, -1},
    };
    for (const Case& c : cases) {
        FighterPtr t = team(1, 3, -1, -1, c.direction, c.mapFixing);
        WindowTeamDeployEdit& d = open(t);
        d.EditFieldDeployX.setText(c.typedX);
        d.EditFieldDeployY.setText(c.typedY);
        if (c.tick >= 0)
            d.RadioButtonDirection[static_cast<size_t>(c.tick)].setValue(true);
        if (c.mapBox >= 0)
            d.CheckBoxMap.setValue(c.mapBox == 1);
        // Emptied so that only the rebuilt lists hold rows after Set.
        w().ListBoxInfTeams[0].removeAllRows();
        Gui::clickButton(d.PushButtonSave);
        // Set closes the dialog; the instance may also be gone.
        EXPECT_FALSE(WindowTeamDeployEdit::exists() && WindowTeamDeployEdit::instance().visible());
        EXPECT_EQ(t->DeployX, c.x) << c.typedX;
        EXPECT_EQ(t->DeployY, c.y) << c.typedY;
        EXPECT_EQ(t->DeployDirection, c.storedDirection) << c.direction;
        EXPECT_EQ(t->DeployMapFixing, c.storedMap) << c.mapFixing;
        EXPECT_EQ(t->TeamClassID, 9);
        EXPECT_EQ(t->Skill, 6);
        EXPECT_EQ(t->CommentText, "// note");
        // The team sits on side 1, so the refilled second list's first row holds the stored x in
        // column 2.
        EXPECT_EQ(w().ListBoxInfTeams[1].cell(0, 2), std::to_string(c.x));
    }
}

// Help opens the help window on tab 5 and keeps the dialog open. Remove then writes -1 to all four
// fields, ignoring both the proposed (8,8) and the record's values.
TEST_F(WindowTeamDeployEditTest, RemoveClearsTheFixingWhateverTheControlsShow) {
    FighterPtr t = team(0, 0, 3, 4, 2, MapNumber);
    WindowTeamDeployEdit& d = open(t, 8, 8);
    Gui::clickButton(d.PushButtonHelp);
    EXPECT_TRUE(d.visible());
    EXPECT_TRUE(WindowHelp::instance().visible());
    EXPECT_EQ(WindowHelp::instance().TabPanelHelp.value(), 5);
    Gui::clickButton(d.PushButtonDelete);
    EXPECT_EQ(t->DeployX, -1);
    EXPECT_EQ(t->DeployY, -1);
    EXPECT_EQ(t->DeployDirection, -1);
    EXPECT_EQ(t->DeployMapFixing, -1);
}

// Both ways out leave x 3 and direction 2, even though "not fixed" was ticked just before.
TEST_F(WindowTeamDeployEditTest, CancelAndCloseBoxStoreNothing) {
    FighterPtr t = team(0, 0, 3, 4, 2, MapNumber);
    for (bool closeBox : {false, true}) {
        WindowTeamDeployEdit& d = open(t, 9, 9);
        d.RadioButtonDirection[8].setValue(true);
        if (closeBox)
            Gui::closeBox(d);
        else
            Gui::clickButton(d.PushButtonCancel);
        EXPECT_EQ(t->DeployX, 3);
        EXPECT_EQ(t->DeployDirection, 2);
    }
}

// Ids below zero, just past MaxTeams and near both int32 limits all leave the bare label, without
// a name or a failed lookup.
TEST_F(WindowTeamDeployEditTest, EmptyOrLyingTeamNumbersKeepTheLabel) {
    for (int32_t id : {-1, MaxTeams + 1, 2000000000, -2000000000}) {
        FighterPtr t = team(0, 0, 1, 1, 0, -1);
        t->TeamClassID = id;
        WindowTeamDeployEdit& d = open(t);
        EXPECT_EQ(d.StaticTextTeam.text(), "Team:") << id;
        Gui::clickButton(d.PushButtonCancel);
    }
}

// Without a record the dialog keeps what it shows, and Set writes nothing and refills neither
// team list, but still closes; also in a dialog that was filled for a team before.
TEST_F(WindowTeamDeployEditTest, SetWithoutARecordWritesNothingButCloses) {
    for (bool filledBefore : {false, true}) {
        SCOPED_TRACE(filledBefore ? "filled for a team before" : "fresh");
        FighterPtr t = team(0, 0, 3, 4, 2, MapNumber);
        w().InitListBoxTeams(0);
        ASSERT_EQ(w().ListBoxInfTeams[0].rowCount(), 1);
        // The fresh case uses the singleton as it stands, so its fields start empty and no button
        // is on.
        WindowTeamDeployEdit& d = filledBefore ? open(t) : WindowTeamDeployEdit::instance();
        d.show();
        d.InitWithFighterTeam(nullptr, 8, 8, MapNumber);
        EXPECT_EQ(d.EditFieldDeployX.text(), filledBefore ? "3" : "");
        EXPECT_EQ(ticked(d), filledBefore ? 2 : -1);
        d.EditFieldDeployX.setText("7");
        d.RadioButtonDirection[8].setValue(true);
        w().ListBoxInfTeams[0].removeAllRows();
        Gui::clickButton(d.PushButtonSave);
        EXPECT_FALSE(WindowTeamDeployEdit::exists() && WindowTeamDeployEdit::instance().visible());
        EXPECT_EQ(t->DeployX, 3);
        EXPECT_EQ(t->DeployY, 4);
        EXPECT_EQ(t->DeployDirection, 2);
        EXPECT_EQ(t->DeployMapFixing, MapNumber);
        // The list was emptied just before Set and stays empty, which shows Set rebuilt nothing.
        EXPECT_EQ(w().ListBoxInfTeams[0].rowCount(), 0);
    }
}

// Only slot 3 on side 0 gets a deploy record here, so list 0 has exactly that one row.
TEST_F(WindowTeamDeployEditTest, DoubleClickInATeamListOpensThatTeamsOwnPosition) {
    team(0, 3, 6, 7, 1, -1);
    team(1, 15, 6, 7, 1, -1);
    w().InitListBoxTeams(0);
    ASSERT_EQ(w().ListBoxInfTeams[0].rowCount(), 1);
    Gui::doubleClickCell(w().ListBoxInfTeams[0], 0, 0);
    ASSERT_TRUE(WindowTeamDeployEdit::exists() && WindowTeamDeployEdit::instance().visible());
    WindowTeamDeployEdit& d = WindowTeamDeployEdit::instance();
    // The dialog holds the very record from the battle, not a copy, so Set writes through to it.
    EXPECT_EQ(d.myGiveBackPointer, w().myBattle->BattleTeams[0][3]);
    EXPECT_EQ(d.EditFieldDeployX.text(), "6");
    EXPECT_EQ(d.myMapNumber, MapNumber);
    Gui::clickButton(d.PushButtonCancel);

    // Slots beyond the fifteen the window edits, and no battle, open nothing.
    w().ListBoxInfTeams[1].addRow(
        std::vector<std::string>{"X", "4", "6", "7", "1", "-1", "15", ""});
    // This row carries 15 as its seventh cell, which is the slot the comment above refers to.
    Gui::doubleClickCell(w().ListBoxInfTeams[1], 0, 0);
    EXPECT_FALSE(WindowTeamDeployEdit::exists() && WindowTeamDeployEdit::instance().visible());
    // With no battle, even the valid row in list 0 opens nothing.
    w().myBattle = nullptr;
    Gui::doubleClickCell(w().ListBoxInfTeams[0], 0, 0);
    EXPECT_FALSE(WindowTeamDeployEdit::exists() && WindowTeamDeployEdit::instance().visible());
}

} // namespace
