/*
 * Resets a battle and edits its deployment meshes and victory locations in place. Init rebuilds
 * each record table through RecordTable::renew with fresh, initialized records and sets the
 * default numbering. The mesh commands walk a grid sized by BattleFileSupport from the attached
 * map. PlaceThisVLOnTop rotates the victory-location slots so that one entry becomes the first.
 */
#include "battle/BattleClass.h"
#include "battle/BattleFileSupport.h"

int32_t BattleClass::CC2BattleNumber() const {
    // The product is formed in 64 bits before being narrowed back. Operation 10 with index 3 gives
    // 103.
    return static_cast<int32_t>(static_cast<int64_t>(CC2Operation) * 10 + CC2Index);
}

namespace {

// Replaces every pointer in the table with a new record and calls its Init, so no slot is left
// null or shared with an earlier battle.
template <class Record, class Table> void newRecords(Table& table) {
    for (std::shared_ptr<Record>& entry : table) {
        entry = std::make_shared<Record>();
        entry->Init();
    }
}

void newTeamSlots(std::array<std::array<FighterPtr, BattleTeamSlotsPerSide>, MaxSides + 1>& t) {
    for (auto& side : t)
        newRecords<FighterClass>(side);
}

// Each side gets its own date object, so editing one side's date leaves the others unchanged.
void newDates(std::array<DateTimePtr, MaxSides + 1>& dates) {
    for (DateTimePtr& date : dates)
        date = std::make_shared<DateTimeClass>(DateTimeClass{44, 9, 17, 10});
}

} // namespace

void BattleClass::Init() {
    Available = true;
    BattleTeams.renew(newTeamSlots);
    BattleDeploy.renew(newRecords<DeploymentMeshClass>);
    VictoryLocation.renew(newRecords<VictoryLocationClass>);
    ReinforcementDates.renew(newDates);
    RequisitionPoints.fill(0);
    SideToUseForInitialSetup = 0;
    BridgeBlowTime = 0;
    CC2Sector = 1;
    CC2Index = 0;
    CC2Operation = 10;
    // Derived from the defaults just set: operation 10 and index 0 give map 100, and the mini-map
    // matches it.
    CC2Map = CC2BattleNumber();
    CC2MiniMap = CC2Map;
    Description.clear();
    Name.clear();
    VersionID = "41";
    AssociatedMap.reset();
    successor.reset();
}

// Both mesh commands work on the battle map's whole grid, so that zones beyond the first
// 20 mega-tiles of a large map take part.
void BattleClass::ExchangeMeshes() {
    MeshPtr blue = BattleDeploy[SideBlue];
    MeshPtr red = BattleDeploy[SideRed];
    if (!blue || !red)
        return;
    int32_t width = BattleFileSupport::gridWidth(*this);
    int32_t height = BattleFileSupport::gridHeight(*this);
    // Cells are swapped one by one through a temporary, only within the grid that gridWidth and
    // gridHeight allow.
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            int32_t b = blue->Mesh(x, y);
            blue->SetMesh(x, y, red->Mesh(x, y));
            red->SetMesh(x, y, b);
        }
}

void BattleClass::CopyMesh(int32_t from, int32_t to) {
    // Only sides 0 and 1 take part. Copying a side onto itself, or using any other index, does
    // nothing.
    if (from == to || from < 0 || to < 0 || from >= 2 || to >= 2)
        return;
    MeshPtr source = BattleDeploy[from];
    MeshPtr target = BattleDeploy[to];
    if (!source || !target)
        return;
    int32_t width = BattleFileSupport::gridWidth(*this);
    int32_t height = BattleFileSupport::gridHeight(*this);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            target->SetMesh(x, y, source->Mesh(x, y));
}

void BattleClass::PlaceThisVLOnTop(int32_t index) {
    // Slot 0 must exist because it receives the moved entry.
    if (index < 0 || index >= MaxVictoryLocations || !VictoryLocation[0] || !VictoryLocation[index])
        return;
    // This scratch record holds the chosen entry's name, value and position before the shift
    // overwrites its slot. No other fields are moved.
    VictoryLocationClass kept;
    kept.Init();
    const VictoryLocationClass& moved = *VictoryLocation[index];
    kept.Name = moved.Name;
    kept.Value = moved.Value;
    kept.xDeploy = moved.xDeploy;
    kept.yDeploy = moved.yDeploy;
    // Walks from index down to 1, each slot taking the contents of the one before it. For example,
    // A,B,C with index 2 becomes C,A,B. A pair with a missing record is skipped.
    for (int32_t i = index; i >= 1; --i) {
        const VictoryLocationPtr& before = VictoryLocation[i - 1];
        const VictoryLocationPtr& at = VictoryLocation[i];
        if (!before || !at)
            continue;
        at->Name = before->Name;
        at->Value = before->Value;
        at->xDeploy = before->xDeploy;
        at->yDeploy = before->yDeploy;
    }
    VictoryLocationClass& top = *VictoryLocation[0];
    top.Name = kept.Name;
    top.Value = kept.Value;
    top.xDeploy = kept.xDeploy;
    top.yDeploy = kept.yDeploy;
}
