#include "battle/BattleClass.h"
#include "core/App.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/Application.h"
#include "platform/ScriptedHost.h"
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>
#include <vector>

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

// A fresh application under the battle menu bar, holding a list of n battles.
void freshApplicationWithBattleList(int n) {
    Window::destroyAll();
    Application::reset();
    MenuBar1::reset();
    setHost(std::make_unique<ScriptedHost>());
    createApp();
    app().InitDefaultSettings();
    Application::setMenuBar(MenuBar1::instance());
    app().gBatNames = battleList(n);
}

void freshApplicationWithMainWindow(int n) {
    freshApplicationWithBattleList(n);
    WindowRozuruRidiv::instance().show();
}

int battles(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

// From a few battles up to the 255 that a menu holds.
void battleCounts(benchmark::internal::Benchmark* b) {
    for (int n : {32, 64, 128, 255})
        b->Arg(n);
    b->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
}

// The three battle submenus filled with n battles each while the main window shows the menu
// bar: 3 (n - 1) items added and named. The time per battle stays the same from 32 battles to
// 255 (the fitted complexity is N). The memory counter is the growth of the resident size over
// all iterations, with everything the event loop would free freed.
void BM_FillThreeBattleSubmenusWithMainWindowOpen(benchmark::State& state) {
    freshApplicationWithMainWindow(battles(state));
    Window::freeClosed();
    double before = residentMB();
    for (auto _ : state) {
        state.PauseTiming();
        freshApplicationWithMainWindow(battles(state));
        state.ResumeTiming();
        app().InitBatnamesBattleMenu();
    }
    Window::destroyAll();
    state.counters["rss_growth_MB"] = residentMB() - before;
    state.SetComplexityN(battles(state));
}
BENCHMARK(BM_FillThreeBattleSubmenusWithMainWindowOpen)->Apply(battleCounts);

// The same items added to the menu tree with no window showing it.
void BM_FillThreeBattleSubmenusWithoutWindow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        freshApplicationWithBattleList(battles(state));
        state.ResumeTiming();
        app().InitBatnamesBattleMenu();
    }
    state.SetComplexityN(battles(state));
}
BENCHMARK(BM_FillThreeBattleSubmenusWithoutWindow)->Apply(battleCounts);

// A second fill with the same list, as after selecting the installation again: every item is
// found and given its text anew.
void BM_RefillThreeBattleSubmenusWithMainWindowOpen(benchmark::State& state) {
    freshApplicationWithMainWindow(battles(state));
    app().InitBatnamesBattleMenu();
    for (auto _ : state)
        app().InitBatnamesBattleMenu();
    Window::destroyAll();
    state.SetComplexityN(battles(state));
}
BENCHMARK(BM_RefillThreeBattleSubmenusWithMainWindowOpen)->Apply(battleCounts);

// The reference: a plain walk over the battle list that makes the three items' texts, without
// any menu.
void BM_PlainWalkOverTheBattleList(benchmark::State& state) {
    BattlePtr list = battleList(battles(state));
    std::vector<std::string> texts;
    for (auto _ : state) {
        texts.clear();
        for (const BattleClass* b = list.get(); b; b = b->successor.get()) {
            const std::string number = std::to_string(b->CC2BattleNumber());
            texts.push_back(b->Name);
            texts.push_back(b->Name + "   (Battle 1" + number + ")");
            texts.push_back(b->Name + "   (Battle " + number + ")");
        }
        benchmark::DoNotOptimize(texts.data());
    }
    state.SetComplexityN(battles(state));
}
BENCHMARK(BM_PlainWalkOverTheBattleList)->Apply(battleCounts);

} // namespace
