/*
 * Starts the application on the full-size installation and checks that WindowVLEdit and
 * WindowTeamDeployEdit exist and are hidden. It then opens a user battle through the File menu's
 * Open command and checks the map on both tabs. Last, it checks that New leaves the canvas blank.
 * The 40 x 30 map with a 640 x 480 picture gets a 12-pixel square, so the map is 40 * 12 = 480
 * wide.
 */
#include "fixtures/BattleFileWriters.h"
#include "fixtures/GraphicsWriters.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "mapedit/WindowTeamDeployEdit.h"
#include "mapedit/WindowVLEdit.h"
#include "support/FullStartupTest.h"
#include "support/GuiDriver.h"

namespace {

// Start-up on the full-size installation, then a battle on a map with its overview picture
// opened through the File menu's command.
class MapEditStartupTest : public FullStartupTest {};

TEST_F(MapEditStartupTest, BothDialogsArePreMadeHiddenAndAMapShowsOnBothTabs) {
    ASSERT_TRUE(WindowVLEdit::exists());
    ASSERT_TRUE(WindowTeamDeployEdit::exists());
    EXPECT_FALSE(WindowVLEdit::instance().visible());
    EXPECT_FALSE(WindowTeamDeployEdit::instance().visible());

    BattleFiles::writeMap(install, 205, 40, 30);
    OVMapFile picture{640, 480, pixelsOf(640, 480, [](int32_t x, int32_t y) {
                          return ((x / 40 + y / 40) % 2) ? 0x2a65 : 0x1a04;
                      })};
    GameInstallation::writeFile(install.graphicsMapsHost() + "/OVMap205", picture.bytes());
    BattleFiles::Battle described;
    described.map = 205;
    described.fillZone(0, 0, 0, 19, 19, 1);
    described.victoryLocations[0] = {"Bridge", 3, 3, 40};
    const std::string path = install.root() + "/Battle";
    GameInstallation::writeFile(path, BattleFiles::userBattle(described));

    WindowRozuruRidiv& w = WindowRozuruRidiv::instance();
    // The scripted answer is the battle file that Open's file dialog returns.
    scripted().answerFileDialog(FolderItem::fromHostPath(path));
    app()._FileMenuOpen_Action();
    ASSERT_TRUE(w.myBattle);
    EXPECT_EQ(w.mySquareSize, 12);
    EXPECT_EQ(w.myOVMWidth, 480);
    ASSERT_TRUE(w.myAdjustedOVM);
    for (int32_t side : {0, 1}) {
        Gui::selectTab(w.TabPanelOVM, side);
        w.CanvasOVM[static_cast<size_t>(side)].refresh();
        PicturePtr shown = w.CanvasOVM[static_cast<size_t>(side)].snapshot();
        // x = 12 is the grid line between the first two columns, so it shows the grid colour.
        // Point 3 * 12 + 2 lies on the frame of the location at cell 3,3 and shows the location
        // colour.
        EXPECT_EQ(shown->pixel(w.myOVMLeft + 12, w.myOVMTop + 100), rgb(0x55, 0x57, 0x77));
        EXPECT_EQ(shown->pixel(w.myOVMLeft + 3 * 12 + 2, w.myOVMTop + 3 * 12 + 2),
                  rgb(0x12, 0x06, 0xf7));
    }
    Gui::screenshot(w, "map-canvas-full-installation");

    // After New there is no map: the shown canvas is blank.
    const Color background = w.CanvasOVM[1].snapshot()->pixel(0, 0);
    app()._FileMenuNew_Action();
    PicturePtr blank = w.CanvasOVM[1].snapshot();
    // Every fifth pixel on both axes is sampled.
    for (int32_t y = 0; y < blank->height(); y += 5)
        for (int32_t x = 0; x < blank->width(); x += 5)
            ASSERT_EQ(blank->pixel(x, y), background) << x << "," << y;
}

} // namespace
