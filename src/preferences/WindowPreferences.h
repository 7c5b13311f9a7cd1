#pragma once
#include "core/Constants.h"
#include "core/HelpMenuWindow.h"
#include "platform/CheckBox.h"
#include "platform/ControlArray.h"
#include "platform/EditField.h"
#include "platform/Label.h"
#include "platform/PushButton.h"
#include "platform/Separator.h"

// The settings of the application: the check boxes store their setting when clicked, the text
// fields and side names are taken over when the window closes.
class WindowPreferences : public HelpMenuWindow, public WindowInstance<WindowPreferences> {
  public:
    WindowPreferences();

    // In the order of the form, which is also their keyboard order.
    CheckBox CheckBoxEnableScenarioEditing{*this};
    CheckBox CheckBoxSaveWithComments{*this};
    Label StaticTextCommentAddOn{*this};
    Separator Separator1{*this};
    Label StaticTextForMacOSOnly{*this};
    CheckBox CheckBoxDeleteSpecialFiles{*this};
    EditField EditFieldDeleteSpecialFile{*this};
    Label StaticTextspecialFileDeleteAddOn{*this};
    Label StaticTextPrefsFile{*this};
    Label StaticTextPrefsLocation{*this};
    Label StaticTextCDname{*this};
    EditField EditFieldCDname{*this};
    CheckBox CheckBoxAskFolders{*this};
    // Member 0 is the Blue side, member 1 the Red side.
    ControlArray<Label, MaxSides> StaticTextUIside{*this};
    ControlArray<EditField, MaxSides> EditFieldUIside{*this};
    CheckBox CheckBoxDeleteInvisibleFiles{*this};
    CheckBox CheckBoxEliminateEmptyColumns{*this};
    PushButton PushButtonHelpEliminateColumns{*this};

    void CheckBoxEnableScenarioEditing_Action();
    void CheckBoxSaveWithComments_Action();
    void CheckBoxDeleteSpecialFiles_Action();
    void CheckBoxAskFolders_Action();
    void CheckBoxDeleteInvisibleFiles_Action();
    void CheckBoxEliminateEmptyColumns_Action();
    void PushButtonHelpEliminateColumns_Action();
    void Event_Zevor();
    void Event_Open();

  private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
};
