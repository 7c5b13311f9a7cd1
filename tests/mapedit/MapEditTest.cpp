/*
 * Sets up the map window's state for the map tests. SetUp fixes the colour depth and progress-bar
 * step count before InitGlobalCCProperties runs. battleOn and showNewBattle give the window a
 * battle with or without a map and set up its geometry, and snap and px read the canvas back in
 * map coordinates.
 */
#include "mapedit/MapEditTest.h"
#include "fixtures/GraphicsWriters.h"

void MapEditTest::SetUp() {
    AppTest::SetUp();
    a().gInternalColorDepth = 32;
    a().gProgressBarStepCount = 20;
    a().InitGlobalCCProperties();
}

BattleClass& MapEditTest::battleOn(int32_t columns, int32_t rows) {
    auto battle = std::make_shared<BattleClass>();
    battle->Init();
    battle->AssociatedMap = std::make_shared<MapClass>();
    // This name pairs the map with the OVMap412 picture that writeOverviewMap writes.
    battle->AssociatedMap->Name = "Map412";
    battle->AssociatedMap->WidthDeploy = columns;
    battle->AssociatedMap->HeightDeploy = rows;
    w().myBattle = battle;
    w().InitOVMtoMapDimensions(false);
    return *battle;
}

void MapEditTest::showNewBattle() {
    auto battle = std::make_shared<BattleClass>();
    battle->Init();
    w().myBattle = battle;
    w().InitWindowToBattle();
}

void MapEditTest::writeOverviewMap(int32_t width, int32_t height) {
    OVMapFile file{width, height, pixelsOf(width, height, [](int32_t, int32_t) { return 0x3e0; })};
    GameInstallation::writeFile(game_.graphicsMapsHost() + "/OVMap412", file.bytes());
}

void MapEditTest::snap() {
    // Snapshots the canvas of the selected tab.
    shot_ = w().CanvasOVM[static_cast<size_t>(w().TabPanelOVM.value())].snapshot();
}

Color MapEditTest::px(int32_t x, int32_t y) const {
    // Goes through instance() because w() is not const. The offsets are read live, so the geometry
    // must not change between snap and px.
    return shot_->pixel(x + WindowRozuruRidiv::instance().myOVMLeft,
                        y + WindowRozuruRidiv::instance().myOVMTop);
}

void MapEditTest::placeVL(int32_t slot, const std::string& name, int32_t x, int32_t y,
                          int32_t value) {
    vl(slot).Name = name;
    vl(slot).xDeploy = x;
    vl(slot).yDeploy = y;
    vl(slot).Value = value;
}
