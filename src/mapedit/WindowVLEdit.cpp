/*
 * Edits one victory location through a working copy and writes it back into the battle's record.
 * InitWithVLData takes the record, its index and the blowable state; it clears the click flag, so
 * TakeBackOnCancel must come after it. Set and Delete store the copy through StoreBackVL, mark the
 * dialog stored and close. When neither ran, the close event set in the constructor returns a
 * click-placed location to cell 0,0.
 */
#include "mapedit/WindowVLEdit.h"
#include "battle/BattleClass.h"
#include "core/Text.h"
#include "mainwindow/WindowRozuruRidiv.h"

namespace {

// Popup rows 0, 1 and 2 stand for these values.
constexpr int32_t RowValues[] = {10, 20, 40};

// Thresholds pick the popup row: 40 and up is row 2, 20 to 39 is row 1, and anything lower is row
// 0. For example, a value of 30 opens as row 1 and is saved as 20.
int32_t rowOfValue(int32_t value) {
    if (value >= 40)
        return 2;
    return value >= 20 ? 1 : 0;
}

} // namespace

WindowVLEdit::WindowVLEdit() {
    Layout();
    CreateControls();
    // Only the slot that the opening click placed is given back: any other record, a slot of
    // value 0 read from a file included, stays as the click found it.
    Zevor = [this] {
        if (placedByClick_ && !stored_ && myGiveBackPointer) {
            myGiveBackPointer->xDeploy = 0;
            myGiveBackPointer->yDeploy = 0;
        }
    };
}

void WindowVLEdit::Layout() {
    WindowLayout l;
    l.title = "Edit Victory Location";
    l.width = 345;
    l.height = 130;
    l.minWidth = 64;
    l.minHeight = 64;
    l.maxWidth = 32000;
    l.maxHeight = 32000;
    l.resizable = true;
    l.frame = WindowFrame::MovableModal;
    l.placement = WindowPlacement::OverParent;
    l.visible = false;
    applyLayout(l);
}

void WindowVLEdit::CreateControls() {
    _CreateControls0();
}

void WindowVLEdit::_CreateControls0() {
    place(EditFieldName, 84, 9, 220, 22);
    place(StaticTextName, 10, 10, 70, 20);
    StaticTextName.setText("VL Name:");
    place(StaticTextValue, 10, 40, 70, 20);
    StaticTextValue.setText("VL Value:");
    place(PopupMenuValue, 84, 40, 161, 20);
    for (const char* row : {"Tertiary Target (10)", "Secondary Target (20)", "Primary Target (40)"})
        PopupMenuValue.addRow(row);
    PopupMenuValue.setListIndex(0);
    place(PushButtonDelete, 15, 94, 69, 20);
    PushButtonDelete.setCaption("Delete");
    place(PushButtonCancel, 144, 94, 69, 20);
    PushButtonCancel.setCaption("Cancel");
    place(PushButtonSave, 235, 94, 69, 20);
    PushButtonSave.setCaption("Set");
    PushButtonSave.setDefault(true);
    // As wide as the dialog leaves room for, so its caption stays inside the window.
    place(CheckBoxBlowable, 84, 65, 251, 20, 10);
    CheckBoxBlowable.setCaption("make this VL blowable (for 'Scenario' only)");
    CheckBoxBlowable.setHelpTag("only the first VL in the list can be made 'blowable'");

    PushButtonDelete.Action = [this] { PushButtonDelete_Action(); };
    PushButtonCancel.Action = [this] { PushButtonCancel_Action(); };
    PushButtonSave.Action = [this] { PushButtonSave_Action(); };
}

void WindowVLEdit::PushButtonDelete_Action() {
    DeleteVL();
    // stored_ is set before close, so the close event leaves the written location where it is.
    stored_ = true;
    close();
}

void WindowVLEdit::PushButtonCancel_Action() {
    close();
}

void WindowVLEdit::PushButtonSave_Action() {
    SaveVL();
    stored_ = true;
    close();
}

void WindowVLEdit::InitWithVLData(const VictoryLocationPtr& record, int32_t index, bool blowable) {
    placedByClick_ = false;
    myGiveBackPointer = record;
    myIndex = index;
    CheckBoxBlowable.setValue(blowable);
    myVictoryLocation = std::make_shared<VictoryLocationClass>();
    // With a null record the copy stays default and the fields keep their earlier text; Set then
    // has no record to write into.
    if (!record)
        return;
    myVictoryLocation->Name = record->Name;
    myVictoryLocation->Value = record->Value;
    myVictoryLocation->xDeploy = record->xDeploy;
    myVictoryLocation->yDeploy = record->yDeploy;
    EditFieldName.setText(myVictoryLocation->Name);
    PopupMenuValue.setListIndex(rowOfValue(myVictoryLocation->Value));
}

void WindowVLEdit::SaveVL() {
    if (!myVictoryLocation)
        return;
    myVictoryLocation->Name = EditFieldName.text();
    const int32_t row = PopupMenuValue.listIndex();
    // A list index outside 0..2 is saved as value 10.
    myVictoryLocation->Value = RowValues[row >= 0 && row <= 2 ? row : 0];
    StoreBackVL();
}

void WindowVLEdit::DeleteVL() {
    if (!myVictoryLocation)
        return;
    // Value 0 keeps the location out of the rebuilt list, which takes only values above 0.
    myVictoryLocation->Name = "None";
    myVictoryLocation->Value = 0;
    myVictoryLocation->xDeploy = 0;
    myVictoryLocation->yDeploy = 0;
    StoreBackVL();
}

void WindowVLEdit::StoreBackVL() {
    if (!myGiveBackPointer || !myVictoryLocation)
        return;
    VictoryLocationClass& record = *myGiveBackPointer;
    record.Name = myVictoryLocation->Name;
    record.Value = myVictoryLocation->Value;
    record.xDeploy = myVictoryLocation->xDeploy;
    record.yDeploy = myVictoryLocation->yDeploy;

    WindowRozuruRidiv& main = WindowRozuruRidiv::instance();
    // Blowable is applied only to a location that still has a value: PlaceThisVLOnTop gets its
    // index, and a blow time that is empty or not positive is set to 1200.
    if (myVictoryLocation->Value > 0 && CheckBoxBlowable.value()) {
        if (Text::toInt32(main.EditFieldBridgeBlowTime.text()) <= 0)
            main.EditFieldBridgeBlowTime.setText("1200");
        if (main.myBattle)
            main.myBattle->PlaceThisVLOnTop(myIndex);
    }
    // The edited location has a cell, not a pointer position: no location counts as pointed at.
    main.CanvasOVMRePaint(main.TabPanelOVM.value(), -1, -1, false);
    // The list is rebuilt from the records, keeping only locations with a value, then written back
    // row by row into the first slots. For example, deleting slot 1 of slots 0, 1 and 2 moves slot
    // 2's data into slot 1 and resets slot 2.
    main.InitListBoxVL();
    main.ReArrangeVLsToListBox();
}

void WindowVLEdit::TakeBackOnCancel() {
    placedByClick_ = true;
}
