// Choosing the listed battle on the largest map of the limit-size installation, until its
// canvas is drawn, beside a plain read of the files that the load reads.
#include "LimitInstallation.h"
#include "battle/BattleClass.h"
#include "common/PlainRead.h"
#include "core/App.h"
#include "core/Startup.h"
#include "fixtures/GameInstallation.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/ScriptedHost.h"
#include <benchmark/benchmark.h>

namespace {

GameInstallation& installation() {
    static GameInstallation install;
    static bool written = [] {
        LimitInstallation::write(install);
        return true;
    }();
    (void)written;
    return install;
}

// The editor started on the limit installation, with the main window shown and a battle in it.
WindowRozuruRidiv& startedEditor() {
    static WindowRozuruRidiv* window = [] {
        installation();
        setHost(std::make_unique<ScriptedHost>());
        Startup();
        WindowRozuruRidiv& w = WindowRozuruRidiv::instance();
        w._MenuSingleBattle_Action(0);
        return &w;
    }();
    return *window;
}

// A battle chosen from "Open Single Battle from 'Batnames'": its three files read, the form
// filled and the shown side's canvas drawn from the map's overview picture.
void BM_ChooseBattleFromTheListUntilTheCanvasIsDrawn(benchmark::State& state) {
    WindowRozuruRidiv& w = startedEditor();
    for (auto _ : state) {
        w.LoadCC2Battle(LimitInstallation::LargestMapBattle, true);
        benchmark::DoNotOptimize(w.myBattle->CC2Map);
    }
    state.counters["grid"] = w.myBattle->AssociatedMap ? w.myBattle->AssociatedMap->WidthDeploy : 0;
    state.counters["picture_side"] = w.myOriginalOVM ? w.myOriginalOVM->width() : 0;
}
BENCHMARK(BM_ChooseBattleFromTheListUntilTheCanvasIsDrawn)->Unit(benchmark::kMillisecond);

// The reference: the bytes of the files that the load reads (the battle folder's three files,
// the map's header file and its overview picture), each in one piece.
void BM_PlainReadOfTheSameFiles(benchmark::State& state) {
    const GameInstallation& install = installation();
    const std::string folder =
        install.battlesHost() + "/" +
        LimitInstallation::folderName(LimitInstallation::LargestMapBattle, true) + "/";
    const std::string map = "Map" + std::to_string(LimitInstallation::LargestMapNumber);
    const std::string files[] = {folder + "Scenario", folder + "AlOOB", folder + "AxOOB",
                                 install.mapsHost() + "/" + map,
                                 install.graphicsMapsHost() + "/OV" + map};
    size_t bytes = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(bytes = plainReadOfFiles(files));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_PlainReadOfTheSameFiles)->Unit(benchmark::kMillisecond);

} // namespace
