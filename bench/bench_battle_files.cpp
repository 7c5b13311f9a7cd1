// Reading and writing a full battle as a user battle file and as a battle folder (Scenario,
// AlOOB, AxOOB), with a memcpy of the same bytes as the reference figure.
#include "battle/BattleClass.h"
#include "battle/UserBattleFile.h"
#include "common/CopyReference.h"
#include "core/App.h"
#include "core/FileTypes.h"
#include "fixtures/BattleFileWriters.h"
#include "fixtures/GameInstallation.h"
#include "platform/FolderItem.h"
#include "platform/ScriptedHost.h"
#include <benchmark/benchmark.h>

namespace {

BattleFiles::Battle fullBattle() {
    BattleFiles::Battle d;
    d.name = "Full battle";
    d.description = "Every field of a battle in use.";
    d.map = 123;
    d.bridgeBlowTime = 15;
    d.initialSide = 1;
    d.requisition = {350, 275};
    d.fillZone(0, 0, 0, 8, 19, 1);
    d.fillZone(1, 12, 0, 19, 19, 2);
    for (int32_t i = 0; i < 10; ++i)
        d.victoryLocations[static_cast<size_t>(i)] = {"Location " + std::to_string(i), i, 19 - i,
                                                      10};
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t slot = 0; slot < 15; ++slot)
            d.teams[static_cast<size_t>(side)].push_back(
                {slot * 3, 4, slot, slot, slot % 8, 123, "// Team " + std::to_string(slot)});
    return d;
}

struct Setup {
    GameInstallation game;
    BattleFiles::Battle description = fullBattle();
    std::string userBytes = BattleFiles::userBattle(description);
    std::string folderBytes = BattleFiles::scenario(description) +
                              BattleFiles::oob(description, 0) + BattleFiles::oob(description, 1);
    FolderItemPtr userFile;
    FolderItemPtr folder;

    Setup() {
        FileTypes::_Initialize();
        setHost(std::make_unique<ScriptedHost>());
        createApp();
        app().InitDefaultSettings();
        GameInstallation::writeFile(game.root() + "/user/Full", userBytes);
        BattleFiles::writeBattleFolder(game, "1231", description);
        BattleFiles::writeMap(game, 123, 20, 20);
        userFile = FolderItem::fromHostPath(game.root() + "/user/Full");
        folder = FolderItem::fromHostPath(game.battlesHost() + "/1231");
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void BM_MemcpyUserBattleBytes(benchmark::State& state) {
    copyReference(state, setup().userBytes);
}

void BM_MemcpyBattleFolderBytes(benchmark::State& state) {
    copyReference(state, setup().folderBytes);
}

void BM_ReadUserBattle(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        BattleClass battle;
        battle.ReadFromFile(s.userFile);
        benchmark::DoNotOptimize(battle.CC2Map);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.userBytes.size()));
}

void BM_WriteUserBattle(benchmark::State& state) {
    Setup& s = setup();
    BattleClass battle;
    battle.ReadFromFile(s.userFile);
    FolderItemPtr target = FolderItem::fromHostPath(s.game.root() + "/user/Written");
    for (auto _ : state)
        benchmark::DoNotOptimize(CC2UserBattleFile::Save(battle, target));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.userBytes.size()));
}

void BM_ReadBattleFolder(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        BattleClass battle;
        battle.ReadFromFile(s.folder->child("Scenario"));
        battle.ReadFromOOBFile(s.folder->child("AlOOB"), SideBlue);
        battle.ReadFromOOBFile(s.folder->child("AxOOB"), SideRed);
        benchmark::DoNotOptimize(battle.CC2Map);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.folderBytes.size()));
}

void BM_WriteBattleFolder(benchmark::State& state) {
    Setup& s = setup();
    BattleClass battle;
    battle.ReadFromFile(s.folder->child("Scenario"));
    battle.ReadFromOOBFile(s.folder->child("AlOOB"), SideBlue);
    battle.ReadFromOOBFile(s.folder->child("AxOOB"), SideRed);
    GameInstallation::makeFolder(s.game.root() + "/written");
    FolderItemPtr target = FolderItem::fromHostPath(s.game.root() + "/written");
    for (auto _ : state) {
        battle.SaveToScenario(target);
        battle.SaveToOOB(target, SideBlue);
        battle.SaveToOOB(target, SideRed);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.folderBytes.size()));
}

} // namespace

BENCHMARK(BM_MemcpyUserBattleBytes);
BENCHMARK(BM_ReadUserBattle);
BENCHMARK(BM_WriteUserBattle);
BENCHMARK(BM_MemcpyBattleFolderBytes);
BENCHMARK(BM_ReadBattleFolder);
BENCHMARK(BM_WriteBattleFolder);
BENCHMARK_MAIN();
