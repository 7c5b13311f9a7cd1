#include "basedata/NationClass.h"
#include "core/App.h"
#include "core/WindowKnownLimits.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/HostText.h"
#include "preferences/SideNations.h"
#include "preferences/WindowPreferences.h"
#include "requisitionwindow/WindowRequisition.h"

namespace {

std::string sideName(int32_t side, const char* fallback) {
    NationPtr n = SideNations::sideNameNation(app(), side);
    return n ? n->LongName : fallback;
}

// Only the side's first nation takes the name: the other nations of a side keep theirs.
void setSideName(int32_t side, const std::string& name) {
    if (NationPtr n = SideNations::sideNameNation(app(), side))
        n->LongName = name;
}

} // namespace

// Filling the boxes runs their actions, which store the values the settings already have.
void WindowPreferences::Event_Open() {
    App& a = app();
    CheckBoxEnableScenarioEditing.setValue(a.gEnableScenarioEditing);
    CheckBoxSaveWithComments.setValue(a.gSaveWithComments);
    CheckBoxAskFolders.setValue(a.gAskForNewFolderOnStart);
    CheckBoxEliminateEmptyColumns.setValue(a.gEliminateEmptyInputColumns);
    EditFieldUIside[SideBlue].setText(sideName(SideBlue, "Blue Side"));
    EditFieldUIside[SideRed].setText(sideName(SideRed, "Red Side"));
    StaticTextPrefsLocation.setShownText(HostText::shown(a.gPreferencesFileAbsolutePath));
    CheckBoxDeleteSpecialFiles.setValue(a.gDeleteSpecialFileEnabled);
    CheckBoxDeleteInvisibleFiles.setValue(a.gDeleteHiddenFileEnabled);
    // Both are names on the disk, shown in fields of the files' letters.
    EditFieldDeleteSpecialFile.setText(HostText::letters(a.gDeleteThisFileString));
    EditFieldCDname.setText(HostText::letters(a.gCC2CDTitle));
}

// The texts are taken as they stand; windows that do not exist are not made for the new names.
void WindowPreferences::Event_Zevor() {
    App& a = app();
    a.gDeleteThisFileString =
        HostText::editedName(EditFieldDeleteSpecialFile.text(), a.gDeleteThisFileString);
    a.gCC2CDTitle = HostText::editedName(EditFieldCDname.text(), a.gCC2CDTitle);
    setSideName(SideBlue, EditFieldUIside[SideBlue].text());
    setSideName(SideRed, EditFieldUIside[SideRed].text());
    if (WindowRozuruRidiv::exists())
        WindowRozuruRidiv::instance().InitNationButtonsAndTexts();
    if (WindowRequisition::exists())
        WindowRequisition::instance().InitNationButtonsAndTexts();
}

void WindowPreferences::CheckBoxEnableScenarioEditing_Action() {
    app().gmToggleScenarioEditingMenu(CheckBoxEnableScenarioEditing.value());
}

void WindowPreferences::CheckBoxSaveWithComments_Action() {
    app().gSaveWithComments = CheckBoxSaveWithComments.value();
}

void WindowPreferences::CheckBoxDeleteSpecialFiles_Action() {
    app().gDeleteSpecialFileEnabled = CheckBoxDeleteSpecialFiles.value();
}

void WindowPreferences::CheckBoxAskFolders_Action() {
    app().gAskForNewFolderOnStart = CheckBoxAskFolders.value();
}

void WindowPreferences::CheckBoxDeleteInvisibleFiles_Action() {
    app().gDeleteHiddenFileEnabled = CheckBoxDeleteInvisibleFiles.value();
}

void WindowPreferences::CheckBoxEliminateEmptyColumns_Action() {
    app().gEliminateEmptyInputColumns = CheckBoxEliminateEmptyColumns.value();
}

// The window is shown before the tab is set, so it comes up on "Problems" whatever tab it
// showed before.
void WindowPreferences::PushButtonHelpEliminateColumns_Action() {
    WindowKnownLimits& limits = WindowKnownLimits::instance();
    limits.show();
    limits.TabPanel1.setValue(1);
}
