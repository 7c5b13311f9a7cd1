#include "DemoBattles.h"
#include "DemoInstallation.h"
#include "core/App.h"
#include "core/Startup.h"
#include "fixtures/GameInstallation.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/ScriptedHost.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <fstream>
#include <iterator>

namespace {

// The battle of the list that the benchmarks choose, in the demo installation.
constexpr int32_t ChosenBattle = 7;

GameInstallation& installation() {
    static GameInstallation install;
    static bool written = [] {
        DemoInstallation::write(install);
        return true;
    }();
    (void)written;
    return install;
}

// The editor started on the demo installation, with the main window shown and a battle in it.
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
// filled and the shown side's canvas drawn.
void BM_ChooseBattleFromTheListUntilTheCanvasIsDrawn(benchmark::State& state) {
    WindowRozuruRidiv& w = startedEditor();
    for (auto _ : state) {
        w.LoadCC2Battle(ChosenBattle, true);
        benchmark::DoNotOptimize(w.myBattle->CC2Map);
    }
}
BENCHMARK(BM_ChooseBattleFromTheListUntilTheCanvasIsDrawn)->Unit(benchmark::kMillisecond);

// The reference: the bytes of the files that the load reads (the battle folder's three files,
// the map's header file and its overview picture), each in one piece.
void BM_PlainReadOfTheSameFiles(benchmark::State& state) {
    const GameInstallation& install = installation();
    const auto entry = DemoBattles::battleList()[ChosenBattle];
    const std::string folder =
        install.battlesHost() + "/" + DemoBattles::folderName(entry, true) + "/";
    const std::string map = "Map" + std::to_string(DemoBattles::mapOf(entry).number);
    const std::string files[] = {folder + "Scenario", folder + "AlOOB", folder + "AxOOB",
                                 install.mapsHost() + "/" + map,
                                 install.graphicsMapsHost() + "/OV" + map};
    for (auto _ : state) {
        size_t total = 0;
        for (const std::string& f : files) {
            std::ifstream in(f, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
            total += bytes.size();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_PlainReadOfTheSameFiles)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qtApp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
