/*
 * Tests the victory-location dialog. open() shows the singleton and fills it from one battle slot,
 * with a flag saying whether it opens as blowable. Tests then press Set, Delete, Cancel, the close
 * box or Escape, and read the slots back through vl() and names(). They also check the main
 * window's VL list and its bridge blow-time field. Set rebuilds the list and writes it back into
 * the slots, which is why a location placed at slot 2 alone is found at slot 0 afterwards.
 */
#include "mapedit/WindowVLEdit.h"
#include "mapedit/MapEditTest.h"
#include "support/GuiDriver.h"

namespace {

class WindowVLEditTest : public MapEditTest {
  protected:
    void SetUp() override {
        MapEditTest::SetUp();
        battleOn(20, 20);
    }
    // Shows the dialog for a slot as a click on the canvas does.
    WindowVLEdit& open(int32_t slot, bool blowable = false) {
        WindowVLEdit& d = WindowVLEdit::instance();
        d.show();
        // The dialog gets the slot's record and its index. The index tells Delete and the blowable
        // move which slot they act on.
        d.InitWithVLData(w().myBattle->VictoryLocation[static_cast<size_t>(slot)], slot, blowable);
        return d;
    }
    // Fills the main window's VL list from the current slots before the dialog acts on them.
    void listInUse() { w().InitListBoxVL(); }
    // Every slot's name in slot order, including the "None" of empty slots.
    std::vector<std::string> names() {
        std::vector<std::string> all;
        for (int32_t i = 0; i < MaxVictoryLocations; ++i)
            all.push_back(vl(i).Name);
        return all;
    }
};

// The blowable box must end inside the window. Cancel is not the cancel button, which is why
// Escape closes nothing later.
TEST_F(WindowVLEditTest, FormAsLaidOut) {
    WindowVLEdit& d = WindowVLEdit::instance();
    EXPECT_EQ(d.title(), "Edit Victory Location");
    EXPECT_EQ(d.width(), 345);
    EXPECT_EQ(d.height(), 130);
    EXPECT_EQ(d.frame(), WindowFrame::MovableModal);
    Gui::FrameBoxes boxes = Gui::frameBoxes(d);
    EXPECT_TRUE(boxes.close && boxes.minimise && boxes.maximise && boxes.resizable);
    EXPECT_FALSE(d.visible());
    EXPECT_EQ(d.PopupMenuValue.rowCount(), 3);
    EXPECT_EQ(d.PopupMenuValue.list(2), "Primary Target (40)");
    EXPECT_EQ(d.PushButtonSave.caption(), "Set");
    EXPECT_TRUE(d.PushButtonSave.isDefault());
    EXPECT_FALSE(d.PushButtonCancel.isCancel());
    EXPECT_EQ(d.CheckBoxBlowable.helpTag(), "only the first VL in the list can be made 'blowable'");
    EXPECT_LE(d.CheckBoxBlowable.left() + d.CheckBoxBlowable.width(), d.width());
}

TEST_F(WindowVLEditTest, ValueOpensOnItsRowAndSetStoresTheRowsValue) {
    struct Case {
        int32_t value, row, stored;
    };
    // Traced: a value below 20 opens on row 0 and stores 10, 20 to 39 opens row 1 and stores 20,
    // and 40 or more opens row 2 and stores 40. For example, 39 stores 20 and -5 stores 10.
    const Case cases[] = {{25, 1, 20}, {39, 1, 20}, {100, 2, 40}, {40, 2, 40},
                          {15, 0, 10}, {0, 0, 10},  {-5, 0, 10},  {20, 1, 20}};
    for (const Case& c : cases) {
        placeVL(2, "Hill", 4, 5, c.value);
        WindowVLEdit& d = open(2);
        EXPECT_EQ(d.PopupMenuValue.listIndex(), c.row) << c.value;
        EXPECT_EQ(d.EditFieldName.text(), "Hill");
        Gui::clickButton(d.PushButtonSave);
        EXPECT_FALSE(WindowVLEdit::exists() && WindowVLEdit::instance().visible());
        // The list is rebuilt and written back: the location is slot 0 now.
        EXPECT_EQ(vl(0).Value, c.stored) << c.value;
        EXPECT_EQ(vl(0).xDeploy, 4);
        EXPECT_EQ(vl(0).yDeploy, 5);
        // Empties slot 0 again so the next case starts from a battle with no location in it.
        vl(0).Init();
    }
}

// Return acts as the default Set button, and an empty name is stored as typed.
TEST_F(WindowVLEditTest, SetStoresTheNameAsTypedAndTheChosenValue) {
    placeVL(0, "Old", 1, 1, 10);
    WindowVLEdit& d = open(0);
    d.EditFieldName.setText("");
    Gui::pickRow(d.PopupMenuValue, 2);
    Gui::pressReturn(d);
    EXPECT_EQ(vl(0).Name, "");
    EXPECT_EQ(vl(0).Value, 40);
    ASSERT_EQ(w().ListBoxVL.rowCount(), 1);
    // Column 1 of the VL list shows the stored value.
    EXPECT_EQ(w().ListBoxVL.cell(0, 1), "40");
}

// Deleting slot 2 of four moves slot 3 down into it. The last slot is emptied to "None" with value
// 0, and the list loses one row.
TEST_F(WindowVLEditTest, DeleteClosesTheRestUp) {
    for (int32_t i = 0; i < 4; ++i)
        placeVL(i, "VL" + std::to_string(i), i, i, 10);
    listInUse();
    WindowVLEdit& d = open(2, true);
    w().EditFieldBridgeBlowTime.setText("0");
    Gui::clickButton(d.PushButtonDelete);
    EXPECT_EQ(names()[0], "VL0");
    EXPECT_EQ(names()[1], "VL1");
    EXPECT_EQ(names()[2], "VL3");
    EXPECT_EQ(vl(2).xDeploy, 3);
    EXPECT_EQ(vl(3).Name, "None");
    EXPECT_EQ(vl(3).Value, 0);
    EXPECT_EQ(w().ListBoxVL.rowCount(), 3);
    // A delete is no blowable set: the blow time field stays.
    EXPECT_EQ(w().EditFieldBridgeBlowTime.text(), "0");
}

TEST_F(WindowVLEditTest, BlowableSetMovesTheLocationOnTopAndFillsAnEmptyBlowTime) {
    struct Case {
        std::string before, after;
    };
    // Every blow time that is not positive ("0", "", "abc", "-4") becomes "1200", while "300"
    // stays.
    const Case cases[] = {
        {"0", "1200"}, {"300", "300"}, {"", "1200"}, {"abc", "1200"}, {"-4", "1200"}};
    for (const Case& c : cases) {
        for (int32_t i = 0; i < 4; ++i)
            placeVL(i, "VL" + std::to_string(i), i, 0, 10);
        listInUse();
        w().EditFieldBridgeBlowTime.setText(c.before);
        WindowVLEdit& d = open(3);
        d.CheckBoxBlowable.setValue(true);
        Gui::clickButton(d.PushButtonSave);
        EXPECT_EQ(w().EditFieldBridgeBlowTime.text(), c.after) << c.before;
        // The blowable location goes to slot 0, and the others keep their order behind it: VL0,
        // VL1, VL2.
        EXPECT_EQ(names()[0], "VL3");
        EXPECT_EQ(names()[1], "VL0");
        EXPECT_EQ(names()[3], "VL2");
        EXPECT_EQ(w().ListBoxVL.cell(0, 0), "VL3");
    }
}

// Clearing the box on a location opened as blowable is not a move: slot 0 stays "Bridge" and the
// blow time stays "0".
TEST_F(WindowVLEditTest, ClearedBlowableBoxMovesNothing) {
    placeVL(0, "Bridge", 2, 2, 40);
    placeVL(1, "Town", 3, 3, 20);
    listInUse();
    w().EditFieldBridgeBlowTime.setText("0");
    WindowVLEdit& d = open(1, true);
    d.CheckBoxBlowable.setValue(false);
    Gui::clickButton(d.PushButtonSave);
    EXPECT_EQ(vl(0).Name, "Bridge");
    EXPECT_EQ(w().EditFieldBridgeBlowTime.text(), "0");
}

// Name, value and blowable box are all changed before leaving, so each way out is shown to store
// none of them.
TEST_F(WindowVLEditTest, CancelCloseBoxAndEscapeStoreNothing) {
    placeVL(0, "Keep", 2, 2, 20);
    listInUse();
    for (int32_t way = 0; way < 3; ++way) {
        WindowVLEdit& d = open(0, true);
        d.EditFieldName.setText("Changed");
        Gui::pickRow(d.PopupMenuValue, 2);
        d.CheckBoxBlowable.setValue(false);
        if (way == 0)
            Gui::clickButton(d.PushButtonCancel);
        else if (way == 1)
            Gui::closeBox(d);
        else
            Gui::pressEscape(d);
        EXPECT_EQ(vl(0).Name, "Keep") << way;
        EXPECT_EQ(vl(0).Value, 20) << way;
        EXPECT_EQ(w().ListBoxVL.cell(0, 0), "Keep");
        // Escape leaves the dialog open, so it is closed here before the next pass opens it again.
        if (way == 2) {
            EXPECT_TRUE(d.visible());
            d.close();
        }
    }
}

// With a null record, Set stores the typed name nowhere, and slot 0 keeps the default "None".
TEST_F(WindowVLEditTest, WithoutARecordNothingIsStored) {
    WindowVLEdit& d = WindowVLEdit::instance();
    d.show();
    d.InitWithVLData(nullptr, 0, false);
    d.EditFieldName.setText("Ghost");
    Gui::clickButton(d.PushButtonSave);
    EXPECT_EQ(vl(0).Name, "None");
    // A dialog never filled stores nothing either.
    WindowVLEdit& fresh = WindowVLEdit::instance();
    fresh.show();
    Gui::clickButton(fresh.PushButtonDelete);
    EXPECT_EQ(vl(0).Name, "None");
}

} // namespace
