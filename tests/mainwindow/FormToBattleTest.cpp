/*
 * Checks how PrepareForSaving copies the form's edit fields, popup menu, team lists and victory
 * location list into the window's battle. Most tests are tables of rules: each rule types one text
 * into a fresh window holding a new battle, saves, and reads back a single stored value. Together
 * they fix the conversions: no letters and no text both give 0, too-large numbers saturate at the
 * int32 limits, some fields clamp negatives, and date fields keep the remainder of 100 with its
 * sign. Other tests cover team rows that name their own slots, where the last row wins, the
 * victory location reorder mark, and side 2, which is never written.
 */
#include "core/Text.h"
#include "support/GuiDriver.h"
#include "support/MainWindowTest.h"
#include <climits>
#include <functional>
#include <utility>

namespace {

// The fixture adds nothing to MainWindowTest.
class FormToBattleTest : public MainWindowTest {};

using Pick = std::function<EditField&(WindowRozuruRidiv&)>;
using Read = std::function<int32_t(BattleClass&)>;

// One case: its description, the field, the text typed, where the value lands in the battle, and
// the value expected there.
struct FieldRule {
    const char* what;
    Pick field;
    const char* text;
    Read stored;
    int32_t expected;
};

TEST_F(FormToBattleTest, FieldsAreCopiedByTheirRules) {
    Pick map = [](WindowRozuruRidiv& w) -> EditField& { return w.EditFieldMapNumber; };
    Pick blow = [](WindowRozuruRidiv& w) -> EditField& { return w.EditFieldBridgeBlowTime; };
    Pick points = [](WindowRozuruRidiv& w) -> EditField& { return w.EditFieldRequisition[1]; };
    Pick year = [](WindowRozuruRidiv& w) -> EditField& { return w.EditFieldOOByy[0]; };
    Pick month = [](WindowRozuruRidiv& w) -> EditField& { return w.EditFieldOOBmm[1]; };
    Pick day = [](WindowRozuruRidiv& w) -> EditField& { return w.EditFieldOOBdd[0]; };
    Pick hour = [](WindowRozuruRidiv& w) -> EditField& { return w.EditFieldOOBhh[1]; };
    Read cc2Map = [](BattleClass& b) { return b.CC2Map; };
    Read blowTime = [](BattleClass& b) { return b.BridgeBlowTime; };
    Read points1 = [](BattleClass& b) { return b.RequisitionPoints[1]; };
    Read year0 = [](BattleClass& b) { return b.ReinforcementDates[0]->Year; };
    Read month1 = [](BattleClass& b) { return b.ReinforcementDates[1]->Month; };
    Read day0 = [](BattleClass& b) { return b.ReinforcementDates[0]->Day; };
    Read hour1 = [](BattleClass& b) { return b.ReinforcementDates[1]->Hour; };
    // Worked cases: "99999999999" saturates to INT32_MAX. Blow time and requisition clamp
    // negatives to 0. Years and hours keep value % 100 with its sign: 1944 gives 44, -250 gives
    // -50, and the saturated INT32_MIN gives -48. A month of 13 is kept as typed.
    const FieldRule rules[] = {
        {"map number as typed", map, "50", cc2Map, 50},
        {"empty map number", map, "", cc2Map, 0},
        {"letters in the map number", map, "abc", cc2Map, 0},
        {"map number beyond 32 bits", map, "99999999999", cc2Map, INT32_MAX},
        {"negative blow time", blow, "-5", blowTime, 0},
        {"empty blow time", blow, "", blowTime, 0},
        {"blow time", blow, "1200", blowTime, 1200},
        {"negative requisition", points, "-20", points1, 0},
        {"empty requisition", points, "", points1, 0},
        {"requisition", points, "350", points1, 350},
        {"four-digit year", year, "1944", year0, 44},
        {"negative year keeps its sign", year, "-3", year0, -3},
        {"remainder keeps the sign", year, "-250", year0, -50},
        {"year far below 32 bits", year, "-99999999999", year0, INT32_MIN % 100},
        {"empty date field", day, "", day0, 0},
        {"month out of the calendar", month, "13", month1, 13},
        {"hour 250", hour, "250", hour1, 50},
    };
    for (const FieldRule& rule : rules) {
        WindowRozuruRidiv& w = window();
        // Each rule starts from a fresh window and a new battle, so no value carries over from the
        // previous rule.
        holdNewBattle();
        w.InitMapNumberEditField();
        // The field's own change handling is held back, so that what reaches the battle is the
        // copy's doing alone (a negative blow time, say, stays in the field for it to correct).
        EditField& field = rule.field(w);
        // std::exchange takes the handler out and leaves nullptr in one step. The handler is put
        // back before saving, so the field is as the window would have it.
        const std::function<void()> handler = std::exchange(field.TextChange, nullptr);
        field.setText(rule.text);
        field.TextChange = handler;
        w.PrepareForSaving();
        // Streaming rule.what names the failing case in the test output.
        EXPECT_EQ(rule.stored(*w.myBattle), rule.expected) << rule.what;
    }
}

TEST_F(FormToBattleTest, NoInitialSideChosenGivesSideZero) {
    WindowRozuruRidiv& w = window();
    BattleClass& b = holdNewBattle();
    w.PopupMenuInitialsetup.setListIndex(1);
    w.PrepareForSaving();
    EXPECT_EQ(b.SideToUseForInitialSetup, 1);
    // Setting the popup to no choice already writes -1 into the battle, as the next line checks;
    // only the save turns it into 0.
    w.PopupMenuInitialsetup.setListIndex(-1);
    EXPECT_EQ(b.SideToUseForInitialSetup, -1);
    w.PrepareForSaving();
    EXPECT_EQ(b.SideToUseForInitialSetup, 0);
}

TEST_F(FormToBattleTest, TextsAreCopiedAsTypedAndSideTwoIsNeverTouched) {
    WindowRozuruRidiv& w = window();
    BattleClass& b = holdNewBattle();
    // Side 2 has its own entries in these arrays, and PrepareForSaving must leave every one of
    // them as set here.
    b.RequisitionPoints[2] = 77;
    b.ReinforcementDates[2]->Year = 41;
    b.BattleTeams[2][0]->Skill = 9;
    w.EditFieldBatName.setText("Bridge at Son");
    w.EditFieldBatDesc.setText("");
    // The form's empty description is copied over "old": an empty text is saved as well, not
    // skipped.
    b.Description = "old";
    w.PrepareForSaving();
    EXPECT_EQ(b.Name, "Bridge at Son");
    EXPECT_EQ(b.Description, "");
    EXPECT_EQ(b.RequisitionPoints[2], 77);
    EXPECT_EQ(b.ReinforcementDates[2]->Year, 41);
    EXPECT_EQ(b.BattleTeams[2][0]->Skill, 9);
}

TEST_F(FormToBattleTest, WithoutABattleNothingChangesNotEvenTheReorderMark) {
    WindowRozuruRidiv& w = window();
    // With no battle, PrepareForSaving returns before it would clear the reorder mark.
    w.myReorderVL = true;
    w.EditFieldMapNumber.setText("500");
    w.PrepareForSaving();
    EXPECT_TRUE(w.myReorderVL);
    EXPECT_EQ(w.myBattle, nullptr);
}

// Like FieldRule, but for a cell of the single team row, given by its column.
struct CellRule {
    const char* what;
    int32_t column;
    const char* text;
    std::function<int32_t(const FighterClass&)> stored;
    int32_t expected;
};

TEST_F(FormToBattleTest, TeamCellsAreCopiedByTheirRules) {
    auto skill = [](const FighterClass& f) { return f.Skill; };
    auto x = [](const FighterClass& f) { return f.DeployX; };
    auto y = [](const FighterClass& f) { return f.DeployY; };
    auto dir = [](const FighterClass& f) { return f.DeployDirection; };
    auto map = [](const FighterClass& f) { return f.DeployMapFixing; };
    // Columns are 1 skill, 2 Mega-X, 3 Mega-Y, 4 direction and 5 map. Skill clamps negatives to 0
    // and has no upper bound. Negative X, Y and direction become -1, while an emptied X, Y or
    // direction becomes 0. Any map below 100, or an empty map, becomes -1.
    const CellRule rules[] = {
        {"negative skill", 1, "-2", skill, 0},
        {"skill above the game's", 1, "12", skill, 12},
        {"empty skill", 1, "", skill, 0},
        {"negative Mega-X", 2, "-7", x, -1},
        {"Mega-X -1", 2, "-1", x, -1},
        {"emptied Mega-X is a fixed position", 2, "", x, 0},
        {"Mega-X beyond the grid", 2, "300", x, 300},
        {"negative Mega-Y", 3, "-7", y, -1},
        {"emptied Mega-Y", 3, "", y, 0},
        {"negative direction", 4, "-3", dir, -1},
        {"direction 9", 4, "9", dir, 9},
        {"emptied direction", 4, "", dir, 0},
        {"map below the first map number", 5, "99", map, -1},
        {"emptied map", 5, "", map, -1},
        {"map 100", 5, "100", map, 100},
        {"letters in a cell", 1, "four", skill, 0},
        {"huge skill saturates", 1, "99999999999", skill, INT32_MAX},
    };
    // Class 3 is infantry, so the team appears in Red's infantry list.
    defineTeam(3, ReqTypeInfantry, "Rifle");
    for (const CellRule& rule : rules) {
        WindowRozuruRidiv& w = window();
        BattleClass& b = holdNewBattle();
        // A class 3 team in Red slot 4; its single row names slot 4.
        putTeam(b, 1, 4, 3);
        w.InitListBoxTeams(1);
        ASSERT_EQ(w.ListBoxInfTeams[1].rowCount(), 1);
        w.ListBoxInfTeams[1].setCell(0, rule.column, rule.text);
        w.PrepareForSaving();
        EXPECT_EQ(rule.stored(*b.BattleTeams[1][4]), rule.expected) << rule.what;
        // The team's class survives every cell edit.
        EXPECT_EQ(b.BattleTeams[1][4]->TeamClassID, 3) << rule.what;
    }
}

TEST_F(FormToBattleTest, RowsNameTheirSlotsAndTheLastRowWins) {
    defineTeam(3, ReqTypeInfantry, "Rifle");
    defineTeam(7, ReqTypeSupport, "Mortar");
    WindowRozuruRidiv& w = window();
    BattleClass& b = holdNewBattle();
    putTeam(b, 0, 2, 3);
    putTeam(b, 0, 5, 7);
    putTeam(b, 0, 20, 3);
    b.BattleTeams[0][20]->Skill = 6;
    b.BattleTeams[0][14]->CommentText = "kept";
    w.InitListBoxTeams(0);
    ListBox& inf = w.ListBoxInfTeams[0];
    ListBox& sup = w.ListBoxSupTeams[0];
    ASSERT_EQ(inf.rowCount(), 2);
    ASSERT_EQ(sup.rowCount(), 1);
    // Column 7 holds the comment and column 6 holds the slot the row names.
    inf.setCell(0, 7, "from the infantry row");
    inf.setCell(1, 1, "1"); // slot 20: beyond the slots the battle files carry
    sup.setCell(0, 6, "2"); // the support row now names slot 2 as well
    sup.setCell(0, 7, "from the support row");
    w.PrepareForSaving();
    // Both rows now name slot 2, and the support row is copied after the infantry row, so its
    // comment wins. The class stays 3, since the row's class is not what gets written.
    EXPECT_EQ(b.BattleTeams[0][2]->CommentText, "from the support row");
    EXPECT_EQ(b.BattleTeams[0][2]->TeamClassID, 3);
    // Slot 5 keeps class 7 even though no row names it any more.
    EXPECT_EQ(b.BattleTeams[0][5]->TeamClassID, 7);
    EXPECT_EQ(b.BattleTeams[0][20]->Skill, 6);
    // Slots that no row names are left as they were, comments included.
    EXPECT_EQ(b.BattleTeams[0][14]->CommentText, "kept");
    // An empty slot stays empty, with class -1.
    EXPECT_EQ(b.BattleTeams[0][0]->TeamClassID, -1);
}

TEST_F(FormToBattleTest, ReorderedVictoryLocationsAreWrittenBackOnlyWhenMarked) {
    WindowRozuruRidiv& w = window();
    BattleClass& b = holdNewBattle();
    *b.VictoryLocation[0] = VictoryLocationClass{"Church", 1, 2, 40};
    *b.VictoryLocation[1] = VictoryLocationClass{"Mill", 3, 4, 10};
    w.InitListBoxVL();
    w.ListBoxVL.moveRow(1, 0);

    // moveRow alone changes nothing: without the mark the save keeps the battle's order.
    w.PrepareForSaving();
    EXPECT_EQ(b.VictoryLocation[0]->Name, "Church");

    w.myReorderVL = true;
    w.PrepareForSaving();
    // The save clears the mark once it has written the list's order. The value 40 moves with
    // Church.
    EXPECT_FALSE(w.myReorderVL);
    EXPECT_EQ(b.VictoryLocation[0]->Name, "Mill");
    EXPECT_EQ(b.VictoryLocation[1]->Name, "Church");
    EXPECT_EQ(b.VictoryLocation[1]->Value, 40);
}

TEST_F(FormToBattleTest, TypedSlotNumbersOutsideTheEditedSlotsAreSkipped) {
    defineTeam(3, ReqTypeInfantry, "Rifle");
    // None of these slot numbers is written: 15, the int32 extremes, values past them and -1.
    for (const char* slot : {"15", "2147483647", "99999999999", "-1", "-99999999999"}) {
        WindowRozuruRidiv& w = window();
        BattleClass& b = holdNewBattle();
        putTeam(b, 0, 4, 3);
        w.InitListBoxTeams(0);
        ListBox& inf = w.ListBoxInfTeams[0];
        inf.setCell(0, 6, slot);
        inf.setCell(0, 1, "9");
        w.PrepareForSaving();
        // Checks every slot of every side, so the skill 9 must land nowhere.
        for (const auto& side : b.BattleTeams)
            for (const FighterPtr& team : side)
                EXPECT_NE(team->Skill, 9) << slot;
        Gui::clickCell(inf, 0, 0);
        // Clicking the row selects the slot as Text::toInt32 reads the typed text, so the row
        // keeps that slot even though saving skipped it.
        EXPECT_EQ(w.myTeamNumber, Text::toInt32(slot)) << slot;
    }
}

} // namespace
