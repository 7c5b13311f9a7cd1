#include "LimitInstallation.h"
#include "common/PlainRead.h"
#include "core/App.h"
#include "core/Startup.h"
#include "fixtures/GameInstallation.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/Application.h"
#include "platform/ScriptedHost.h"
#include <benchmark/benchmark.h>

namespace {

// The limit-size installation (150 team types, 255 battles, 2000 archive entries), which
// start-up finds through its preferences as a user's would be.
GameInstallation& installation() {
    static GameInstallation install;
    static bool written = [] {
        LimitInstallation::write(install);
        return true;
    }();
    (void)written;
    return install;
}

// From Startup to the shown main window: settings, preferences, the three loads behind the
// loading box, the battle menus, the hidden windows and the main window's form.
void BM_StartupToShownMainWindow(benchmark::State& state) {
    installation();
    for (auto _ : state) {
        state.PauseTiming();
        Window::destroyAll();
        Application::reset();
        MenuBar1::reset();
        setHost(std::make_unique<ScriptedHost>());
        state.ResumeTiming();
        Startup();
        benchmark::DoNotOptimize(WindowRozuruRidiv::instance().visible());
    }
}
BENCHMARK(BM_StartupToShownMainWindow)->Unit(benchmark::kMillisecond);

// The reference: the bytes of every base-data file start-up reads, each in one piece.
void BM_PlainReadOfTheBaseDataFiles(benchmark::State& state) {
    const GameInstallation& install = installation();
    const std::string files[] = {install.baseHost() + "/Teams", install.baseHost() + "/TeamDesc",
                                 install.baseHost() + "/Batnames",
                                 install.graphicsHost() + "/Gadget0",
                                 install.configHost() + "/Vorthane.ini"};
    size_t bytes = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(bytes = plainReadOfFiles(files));
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PlainReadOfTheBaseDataFiles)->Unit(benchmark::kMillisecond);

} // namespace
