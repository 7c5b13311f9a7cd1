#include "core/App.h"
#include "core/Text.h"
#include "mainwindow/HelpTopics.h"
#include "mainwindow/WindowRozuruRidiv.h"

namespace {

bool groupBoxPress(int32_t topic) {
    if (app().gmIsCMMClick())
        ShowHelpTopic(topic);
    return false;
}

// Each mode button sets all three and the popup itself, so the modes never rest on the
// buttons' own grouping.
void setEditMode(WindowRozuruRidiv& w, bool vl, bool deployment, bool team) {
    w.RadioButtonEditModeVL.setValue(vl);
    w.RadioButtonEditModeDeployment.setValue(deployment);
    w.PopupMenuEditDeployment.setEnabled(deployment);
    w.RadioButtonTeamDeployment.setValue(team);
    w.myActiveListbox = -1;
}

} // namespace

bool WindowRozuruRidiv::GroupBoxEditModes_MouseDown(int32_t, int32_t) {
    return groupBoxPress(HelpTopicModes);
}

bool WindowRozuruRidiv::GroupBoxBattle_MouseDown(int32_t, int32_t) {
    return groupBoxPress(HelpTopicBattleEdit);
}

bool WindowRozuruRidiv::GroupBoxScenario_MouseDown(int32_t, int32_t) {
    return groupBoxPress(HelpTopicScenarioEdit);
}

void WindowRozuruRidiv::RadioButtonEditModeVL_Action() {
    setEditMode(*this, true, false, false);
}

void WindowRozuruRidiv::RadioButtonEditModeDeployment_Action() {
    setEditMode(*this, false, true, false);
}

void WindowRozuruRidiv::RadioButtonTeamDeployment_Action() {
    setEditMode(*this, false, false, true);
}

void WindowRozuruRidiv::PopupMenuEditDeployment_Change() {
    myActiveListbox = -1;
}

// The map number reaches the battle at once; the map itself changes only with a map load.
void WindowRozuruRidiv::EditFieldMapNumber_TextChange() {
    myActiveListbox = -1;
    if (myBattle)
        myBattle->CC2Map = Text::toInt32(EditFieldMapNumber.text());
}

void WindowRozuruRidiv::EditFieldBatName_TextChange() {
    myActiveListbox = -1;
}

void WindowRozuruRidiv::EditFieldBatDesc_TextChange() {
    myActiveListbox = -1;
}

void WindowRozuruRidiv::EditFieldOOByy_TextChange() {
    myActiveListbox = -1;
}

void WindowRozuruRidiv::EditFieldOOBmm_TextChange() {
    myActiveListbox = -1;
}

void WindowRozuruRidiv::EditFieldOOBdd_TextChange() {
    myActiveListbox = -1;
}

void WindowRozuruRidiv::EditFieldOOBhh_TextChange() {
    myActiveListbox = -1;
}

// A negative blow time never stays in the field; the battle takes it at the next copy.
void WindowRozuruRidiv::EditFieldBridgeBlowTime_TextChange() {
    myActiveListbox = -1;
    if (Text::toInt32(EditFieldBridgeBlowTime.text()) < 0)
        EditFieldBridgeBlowTime.setText("0");
}

void WindowRozuruRidiv::PopupMenuInitialsetup_Change() {
    myActiveListbox = -1;
    if (myBattle)
        myBattle->SideToUseForInitialSetup = PopupMenuInitialsetup.listIndex();
}
