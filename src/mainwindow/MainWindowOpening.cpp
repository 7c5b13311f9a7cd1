#include "core/App.h"
#include "mainwindow/WindowRozuruRidiv.h"

// The properties are reset before the controls: setting a field, popup or mode button runs its
// handler, and those write into the battle only when there is one.
void WindowRozuruRidiv::Event_Open() {
    myBattle.reset();
    mySquareSize = 0;
    myOVMTop = 0;
    myOVMLeft = 0;
    myOVMWidth = 0;
    myOVMHeight = 0;
    myXDeploy = 0;
    myYDeploy = 0;
    myTeamSide = -1;
    myTeamNumber = -1;
    myActiveListbox = -1;

    ListBoxVL.removeAllRows();
    for (size_t side = 0; side < MaxSides; ++side)
        ListBoxInfTeams[side].removeAllRows();
    for (size_t side = 0; side < MaxSides; ++side)
        ListBoxSupTeams[side].removeAllRows();
    ListBoxVL.setColumnAlignment(0, TextAlign::Left);
    for (int32_t column = 1; column <= 3; ++column)
        ListBoxVL.setColumnAlignment(column, TextAlign::Center);
    for (int32_t column = 0; column <= 3; ++column)
        ListBoxVL.setColumnEditable(column, true);
    myReorderVL = false;

    RadioButtonEditModeVL.setValue(true);
    RadioButtonEditModeDeployment.setValue(false);
    RadioButtonTeamDeployment.setValue(false);
    PopupMenuEditDeployment.setEnabled(false);
    PopupMenuEditDeployment.setListIndex(0);

    EditFieldMapNumber.setText("");
    EditFieldRequisition[SideBlue].setText("0");
    EditFieldRequisition[SideRed].setText("0");
    EditFieldBatName.setText("");
    EditFieldBatDesc.setText("");
    EditFieldBridgeBlowTime.setText("0");
    for (size_t side = 0; side < MaxSides; ++side) {
        EditFieldOOByy[side].setText("");
        EditFieldOOBmm[side].setText("");
        EditFieldOOBdd[side].setText("");
        EditFieldOOBhh[side].setText("");
    }

    InitNationButtonsAndTexts();
    ToggleModdingFeatures(app().gEnableScenarioEditing);
}

// Without the horizontal scroll bars the team lists show only the team names: the columns
// after them belong to the scenario data as much as the dates and the blow time do.
void WindowRozuruRidiv::ToggleModdingFeatures(bool on) {
    for (size_t side = 0; side < MaxSides; ++side) {
        ListBoxInfTeams[side].setScrollBars(on, true);
        ListBoxSupTeams[side].setScrollBars(on, true);
        EditFieldOOByy[side].setEnabled(on);
        EditFieldOOBmm[side].setEnabled(on);
        EditFieldOOBdd[side].setEnabled(on);
        EditFieldOOBhh[side].setEnabled(on);
    }
    RadioButtonTeamDeployment.setEnabled(on);
    GroupBoxScenario.setEnabled(on);
    EditFieldBridgeBlowTime.setEnabled(on);
    PopupMenuInitialsetup.setEnabled(on);
    StaticTextBridgeBlowTime.setEnabled(on);
    StaticTextInitialSetup.setEnabled(on);
    StaticTextReinforceAlOOB.setEnabled(on);
    StaticTextReinforceAxOOB.setEnabled(on);
    app().gmToggleScenarioEditingMenu(on);
}
