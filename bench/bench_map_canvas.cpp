// Redrawing the map canvas, as every pointer move over it does, beside a plain copy of the
// overview picture's pixels.
#include "battle/BattleClass.h"
#include "core/App.h"
#include "fixtures/GameInstallation.h"
#include "fixtures/GraphicsWriters.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/ScriptedHost.h"
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

constexpr int32_t PictureSide = 1024;

GameInstallation& game() {
    static GameInstallation g;
    return g;
}

// The main window with a battle on a square grid of `cells`: an overview picture, every cell
// of the Blue mesh in a zone and ten victory locations.
WindowRozuruRidiv& windowWithBattle(int32_t cells) {
    Window::destroyAll();
    setHost(std::make_unique<ScriptedHost>());
    createApp();
    app().InitDefaultSettings();
    app().InitGlobalCCProperties();
    app().gInternalColorDepth = 32;
    OVMapFile file{PictureSide, PictureSide, pixelsOf(PictureSide, PictureSide, [](int x, int y) {
                       return (x * 7 + y * 13) & 0x7fff;
                   })};
    GameInstallation::writeFile(game().graphicsMapsHost() + "/OVMap412", file.bytes());

    WindowRozuruRidiv& w = WindowRozuruRidiv::instance();
    auto battle = std::make_shared<BattleClass>();
    battle->Init();
    battle->AssociatedMap = std::make_shared<MapClass>();
    battle->AssociatedMap->Name = "Map412";
    battle->AssociatedMap->WidthDeploy = cells;
    battle->AssociatedMap->HeightDeploy = cells;
    for (int32_t y = 0; y < cells; ++y)
        for (int32_t x = 0; x < cells; ++x)
            battle->BattleDeploy[0]->SetMesh(x, y, 1 + (x + y) % 3);
    for (int32_t i = 0; i < MaxVictoryLocations; ++i) {
        VictoryLocationClass& vl = *battle->VictoryLocation[static_cast<size_t>(i)];
        vl.Name = "VL";
        vl.Value = 40;
        vl.xDeploy = i * cells / MaxVictoryLocations;
        vl.yDeploy = i * cells / MaxVictoryLocations;
    }
    w.myBattle = battle;
    w.InitOVMtoMapDimensions(false);
    w.myXDeploy = cells / 2;
    w.myYDeploy = cells / 2;
    return w;
}

void BM_CanvasOVMRePaint(benchmark::State& state) {
    WindowRozuruRidiv& w = windowWithBattle(static_cast<int32_t>(state.range(0)));
    const int32_t s = w.mySquareSize;
    for (auto _ : state)
        w.CanvasOVMRePaint(0, s + 1, s + 1, false);
    state.counters["side_px"] = w.myOVMWidth;
}
BENCHMARK(BM_CanvasOVMRePaint)->Arg(160)->Arg(20)->Unit(benchmark::kMillisecond);

// The least a redraw could do: copy the drawn overview picture's pixels once.
void BM_PlainCopyOfThePicture(benchmark::State& state) {
    WindowRozuruRidiv& w = windowWithBattle(static_cast<int32_t>(state.range(0)));
    const Picture& from = *w.myAdjustedOVM;
    Picture to(from.width(), from.height());
    const size_t rowBytes = static_cast<size_t>(from.width()) * sizeof(uint32_t);
    for (auto _ : state) {
        for (int32_t y = 0; y < from.height(); ++y)
            std::memcpy(to.scanLine(y), from.constScanLine(y), rowBytes);
        benchmark::DoNotOptimize(to.scanLine(0));
    }
    state.counters["side_px"] = from.width();
}
BENCHMARK(BM_PlainCopyOfThePicture)->Arg(160)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace
