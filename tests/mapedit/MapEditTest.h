#pragma once
#include "battle/BattleClass.h"
#include "fixtures/GameInstallation.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/Graphics.h"
#include "support/AppTest.h"

// The main window with a battle on a map of a chosen grid, in a synthetic installation whose
// graphics maps folder can hold the overview-map picture.
class MapEditTest : public AppTest {
  public:
    // Takes a picture of the shown canvas as it is drawn; px reads it in map coordinates.
    void snap();
    Color px(int32_t x, int32_t y) const;

  protected:
    void SetUp() override;

    WindowRozuruRidiv& w() { return WindowRozuruRidiv::instance(); }
    // A fresh battle on "Map412" of columns x rows mega-tiles, its geometry set up.
    BattleClass& battleOn(int32_t columns, int32_t rows);
    // A new battle without a map, shown in the form as New shows it.
    void showNewBattle();
    // Writes OVMap412 of the given size, every pixel of one colour.
    void writeOverviewMap(int32_t width, int32_t height);
    VictoryLocationClass& vl(int32_t slot) { return *w().myBattle->VictoryLocation[slot]; }
    void placeVL(int32_t slot, const std::string& name, int32_t x, int32_t y, int32_t value);

    GameInstallation game_;
    PicturePtr shot_;
};

// Colours of the map's layers.
constexpr Color GridColour = rgb(0x55, 0x57, 0x77);
constexpr Color VLColour = rgb(0x12, 0x06, 0xf7);
constexpr Color AlliedColour = rgb(0x07, 0x18, 0xf3);
constexpr Color AxisColour = rgb(0xf2, 0x07, 0x07);
constexpr Color BothColour = rgb(0xaf, 0x07, 0xf3);
constexpr Color CursorColour = rgb(0xf6, 0xf2, 0x17);
constexpr Color Blank = rgb(0xff, 0xff, 0xff);
// The overview picture's one colour: 16-bit 0x3e0 is full green.
constexpr Color MapGreen = rgb(0, 0xff, 0);
