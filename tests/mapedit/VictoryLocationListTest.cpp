/*
 * Checks how the victory-location list fills from the battle and writes back into it.
 * InitListBoxVL lists, in slot order, only those locations in the first ten slots with a positive
 * value, in columns name, value, x and y. ReArrangeVLsToListBox writes the rows into slots 0
 * upward and resets the rest of the first ten to Empty, leaving later slots alone. Edits to the
 * list reach the battle only through that write-back.
 */
#include "support/MainWindowTest.h"
#include <vector>

namespace {

class VictoryLocationListTest : public MainWindowTest {
  protected:
    BattleClass& battleWith(const std::vector<std::pair<size_t, VictoryLocationClass>>& slots) {
        BattleClass& b = holdNewBattle();
        for (const auto& [slot, vl] : slots)
            *b.VictoryLocation[slot] = vl;
        return b;
    }
    std::vector<std::string> names() {
        std::vector<std::string> n;
        for (int32_t r = 0; r < window().ListBoxVL.rowCount(); ++r)
            n.push_back(window().ListBoxVL.cell(r, 0));
        return n;
    }
};

using Names = std::vector<std::string>;

void expectSlot(BattleClass& b, size_t slot, const VictoryLocationClass& vl) {
    const VictoryLocationClass& got = *b.VictoryLocation[slot];
    EXPECT_EQ(got.Name, vl.Name) << slot;
    EXPECT_EQ(got.xDeploy, vl.xDeploy) << slot;
    EXPECT_EQ(got.yDeploy, vl.yDeploy) << slot;
    EXPECT_EQ(got.Value, vl.Value) << slot;
}

// What an unused slot holds after the write-back.
const VictoryLocationClass Empty{"None", 0, 0, 0};

TEST_F(VictoryLocationListTest, OneRowPerLocationInUseAndGapsArePackedByTheWriteBack) {
    BattleClass& b = battleWith({{0, {"Church", 1, 2, 40}},
                                 {1, {"Unused", 9, 9, 0}},
                                 {2, {"Mill", 3, 4, 10}},
                                 {4, {"Below zero", 5, 5, -5}},
                                 {9, {"Farm", 159, 7, 20}},
                                 {10, {"Extra", 8, 8, 40}}});
    WindowRozuruRidiv& w = window();
    w.InitListBoxVL();
    // Slot 1 has value 0, slot 4 a negative value, and slot 10 lies past the first ten, so none of
    // them is listed.
    EXPECT_EQ(names(), (Names{"Church", "Mill", "Farm"}));
    // Row 2 is Farm: value 20, x 159, y 7.
    EXPECT_EQ(w.ListBoxVL.cell(2, 1), "20");
    EXPECT_EQ(w.ListBoxVL.cell(2, 2), "159");
    EXPECT_EQ(w.ListBoxVL.cell(2, 3), "7");
    // No row is selected after filling.
    EXPECT_EQ(w.ListBoxVL.listIndex(), -1);

    w.ReArrangeVLsToListBox();
    expectSlot(b, 0, {"Church", 1, 2, 40});
    expectSlot(b, 1, {"Mill", 3, 4, 10});
    expectSlot(b, 2, {"Farm", 159, 7, 20});
    for (size_t slot = 3; slot < 10; ++slot)
        expectSlot(b, slot, Empty);
    expectSlot(b, 10, {"Extra", 8, 8, 40});
}

TEST_F(VictoryLocationListTest, DraggingTheFourthRowToTheTopMakesItLocationZero) {
    BattleClass& b = battleWith(
        {{0, {"A", 0, 0, 10}}, {1, {"B", 1, 1, 10}}, {2, {"C", 2, 2, 10}}, {3, {"D", 3, 3, 40}}});
    WindowRozuruRidiv& w = window();
    w.InitListBoxVL();
    // Moving a row changes only the list, and the battle changes on write-back.
    w.ListBoxVL.moveRow(3, 0);
    expectSlot(b, 0, {"A", 0, 0, 10});
    w.ReArrangeVLsToListBox();
    expectSlot(b, 0, {"D", 3, 3, 40});
    expectSlot(b, 1, {"A", 0, 0, 10});
    expectSlot(b, 3, {"C", 2, 2, 10});
}

TEST_F(VictoryLocationListTest, CellsAreReadLeniently) {
    BattleClass& b = battleWith({{0, {"A", 0, 0, 10}}});
    WindowRozuruRidiv& w = window();
    w.InitListBoxVL();
    w.ListBoxVL.setCell(0, 1, "letters");
    w.ListBoxVL.setCell(0, 2, "300");
    w.ListBoxVL.setCell(0, 3, "-99999999999");
    w.ReArrangeVLsToListBox();
    // Letters read as 0, and a number below the int32 range becomes INT32_MIN.
    expectSlot(b, 0, {"A", 300, INT32_MIN, 0});
    w.ListBoxVL.setCell(0, 1, "-5");
    w.ReArrangeVLsToListBox();
    // A negative value is written as given, though such a location would not be listed.
    EXPECT_EQ(b.VictoryLocation[0]->Value, -5);
}

TEST_F(VictoryLocationListTest, EmptyListEmptiesAllTenSlots) {
    BattleClass& b = battleWith({{0, {"A", 1, 1, 10}}, {9, {"J", 2, 2, 20}}});
    WindowRozuruRidiv& w = window();
    // Removing every row leaves an empty list for the write-back.
    w.ListBoxVL.removeAllRows();
    w.ReArrangeVLsToListBox();
    for (size_t slot = 0; slot < 10; ++slot)
        expectSlot(b, slot, Empty);
}

TEST_F(VictoryLocationListTest, WithoutABattleTheListIsEmptiedAndNothingIsWritten) {
    BattleClass& b = battleWith({{0, {"A", 1, 1, 10}}});
    WindowRozuruRidiv& w = window();
    w.InitListBoxVL();
    // kept holds the battle once the window lets it go. The write-back must leave it untouched,
    // and the next fill empties the list.
    BattlePtr kept = w.myBattle;
    w.myBattle.reset();
    w.ReArrangeVLsToListBox();
    w.InitListBoxVL();
    EXPECT_EQ(w.ListBoxVL.rowCount(), 0);
    expectSlot(b, 0, {"A", 1, 1, 10});
}

} // namespace
