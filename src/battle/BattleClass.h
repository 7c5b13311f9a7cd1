#pragma once
#include "battle/BattleRecords.h"
#include "battle/RecordTable.h"
#include "platform/FolderItem.h"
#include <array>

class BattleClass;
using BattlePtr = std::shared_ptr<BattleClass>;

// One battle: the battle being edited, or one entry of the game's battle list.
class BattleClass {
  public:
    int32_t CC2Sector = 0;
    int32_t CC2Operation = 0;
    std::string Name;
    int32_t CC2Index = 0;
    bool Available = false;
    int32_t CC2MiniMap = 0;
    BattlePtr successor;
    std::string Description;
    // [side 0..2][slot 0..50]
    RecordTable<std::array<std::array<FighterPtr, BattleTeamSlotsPerSide>, MaxSides + 1>>
        BattleTeams;
    RecordTable<std::array<MeshPtr, MaxSides + 1>> BattleDeploy;
    int32_t SideToUseForInitialSetup = 0;
    int32_t BridgeBlowTime = 0;
    std::array<int32_t, MaxSides + 1> RequisitionPoints{};
    int32_t CC2Map = 0;
    RecordTable<std::array<VictoryLocationPtr, MaxVictoryLocations + 1>> VictoryLocation;
    std::string VersionID;
    MapPtr AssociatedMap;
    RecordTable<std::array<DateTimePtr, MaxSides + 1>> ReinforcementDates;

    int32_t CC2BattleNumber() const;
    void Init();
    // The outcome is in the record: a map is attached exactly when a battle was read.
    void ReadFromFile(const FolderItemPtr& file);
    void ReadFromOOBFile(const FolderItemPtr& file, int32_t side);
    void ExchangeMeshes();
    void CopyMesh(int32_t from, int32_t to);
    void PlaceThisVLOnTop(int32_t index);
    void SaveAsScenarioAlOOBAxOOB();
    void SaveToScenario(const FolderItemPtr& folder);
    void SaveToOOB(const FolderItemPtr& folder, int32_t side);
    void GetMapDimensionsFromFileWithoutSearch();
};
