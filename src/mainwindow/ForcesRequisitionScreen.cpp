/*
 * Opens the requisition window on the given side's tab, then hands it this battle and window
 * before adjusting its texts.
 */
#include "mainwindow/WindowRozuruRidiv.h"
#include "requisitionwindow/WindowRequisition.h"

void WindowRozuruRidiv::ShowForcesRequisitionScreen(int32_t side) {
    WindowRequisition& requisition = WindowRequisition::instance();
    requisition.show();
    requisition.TabPanelForces.setValue(side);
    requisition.InitMyTeams(myBattle, this);
    requisition.AdjustTextsToMyTeams();
}
