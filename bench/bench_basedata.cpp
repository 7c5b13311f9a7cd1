#include "LimitInstallation.h"
#include "common/PlainRead.h"
#include "core/App.h"
#include "core/FileTypes.h"
#include "fixtures/GameInstallation.h"
#include "platform/ScriptedHost.h"
#include <benchmark/benchmark.h>

namespace {

// The base data of the limit-size installation (150 team types, 255 battles) for all runs.
GameInstallation& installation() {
    static GameInstallation install = [] {
        FileTypes::_Initialize();
        setHost(std::make_unique<ScriptedHost>());
        return GameInstallation();
    }();
    static bool written = [] {
        LimitInstallation::writeBaseData(install);
        return true;
    }();
    (void)written;
    return install;
}

// What start-up does with the base data: Teams, TeamDesc and Batnames read into fresh tables
// (made, like the tables read before, outside the measured time: they are no reading).
void BM_LoadBaseData(benchmark::State& state) {
    installation();
    for (auto _ : state) {
        state.PauseTiming();
        createApp();
        app().InitDefaultSettings();
        app().InitGlobalCCProperties();
        state.ResumeTiming();
        app().LoadCC2FileTeams();
        app().LoadCC2FileBatnames();
        benchmark::DoNotOptimize(app().gBatNames);
    }
}
BENCHMARK(BM_LoadBaseData)->Unit(benchmark::kMicrosecond);

// The reference: the same three files' bytes read in one piece each.
void BM_PlainReadOfTheSameFiles(benchmark::State& state) {
    const GameInstallation& install = installation();
    const std::string files[] = {install.baseHost() + "/Teams", install.baseHost() + "/TeamDesc",
                                 install.baseHost() + "/Batnames"};
    for (auto _ : state)
        benchmark::DoNotOptimize(plainReadOfFiles(files));
}
BENCHMARK(BM_PlainReadOfTheSameFiles)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
