/*
 * Resets a battle and its per-slot records directly. BattleClass::Init gives every side a fresh
 * mesh, fresh fighter slots, zero requisition points and its own reinforcement date, then fills
 * all victory-location slots and restores the default numbering. The record Inits mark unset
 * fields with -1, "None" or an empty mesh.
 */
#include "battle/BattleClass.h"

int32_t BattleClass::CC2BattleNumber() const {
    return CC2Operation * 10 + CC2Index;
}

void BattleClass::Init() {
    Available = true;
    // The loop runs to MaxSides inclusive because the per-side arrays hold MaxSides + 1 entries.
    for (int32_t side = 0; side <= MaxSides; ++side) {
        auto s = static_cast<size_t>(side);
        BattleDeploy[s] = std::make_shared<DeploymentMeshClass>();
        BattleDeploy[s]->Init();
        for (FighterPtr& slot : BattleTeams[s]) {
            slot = std::make_shared<FighterClass>();
            slot->Init();
        }
        RequisitionPoints[s] = 0;
        auto date = std::make_shared<DateTimeClass>();
        date->Year = 44;
        date->Month = 9;
        date->Day = 17;
        date->Hour = 10;
        ReinforcementDates[s] = date;
    }
    for (VictoryLocationPtr& location : VictoryLocation) {
        location = std::make_shared<VictoryLocationClass>();
        location->Init();
    }
    SideToUseForInitialSetup = 0;
    BridgeBlowTime = 0;
    CC2Sector = 1;
    CC2Index = 0;
    CC2Operation = 10;
    CC2Map = CC2BattleNumber();
    CC2MiniMap = CC2Map;
    Description.clear();
    Name.clear();
    VersionID = "41";
    AssociatedMap = nullptr;
    successor = nullptr;
}

void FighterClass::Init() {
    // -1 marks no team class and no deployment position, direction or fixing.
    TeamClassID = -1;
    Skill = 4;
    DeployX = -1;
    DeployY = -1;
    DeployDirection = -1;
    DeployMapFixing = -1;
    CommentText.clear();
}

// Cells are allocated on their first write; an empty mesh reads 0 everywhere.
void DeploymentMeshClass::Init() {
    cells_.clear();
}

void VictoryLocationClass::Init() {
    // "None" with value 0 matches the form writtenVictoryLocationRow uses for an unused slot.
    Name = "None";
    xDeploy = 0;
    yDeploy = 0;
    Value = 0;
}
