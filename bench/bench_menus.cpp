#include "battle/BattleClass.h"
#include "core/App.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/Application.h"
#include "platform/ScriptedHost.h"
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

namespace {

// A battle list of n battles, as 'Batnames' gives it.
BattlePtr battleList(int n) {
    BattlePtr first;
    BattlePtr last;
    for (int k = 0; k < n; ++k) {
        auto b = std::make_shared<BattleClass>();
        b->Init();
        b->Name = "Battle of the long bridge, day " + std::to_string(k);
        b->CC2Operation = k / 10;
        b->CC2Index = k % 10;
        (last ? last->successor : first) = b;
        last = b;
    }
    return first;
}

// Resident memory of this process in MB.
double residentMB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

// A fresh application under the battle menu bar, holding a list of 255 battles.
void freshApplicationWithBattleList() {
    Window::destroyAll();
    Application::reset();
    MenuBar1::reset();
    setHost(std::make_unique<ScriptedHost>());
    createApp();
    app().InitDefaultSettings();
    Application::setMenuBar(MenuBar1::instance());
    app().gBatNames = battleList(255);
}

void freshApplicationWithMainWindow() {
    freshApplicationWithBattleList();
    WindowRozuruRidiv::instance().show();
}

// The three battle submenus filled with 255 battles each while the main window shows the
// menu bar: 762 items added and named. The memory counter is the growth of the resident size
// over all iterations, with everything the event loop would free freed.
void BM_FillThreeBattleSubmenusWithMainWindowOpen(benchmark::State& state) {
    freshApplicationWithMainWindow();
    Window::freeClosed();
    double before = residentMB();
    for (auto _ : state) {
        state.PauseTiming();
        freshApplicationWithMainWindow();
        state.ResumeTiming();
        app().InitBatnamesBattleMenu();
    }
    Window::destroyAll();
    state.counters["rss_growth_MB"] = residentMB() - before;
}
BENCHMARK(BM_FillThreeBattleSubmenusWithMainWindowOpen)->Unit(benchmark::kMillisecond);

// The reference: the same 762 items added to the menu tree with no window showing it.
void BM_FillThreeBattleSubmenusWithoutWindow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        freshApplicationWithBattleList();
        state.ResumeTiming();
        app().InitBatnamesBattleMenu();
    }
}
BENCHMARK(BM_FillThreeBattleSubmenusWithoutWindow)->Unit(benchmark::kMillisecond);

} // namespace
