// Reading and writing a full battle as a user battle file and as a battle folder (Scenario,
// AlOOB, AxOOB), with a plain read of the same files as the reference figure: those and the
// map file that the readers read for the grid's size.
#include "battle/BattleClass.h"
#include "battle/UserBattleFile.h"
#include "common/PlainRead.h"
#include "core/App.h"
#include "core/FileTypes.h"
#include "fixtures/BattleFileWriters.h"
#include "fixtures/GameInstallation.h"
#include "platform/FolderItem.h"
#include "platform/ScriptedHost.h"
#include <benchmark/benchmark.h>

namespace {

// Gives each grid its own map number, e.g. 20 gives 102 and 160 gives 116, so the two battle
// folders in Setup never share a map file.
int32_t mapOf(int32_t grid) {
    return 100 + grid / 10;
}

// Every field in use on a grid of `grid` x `grid` mega-tiles.
BattleFiles::Battle fullBattle(int32_t grid) {
    BattleFiles::Battle d;
    d.width = grid;
    d.height = grid;
    d.name = "Full battle";
    d.description = "Every field of a battle in use.";
    d.map = mapOf(grid);
    d.bridgeBlowTime = 15;
    d.initialSide = 1;
    d.requisition = {350, 275};
    // The two fills' ranges stay apart: for grid 20 they run from 0 to 8 and from 12 to 19, and
    // for grid 160 from 0 to 64 and from 96 to 159.
    d.fillZone(0, 0, 0, grid * 2 / 5, grid - 1, 1);
    d.fillZone(1, grid * 3 / 5, 0, grid - 1, grid - 1, 2);
    // The coordinates (i, 19 - i) run from (0, 19) to (9, 10), so they fit inside the smallest
    // grid of 20.
    for (int32_t i = 0; i < 10; ++i)
        d.victoryLocations[static_cast<size_t>(i)] = {"Location " + std::to_string(i), i, 19 - i,
                                                      10};
    // Fifteen entries per side; the first field runs 0, 3, …, 42 and the fifth cycles through 0 to
    // 7.
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t slot = 0; slot < 15; ++slot)
            d.teams[static_cast<size_t>(side)].push_back(
                {slot * 3, 4, slot, slot, slot % 8, 123, "// Team " + std::to_string(slot)});
    return d;
}

// The grids of the battle folders: the user battle file's own and the largest.
constexpr int32_t Grids[] = {20, 160};

// Members are built in declaration order, so game exists before userPath's initializer calls
// game.root().
struct Setup {
    GameInstallation game;
    std::string userBytes = BattleFiles::userBattle(fullBattle(20));
    std::string userPath = game.root() + "/user/Full";
    FolderItemPtr userFile;

    // The file types and host are set before createApp, and the user file is written before
    // fromHostPath looks it up.
    Setup() {
        FileTypes::_Initialize();
        setHost(std::make_unique<ScriptedHost>());
        createApp();
        app().InitDefaultSettings();
        GameInstallation::writeFile(userPath, userBytes);
        userFile = FolderItem::fromHostPath(userPath);
        for (int32_t grid : Grids) {
            BattleFiles::writeBattleFolder(game, folderName(grid), fullBattle(grid));
            BattleFiles::writeMap(game, mapOf(grid), grid, grid);
        }
    }

    // For example, grid 20 gives "123120" and grid 160 gives "1231160".
    static std::string folderName(int32_t grid) { return "1231" + std::to_string(grid); }
    // The map file that the readers read for the grid's size.
    std::string mapFile(int32_t grid) const {
        return game.mapsHost() + "/Map" + std::to_string(mapOf(grid));
    }
    FolderItemPtr folder(int32_t grid) const {
        return FolderItem::fromHostPath(game.battlesHost() + "/" + folderName(grid));
    }
    std::vector<std::string> folderFiles(int32_t grid) const {
        const std::string host = game.battlesHost() + "/" + folderName(grid) + "/";
        return {host + "Scenario", host + "AlOOB", host + "AxOOB", mapFile(grid)};
    }
};

// A function-local static: the first benchmark to call it builds the installation, and every later
// one reuses it.
Setup& setup() {
    static Setup s;
    return s;
}

// bytes keeps the last iteration's total, and that total is multiplied by the iteration count for
// the throughput figure.
void plainRead(benchmark::State& state, const std::vector<std::string>& files) {
    size_t bytes = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(bytes = plainReadOfFiles(files));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}

void BM_PlainReadUserBattleFile(benchmark::State& state) {
    plainRead(state, {setup().userPath, setup().mapFile(20)});
}

void BM_PlainReadBattleFolderFiles(benchmark::State& state) {
    plainRead(state, setup().folderFiles(static_cast<int32_t>(state.range(0))));
}

void BM_ReadUserBattle(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        BattleClass battle;
        battle.ReadFromFile(s.userFile);
        benchmark::DoNotOptimize(battle.CC2Map);
    }
    // The byte figure counts only the user file, even though the map file is read as well.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.userBytes.size()));
}

// The battle is read once before the loop, and every iteration saves it over the same target path.
void BM_WriteUserBattle(benchmark::State& state) {
    Setup& s = setup();
    BattleClass battle;
    battle.ReadFromFile(s.userFile);
    FolderItemPtr target = FolderItem::fromHostPath(s.game.root() + "/user/Written");
    for (auto _ : state)
        benchmark::DoNotOptimize(CC2UserBattleFile::Save(battle, target));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.userBytes.size()));
}

// Sums the sizes of the folder's three files plus the map file. It is called after the timed loop,
// so its reads are not measured.
size_t folderBytes(const Setup& s, int32_t grid) {
    size_t total = 0;
    for (const std::string& f : s.folderFiles(grid))
        total += GameInstallation::readFile(f).size();
    return total;
}

void BM_ReadBattleFolder(benchmark::State& state) {
    Setup& s = setup();
    const auto grid = static_cast<int32_t>(state.range(0));
    const FolderItemPtr folder = s.folder(grid);
    for (auto _ : state) {
        BattleClass battle;
        // The Scenario file is read before the two side files, in the same order that
        // BM_WriteBattleFolder uses.
        battle.ReadFromFile(folder->child("Scenario"));
        battle.ReadFromOOBFile(folder->child("AlOOB"), SideBlue);
        battle.ReadFromOOBFile(folder->child("AxOOB"), SideRed);
        benchmark::DoNotOptimize(battle.CC2Map);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(folderBytes(s, grid)));
}

void BM_WriteBattleFolder(benchmark::State& state) {
    Setup& s = setup();
    const auto grid = static_cast<int32_t>(state.range(0));
    const FolderItemPtr folder = s.folder(grid);
    BattleClass battle;
    battle.ReadFromFile(folder->child("Scenario"));
    battle.ReadFromOOBFile(folder->child("AlOOB"), SideBlue);
    battle.ReadFromOOBFile(folder->child("AxOOB"), SideRed);
    // The folder is created before fromHostPath is given its path.
    GameInstallation::makeFolder(s.game.root() + "/written");
    FolderItemPtr target = FolderItem::fromHostPath(s.game.root() + "/written");
    for (auto _ : state) {
        battle.SaveToScenario(target);
        battle.SaveToOOB(target, SideBlue);
        battle.SaveToOOB(target, SideRed);
    }
    // The byte figure counts the source folder's files including the map, while the loop writes
    // only the three battle files.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(folderBytes(s, grid)));
}

} // namespace

BENCHMARK(BM_PlainReadUserBattleFile);
BENCHMARK(BM_ReadUserBattle);
BENCHMARK(BM_WriteUserBattle);
// The arguments must be values listed in Grids, because Setup writes battle folders only for those
// grids.
BENCHMARK(BM_PlainReadBattleFolderFiles)->Arg(20)->Arg(160);
BENCHMARK(BM_ReadBattleFolder)->Arg(20)->Arg(160);
BENCHMARK(BM_WriteBattleFolder)->Arg(20)->Arg(160);
BENCHMARK_MAIN();
