#include "fixtures/BattleFileWriters.h"
#include "fixtures/GraphicsWriters.h"
#include "mapedit/MapEditTest.h"
#include "platform/FolderItem.h"
#include "support/GuiDriver.h"

namespace {

using MapCanvasScreenshotTest = MapEditTest;

// A user battle read from its file, on a map with its overview picture, as the user sees it
// on both tabs with the pointer over a victory location.
TEST_F(MapCanvasScreenshotTest, LoadedBattleShowsPictureZonesLocationsAndCursor) {
    BattleFiles::writeMap(game_, 412, 20, 20);
    OVMapFile picture{400, 400, pixelsOf(400, 400, [](int32_t x, int32_t y) {
                          // Fields in greens and browns, a river and a road.
                          if (std::abs(x - 180 - (y / 6)) < 7)
                              return 0x0c1f;
                          if (std::abs(y - 250) < 3)
                              return 0x5294;
                          const int32_t field = ((x / 50) + (y / 40)) % 3;
                          return field == 0 ? 0x1a04 : field == 1 ? 0x2a65 : 0x3e45;
                      })};
    GameInstallation::writeFile(game_.graphicsMapsHost() + "/OVMap412", picture.bytes());

    BattleFiles::Battle described;
    described.name = "River crossing";
    described.map = 412;
    described.fillZone(0, 0, 0, 5, 19, 1);
    described.fillZone(0, 14, 0, 19, 19, 2);
    described.fillZone(0, 9, 9, 10, 10, 3);
    described.victoryLocations[0] = {"Bridge", 10, 6, 40};
    described.victoryLocations[1] = {"Church", 4, 12, 20};
    described.victoryLocations[2] = {"Farm", 16, 3, 10};
    const std::string path = game_.root() + "/River crossing";
    GameInstallation::writeFile(path, BattleFiles::userBattle(described));

    auto battle = std::make_shared<BattleClass>();
    battle->ReadFromFile(FolderItem::fromHostPath(path));
    ASSERT_EQ(messages(), std::vector<std::string>{});
    ASSERT_TRUE(battle->AssociatedMap);
    w().myBattle = battle;
    w().InitWindowToBattle();
    ASSERT_TRUE(w().myAdjustedOVM);
    w().CanvasOVMRePaint(0, -1, -1, true);

    Canvas& blue = w().CanvasOVM[0];
    Gui::mouseMove(blue, w().myOVMLeft + 4 * 18 + 9, w().myOVMTop + 12 * 18 + 9, false);
    EXPECT_EQ(blue.helpTag(), "Church");
    EXPECT_EQ(w().myXDeploy, 4);
    snap();
    EXPECT_EQ(px(1 * 18 + 6, 1 * 18 + 6), AlliedColour);
    EXPECT_EQ(px(15 * 18 + 6, 1 * 18 + 6), AxisColour);
    EXPECT_EQ(px(10 * 18 + 3, 6 * 18 + 3), VLColour);
    EXPECT_EQ(px(4 * 18 + 1, 12 * 18 + 1), CursorColour);
    EXPECT_NE(px(7 * 18 + 3, 2 * 18 + 3), Blank);
    Gui::screenshot(w(), "map-canvas-blue");

    Gui::selectTab(w().TabPanelOVM, 1);
    Canvas& red = w().CanvasOVM[1];
    Gui::mouseMove(red, w().myOVMLeft + 16 * 18 + 9, w().myOVMTop + 3 * 18 + 9, false);
    EXPECT_EQ(red.helpTag(), "Farm");
    snap();
    // The file's one zone table gave the Red side the same zones. The cursor has left the Church
    // for the Farm, and on the Farm's cell it lies over the location's frame where they overlap.
    EXPECT_EQ(px(1 * 18 + 6, 1 * 18 + 6), AlliedColour);
    EXPECT_EQ(px(15 * 18 + 6, 1 * 18 + 6), AxisColour);
    EXPECT_EQ(px(10 * 18 + 3, 6 * 18 + 3), VLColour);
    EXPECT_EQ(px(16 * 18 + 3, 3 * 18 + 3), VLColour);
    EXPECT_EQ(px(16 * 18 + 1, 3 * 18 + 1), CursorColour);
    EXPECT_EQ(px(16 * 18 + 2, 3 * 18 + 2), CursorColour);
    EXPECT_NE(px(4 * 18 + 1, 12 * 18 + 1), CursorColour);
    EXPECT_NE(px(7 * 18 + 3, 2 * 18 + 3), Blank);
    // The Red tab shows the Red mesh.
    battle->BattleDeploy[1]->SetMesh(1, 1, 3);
    w().CanvasOVMRePaint(1, -1, -1, false);
    snap();
    EXPECT_EQ(px(1 * 18 + 6, 1 * 18 + 6), BothColour);
    Gui::screenshot(w(), "map-canvas-red");
}

} // namespace
