/*
 * These fixture helpers build a fresh synthetic game installation for each battle test, created
 * after the base fixture's setup and dropped after its teardown. File helpers write and read bytes
 * under that installation's root through folder items. battleFrom turns a plain battle description
 * into an initialised battle record, so writers can be compared against fixture output.
 */
#include "BattleTestSupport.h"
#include "basedata/TeamClass.h"

void BattleTest::SetUp() {
    AppTest::SetUp();
    game_ = std::make_unique<GameInstallation>();
}

void BattleTest::TearDown() {
    AppTest::TearDown();
    // The installation outlives the base fixture's teardown and is released only afterwards.
    game_.reset();
}

FolderItemPtr BattleTest::fileWith(const std::string& name, const std::string& bytes) {
    // Files are written under the installation's root, so each test's files go with that
    // installation.
    std::string host = game().root() + "/" + name;
    GameInstallation::writeFile(host, bytes);
    return FolderItem::fromHostPath(host);
}

FolderItemPtr BattleTest::itemAt(const std::string& hostPath) {
    return FolderItem::fromHostPath(hostPath);
}

std::string BattleTest::bytesOf(const FolderItemPtr& item) {
    return GameInstallation::readFile(item->hostPath());
}

void BattleTest::nameTeams(const std::map<int32_t, std::string>& shortNames) {
    for (const auto& [id, shortName] : shortNames) {
        auto team = std::make_shared<TeamClass>();
        team->ShortName = shortName;
        // at() throws for an id outside the team table instead of growing it.
        a().gTeams.at(static_cast<size_t>(id)) = team;
    }
}

BattlePtr battleFrom(const BattleFiles::Battle& d, bool withMap) {
    auto b = std::make_shared<BattleClass>();
    // Init runs first so that every record table holds records before the description's values are
    // written into them.
    b->Init();
    b->Name = d.name;
    b->Description = d.description;
    b->CC2Map = d.map;
    if (withMap) {
        b->AssociatedMap = std::make_shared<MapClass>();
        b->AssociatedMap->Name = "Map" + std::to_string(d.map);
        b->AssociatedMap->WidthDeploy = d.width;
        b->AssociatedMap->HeightDeploy = d.height;
    }
    // Only sides 0 and 1 are filled; team slots are filled from 0 in the description's order.
    for (int32_t side = 0; side < 2; ++side) {
        for (const auto& [cell, value] : d.zones[side])
            b->BattleDeploy[side]->SetMesh(cell.first, cell.second, value);
        for (size_t slot = 0; slot < d.teams[side].size(); ++slot) {
            const BattleFiles::Team& t = d.teams[side][slot];
            FighterClass& f = *b->BattleTeams[side][slot];
            f.TeamClassID = t.classId;
            f.Skill = t.skill;
            f.DeployX = t.x;
            f.DeployY = t.y;
            f.DeployDirection = t.direction;
            f.DeployMapFixing = t.map;
            f.CommentText = t.comment;
        }
        const BattleFiles::Date& date = d.dates[side];
        *b->ReinforcementDates[side] = DateTimeClass{date.year, date.month, date.day, date.hour};
        b->RequisitionPoints[side] = d.requisition[side];
    }
    // Victory locations go into the entries with the same index as in the description.
    for (size_t i = 0; i < d.victoryLocations.size(); ++i) {
        const BattleFiles::VictoryLocation& vl = d.victoryLocations[i];
        *b->VictoryLocation[i] = VictoryLocationClass{vl.name, vl.x, vl.y, vl.value};
    }
    b->BridgeBlowTime = d.bridgeBlowTime;
    b->SideToUseForInitialSetup = d.initialSide;
    return b;
}
