/*
 * Handles the main window's menu commands. The load, map and forces commands first make an empty,
 * initialised battle when there is none. Commands that hand the battle on (map, forces and every
 * save) call PrepareForSaving first, so that what is typed in the form reaches the battle. Save,
 * mesh and overview-map commands do nothing without a battle. Every handler returns false.
 */
#include "core/App.h"
#include "core/Text.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/Host.h"

namespace {

// The commands that load into the battle or hand it on make an empty one when there is none.
void ensureBattle(WindowRozuruRidiv& w) {
    // Init runs once on the new battle, before any loader or PrepareForSaving touches it.
    if (!w.myBattle) {
        w.myBattle = std::make_shared<BattleClass>();
        w.myBattle->Init();
    }
}

void repaintShownSide(WindowRozuruRidiv& w, bool clearFirst) {
    // The shown tab's index is passed as the side to draw, and -1, -1 passes no pointer position.
    w.CanvasOVMRePaint(w.TabPanelOVM.value(), -1, -1, clearFirst);
}

} // namespace

bool WindowRozuruRidiv::_MenuBatnamesBattle_Action(int32_t index) {
    ensureBattle(*this);
    // The second argument is true for the Batnames and single-battle menus, and false only for the
    // operation-battle menu.
    LoadCC2Battle(index, true);
    return false;
}

bool WindowRozuruRidiv::_MenuSingleBattle_Action(int32_t index) {
    ensureBattle(*this);
    LoadCC2Battle(index, true);
    return false;
}

bool WindowRozuruRidiv::_MenuOpsBattle_Action(int32_t index) {
    ensureBattle(*this);
    LoadCC2Battle(index, false);
    return false;
}

bool WindowRozuruRidiv::_MapSelectMap_Action() {
    ensureBattle(*this);
    // The form is copied in before the map loads, so edits typed so far are in the battle that the
    // loader works on.
    PrepareForSaving();
    LoadMapByMapFile();
    return false;
}

bool WindowRozuruRidiv::_MapSelectScenario_Action() {
    ensureBattle(*this);
    PrepareForSaving();
    LoadMapByScenarioFile();
    return false;
}

bool WindowRozuruRidiv::_ForcesLoadforcesfromAlOOBAxOOBfiles_Action() {
    ensureBattle(*this);
    PrepareForSaving();
    LoadOOB();
    return false;
}

bool WindowRozuruRidiv::_ForcesEditForces_Action() {
    ensureBattle(*this);
    PrepareForSaving();
    ShowForcesRequisitionScreen(SideBlue);
    return false;
}

bool WindowRozuruRidiv::_FileOpenBattleFromFolder_Action() {
    // Unlike the other load commands, this one makes no battle first.
    LoadBattleFromAnyFolder();
    return false;
}

bool WindowRozuruRidiv::_FileSaveAsUserBattle_Action() {
    // Without a battle the save is skipped without a message; Event_EnableMenuItems also disables
    // this item then.
    if (myBattle) {
        PrepareForSaving();
        SaveAsCC2UserBattle();
    }
    return false;
}

bool WindowRozuruRidiv::_FileSaveAsFolderBattle_Action() {
    if (myBattle) {
        PrepareForSaving();
        myBattle->SaveAsScenarioAlOOBAxOOB();
    }
    return false;
}

bool WindowRozuruRidiv::_FileSaveAsScenario_Action() {
    if (myBattle) {
        PrepareForSaving();
        myBattle->SaveToScenario(nullptr);
    }
    return false;
}

bool WindowRozuruRidiv::_FileSaveAsAlOOB_Action() {
    if (myBattle) {
        PrepareForSaving();
        // SideBlue is used for the AlOOB save and SideRed for the AxOOB save.
        myBattle->SaveToOOB(nullptr, SideBlue);
    }
    return false;
}

bool WindowRozuruRidiv::_FileSaveAsAxOOB_Action() {
    if (myBattle) {
        PrepareForSaving();
        myBattle->SaveToOOB(nullptr, SideRed);
    }
    return false;
}

// The mesh commands change what the shown canvas draws, so it is drawn anew at once.
bool WindowRozuruRidiv::_MapExchangeSetup_Action() {
    if (myBattle) {
        myBattle->ExchangeMeshes();
        repaintShownSide(*this, true);
    }
    return false;
}

bool WindowRozuruRidiv::_MapCopyToRed_Action() {
    if (myBattle) {
        // Blue's mesh is copied onto Red's; _MapCopyToBlue runs the other way.
        myBattle->CopyMesh(SideBlue, SideRed);
        repaintShownSide(*this, true);
    }
    return false;
}

bool WindowRozuruRidiv::_MapCopyToBlue_Action() {
    if (myBattle) {
        myBattle->CopyMesh(SideRed, SideBlue);
        repaintShownSide(*this, true);
    }
    return false;
}

bool WindowRozuruRidiv::_EditEnableScenarioEditing_Action() {
    // Passes the inverse of the app's current flag to ToggleModdingFeatures.
    ToggleModdingFeatures(!app().gEnableScenarioEditing);
    return false;
}

bool WindowRozuruRidiv::_MapImportOVMapfile_Action() {
    if (myBattle) {
        InitOVMtoMapDimensions(true);
        repaintShownSide(*this, true);
    }
    return false;
}

// The cursor cell comes from the removed row's own cells: after a drag or a heading click the
// rows are not yet the slots of the same number. The repaint gets no pointer, only the cell.
bool WindowRozuruRidiv::_EditClear_Action() {
    if (!myBattle)
        return false;
    if (RadioButtonEditModeVL.value()) {
        const int32_t r = ListBoxVL.listIndex();
        // The selected row must lie within the victory-location slots, and the slot of the same
        // number must hold a location; otherwise nothing changes.
        if (r < 0 || r >= MaxVictoryLocations || !myBattle->VictoryLocation[r])
            return false;
        myXDeploy = Text::toInt32(ListBoxVL.cell(r, 2));
        myYDeploy = Text::toInt32(ListBoxVL.cell(r, 3));
        ListBoxVL.removeRow(ListBoxVL.listIndex());
        // The shortened list is written back at once, so afterwards row r is slot r again.
        ReArrangeVLsToListBox();
        repaintShownSide(*this, false);
    } else if (RadioButtonTeamDeployment.value() || RadioButtonEditModeDeployment.value()) {
        // In either deployment mode Clear only beeps; in any other mode it does nothing.
        host().beep();
    }
    return false;
}
