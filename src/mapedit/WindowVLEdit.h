#pragma once
#include "battle/BattleRecords.h"
#include "platform/CheckBox.h"
#include "platform/EditField.h"
#include "platform/Label.h"
#include "platform/PopupMenu.h"
#include "platform/PushButton.h"
#include "platform/Window.h"

// The dialog "Edit Victory Location": names one victory location of the battle, gives it a
// value, makes it the blowable bridge or deletes it. It edits a working copy; Set and Delete
// write it into the battle's own record and refresh the main window.
class WindowVLEdit : public Window, public WindowInstance<WindowVLEdit> {
  public:
    WindowVLEdit();

    VictoryLocationPtr myVictoryLocation;
    VictoryLocationPtr myGiveBackPointer;
    int32_t myIndex = 0;

    EditField EditFieldName{*this};
    Label StaticTextName{*this};
    Label StaticTextValue{*this};
    PopupMenu PopupMenuValue{*this};
    PushButton PushButtonDelete{*this};
    PushButton PushButtonCancel{*this};
    PushButton PushButtonSave{*this};
    CheckBox CheckBoxBlowable{*this};

    void PushButtonDelete_Action();
    void PushButtonCancel_Action();
    void PushButtonSave_Action();
    void InitWithVLData(const VictoryLocationPtr& record, int32_t index, bool blowable);
    void DeleteVL();
    void SaveVL();
    void StoreBackVL();
    // The opening click placed this location in a free slot: closed without Set or Delete,
    // the dialog frees that slot again.
    void TakeBackOnCancel();

  private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    bool stored_ = false;
    bool placedByClick_ = false;
};
