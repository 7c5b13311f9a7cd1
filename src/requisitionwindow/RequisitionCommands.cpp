/*
 * Handles the requisition window's life cycle, layout, buttons and menu commands. Event_Open
 * resets the flags, builds the pool, sets captions and refusal texts, and clears the kept battle.
 * After opening, InitMyTeams must be called for Accept or Restore to have any effect. Accept
 * stores the roster back before closing, and Cancel closes without storing. Both set
 * myZevorWithoutSaving, which tells the close event not to beep.
 */
#include "basedata/NationClass.h"
#include "core/App.h"
#include "core/WindowAbout.h"
#include "platform/Host.h"
#include "requisitionmodel/RequisitionTables.h"
#include "requisitionwindow/WindowRequisition.h"

void WindowRequisition::AddMenuHandlers() {
    addMenuHandler("AppleMenuAboutVorthane", [this] { return _AppleMenuAboutVorthane_Action(); });
    addMenuHandler("FileMenuAccept", [this] { return _FileMenuAccept_Action(); });
    addMenuHandler("FileMenuZevorCancel", [this] { return _FileMenuZevorCancel_Action(); });
    addMenuHandler("FileMenuRestore", [this] { return _FileMenuRestore_Action(); });
}

void WindowRequisition::Event_Open() {
    myZevorWithoutSaving = false;
    myAllowAxisCapturedTeams = false;
    CheckBoxAxisAllowCaptured.setValue(myAllowAxisCapturedTeams);
    InitForcesPool();
    InitNationButtonsAndTexts();
    ShowALittleHelpText();
    // Clearing these here means an InitMyTeams call made before the window opens would be lost.
    myReturnBattle = nullptr;
    myReturnWindow = nullptr;
}

// Accept and Cancel close the window themselves; every other close keeps nothing and says so
// with a beep. The window is already closing here, so there is nothing more to ask of it.
void WindowRequisition::Event_Zevor() {
    if (!myZevorWithoutSaving)
        host().beep();
}

// The pool takes all space above a 176-pixel band. The check box, info panel and the four buttons,
// 32 pixels apart, are stacked in that band from the pool's bottom edge.
void WindowRequisition::Event_Resized() {
    const int32_t w = width();
    const int32_t h = height();
    ListBoxPool.setWidth(w - ListBoxPool.left() - 20);
    ListBoxPool.setHeight(h - ListBoxPool.top() - 176);
    CheckBoxAxisAllowCaptured.setTop(ListBoxPool.top() + ListBoxPool.height() + 5);
    CanvasMouseOverIcon.setTop(CheckBoxAxisAllowCaptured.top() + 29);
    StaticTextMouseOverName.setTop(CanvasMouseOverIcon.top() - 2);
    StaticTextMouseOverDesc.setTop(StaticTextMouseOverName.top() + 13);
    StaticTextMouseOverLongDesc.setTop(CanvasMouseOverIcon.top() + 33);
    PushButtonRestore.setTop(CheckBoxAxisAllowCaptured.top() + 46);
    PushButtonCancel.setTop(PushButtonRestore.top() + 32);
    PushButtonSave.setTop(PushButtonCancel.top() + 32);
    PushButtonShowHelp.setTop(PushButtonSave.top() + 32);
    TabPanelForces.setHeight(h - 2 * TabPanelForces.top());
}

void WindowRequisition::Accept() {
    StoreChangesBack();
    // The flag is set before close so the close event does not take this for an unsaved close.
    myZevorWithoutSaving = true;
    close();
}

void WindowRequisition::Cancel() {
    myZevorWithoutSaving = true;
    close();
}

void WindowRequisition::Restore() {
    // Reloading from the kept battle drops every edit made since the last load.
    if (!myReturnBattle || !myReturnWindow)
        return;
    InitMyTeams(myReturnBattle, myReturnWindow);
    AdjustTextsToMyTeams();
}

void WindowRequisition::PushButtonCancel_Action() {
    Cancel();
}

void WindowRequisition::PushButtonSave_Action() {
    Accept();
}

void WindowRequisition::CheckBoxAxisAllowCaptured_Action() {
    myAllowAxisCapturedTeams = CheckBoxAxisAllowCaptured.value();
}

void WindowRequisition::PushButtonRestore_Action() {
    Restore();
}

void WindowRequisition::PushButtonShowHelp_Action() {
    ShowALittleHelpText();
}

bool WindowRequisition::_AppleMenuAboutVorthane_Action() {
    WindowAbout::instance().show();
    return false;
}

bool WindowRequisition::_FileMenuAccept_Action() {
    Accept();
    return false;
}

bool WindowRequisition::_FileMenuZevorCancel_Action() {
    Cancel();
    return false;
}

bool WindowRequisition::_FileMenuRestore_Action() {
    Restore();
    return false;
}

void WindowRequisition::InitNationButtonsAndTexts() {
    // Message 0 is the Blue list's refusal and message 1 the Red list's, matching the indices
    // AddMyTeamsEntry uses.
    auto refusals = [this](const std::string& blue, const std::string& red) {
        myMsgText[0] = "You cannot assign " + red + " teams to the " + blue + " list of teams.";
        myMsgText[1] = "You cannot assign " + blue + " teams to the " + red +
                       " list of teams unless you have enabled this special feature. Using such "
                       "'captured' units requires some special 'Both'-marked deployment zones in "
                       "the custom user battle. For 'AxOOB' files it is necessary to bound such "
                       "'captured' teams to fixed deployment tiles.";
    };
    // The default texts are set first, so both refusals have text even when a nation entry is
    // absent.
    refusals("Allied", "Axis");
    NationPtr blueNation = RequisitionNation(0);
    NationPtr redNation = RequisitionNation(3);
    if (blueNation && redNation) {
        const std::string& blue = blueNation->LongName;
        const std::string& red = redNation->LongName;
        TabPanelForces.setCaption(SideBlue, blue);
        TabPanelForces.setCaption(SideRed, red);
        CheckBoxAxisAllowCaptured.setCaption("allow the '" + red + "' to have 'captured " + blue +
                                             "' teams");
        refusals(blue, red);
    }
    const std::vector<std::string>& ui = app().gUIstrings;
    for (int32_t side = 0; side < MaxSides; ++side) {
        StaticTextForcesInfantry[side].setText(ui[UIstringInfantry] + " Teams:");
        StaticTextForcesSupport[side].setText(ui[UIstringSupport] + " Teams:");
    }
}
