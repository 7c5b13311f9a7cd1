#include "fixtures/GraphicsWriters.h"
#include "mapedit/MapEditTest.h"
#include "support/GuiDriver.h"
#include <filesystem>
#include <functional>

namespace {

using MapCanvasDrawingTest = MapEditTest;

struct Pixel {
    int32_t x, y;
    Color colour;
};

void expectPixels(MapEditTest& t, const std::vector<Pixel>& expected) {
    for (const Pixel& p : expected)
        EXPECT_EQ(t.px(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST_F(MapCanvasDrawingTest, LocationZoneAndCursorOnOneCellAtSquareSize18) {
    BattleClass& b = battleOn(20, 20);
    placeVL(4, "Bridge", 3, 2, 20);
    b.BattleDeploy[0]->SetMesh(3, 2, 1);
    w().myXDeploy = 3;
    w().myYDeploy = 2;
    w().CanvasOVMRePaint(0, -1, -1, true);
    snap();
    expectPixels(*this, {
                            // grid lines around the cell, both ends of each line included
                            {54, 20, GridColour},
                            {72, 45, GridColour},
                            {60, 36, GridColour},
                            {60, 54, GridColour},
                            {0, 0, GridColour},
                            {360, 360, GridColour},
                            {360, 0, GridColour},
                            {0, 360, GridColour},
                            // cursor: a band of 2 on columns 55..71, rows 37..53
                            {55, 37, CursorColour},
                            {56, 45, CursorColour},
                            {71, 53, CursorColour},
                            {70, 40, CursorColour},
                            {63, 52, CursorColour},
                            // the location's band of 3 (56..70, 38..52) shows inside the cursor
                            {57, 45, VLColour},
                            {58, 39, VLColour},
                            {69, 45, VLColour},
                            {64, 50, VLColour},
                            {59, 45, Blank},
                            {67, 41, Blank},
                            // the zone dot: columns 60..65, rows 42..47
                            {60, 42, AlliedColour},
                            {65, 47, AlliedColour},
                            {66, 47, Blank},
                            {60, 48, Blank},
                            // other cells are blank inside
                            {10, 10, Blank},
                            {359, 359, Blank},
                        });
    // Beyond the closing grid line the map ends.
    EXPECT_NE(px(361, 100), GridColour);
    EXPECT_NE(px(100, 361), Blank);
}

TEST_F(MapCanvasDrawingTest, SmallSquaresCutDotsAndFrames) {
    // 70 x 70 cells give s = 5 and dots that reach one pixel into the cells left and above.
    BattleClass& five = battleOn(70, 70);
    ASSERT_EQ(w().mySquareSize, 5);
    five.BattleDeploy[0]->SetMesh(3, 2, 2);
    five.BattleDeploy[0]->SetMesh(0, 0, 3);
    w().myXDeploy = -1;
    w().myYDeploy = -1;
    w().CanvasOVMRePaint(0, -1, -1, true);
    snap();
    expectPixels(*this, {{14, 9, AxisColour},
                         {19, 14, AxisColour},
                         {15, 12, AxisColour},
                         {20, 12, GridColour},
                         {13, 12, Blank},
                         {0, 0, BothColour},
                         {4, 4, BothColour},
                         {5, 5, GridColour}});

    // 123 x 123 cells give s = 3: no location frame, and the cursor is a filled 2 x 2 square.
    battleOn(123, 123);
    ASSERT_EQ(w().mySquareSize, 3);
    placeVL(0, "Tiny", 3, 2, 10);
    w().myXDeploy = 3;
    w().myYDeploy = 2;
    w().CanvasOVMRePaint(0, -1, -1, true);
    snap();
    expectPixels(*this, {{10, 7, CursorColour},
                         {11, 8, CursorColour},
                         {12, 8, GridColour},
                         {9, 7, GridColour},
                         {11, 6, GridColour},
                         {13, 7, Blank}});
}

TEST_F(MapCanvasDrawingTest, OverviewPictureLiesUnderTheGridOnlyInItsOwnSize) {
    writeOverviewMap(300, 200);
    battleOn(20, 20);
    w().myXDeploy = -1;
    w().CanvasOVMRePaint(0, -1, -1, true);
    snap();
    expectPixels(
        *this,
        {{1, 1, MapGreen}, {299, 199, MapGreen}, {15, 100, GridColour}, {300, 200, GridColour}});
    // The picture is the map: nothing of the grid lies below or right of it.
    EXPECT_NE(px(301, 100), GridColour);
    EXPECT_NE(px(100, 201), GridColour);
}

// The map is drawn as it was loaded whatever happens to its file afterwards: every paint of
// either side's canvas (a tab switched, the window resized or shown again) shows the loaded
// pixels in every cell, drawn at the picture's own size or scaled, and says nothing.
TEST_F(MapCanvasDrawingTest, PaintsShowTheMapAsLoadedWhateverItsFileDoesLater) {
    const std::string path = game_.graphicsMapsHost() + "/OVMap412";
    struct Change {
        std::string name;
        std::function<void()> apply;
    };
    const std::vector<Change> changes = {
        {"other pixels",
         [&] {
             GameInstallation::writeFile(
                 path,
                 OVMapFile{300, 200, pixelsOf(300, 200, [](int32_t, int32_t) { return 0x7c00; })}
                     .bytes());
         }},
        {"cut short",
         [&] { std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2); }},
        {"removed", [&] { std::filesystem::remove(path); }},
    };
    for (const Change& change : changes)
        for (bool scaled : {false, true}) {
            SCOPED_TRACE(change.name + (scaled ? ", scaled" : ", at its own size"));
            writeOverviewMap(scaled ? 1000 : 300, scaled ? 800 : 200);
            battleOn(20, 20);
            w().myXDeploy = -1;
            const int32_t s = w().mySquareSize;
            change.apply();
            for (size_t side : {0, 1}) {
                w().CanvasOVM[side].refresh();
                const PicturePtr shown = w().CanvasOVM[side].snapshot();
                int64_t otherPixels = 0;
                for (int32_t y = 1; y < w().myOVMHeight; ++y)
                    for (int32_t x = 1; x < w().myOVMWidth; ++x)
                        if (x % s != 0 && y % s != 0)
                            otherPixels +=
                                shown->pixel(w().myOVMLeft + x, w().myOVMTop + y) != MapGreen;
                EXPECT_EQ(otherPixels, 0) << "side " << side;
            }
            EXPECT_EQ(messages(), std::vector<std::string>{});
        }
}

TEST_F(MapCanvasDrawingTest, PointerOnALocationNamesItAndSelectsItsRow) {
    battleOn(20, 20);
    placeVL(0, "Church", 1, 1, 40);
    placeVL(1, "Mill", 4, 4, 10);
    placeVL(2, "Farm", 4, 4, 20);
    placeVL(3, "Wood", 7, 7, 20);
    for (const char* row : {"Church", "Mill", "Farm"})
        w().ListBoxVL.addRow(row);
    Canvas& canvas = w().CanvasOVM[0];
    struct Case {
        int32_t x, y;
        std::string tag;
        int32_t selected;
    };
    const Case cases[] = {
        {20, 20, "Church", 0}, {80, 80, "Farm", 2}, // two on one cell: the higher slot wins
        {130, 130, "Wood", 2},                      // the list has no row 3: the selection stays
        {72, 80, "", 2},                            // on a grid line
        {-1, -1, "", 2},
    };
    for (const Case& c : cases) {
        w().CanvasOVMRePaint(0, c.x, c.y, false);
        EXPECT_EQ(canvas.helpTag(), c.tag) << c.x;
        EXPECT_EQ(w().ListBoxVL.listIndex(), c.selected) << c.x;
    }
}

TEST_F(MapCanvasDrawingTest, PaintDrawsItsOwnCanvasFromBlankAndNothingWithoutAMap) {
    const Color background = w().CanvasOVM[0].snapshot()->pixel(0, 0);
    battleOn(64, 40);
    w().myXDeploy = -1;
    w().CanvasOVMRePaint(0, -1, -1, true);
    battleOn(20, 20);
    w().myBattle->BattleDeploy[1]->SetMesh(2, 2, 2);

    // The hidden Red canvas, painted, shows the Red zones though the Blue tab is shown.
    ASSERT_EQ(w().TabPanelOVM.value(), 0);
    w().CanvasOVM[1].refresh();
    PicturePtr red = w().CanvasOVM[1].snapshot();
    EXPECT_EQ(red->pixel(117 + 2 * 18 + 6, 5 + 2 * 18 + 6), AxisColour);

    // A paint of the Blue canvas leaves nothing of the larger map drawn before.
    w().CanvasOVM[0].refresh();
    PicturePtr blue = w().CanvasOVM[0].snapshot();
    EXPECT_EQ(blue->pixel(9, 5 + 100), background);
    EXPECT_EQ(blue->pixel(117, 5 + 100), GridColour);

    // After New there is no map: the refreshed canvas is blank.
    showNewBattle();
    w().CanvasOVM[0].refresh();
    PicturePtr after = w().CanvasOVM[0].snapshot();
    for (int32_t y = 0; y < after->height(); y += 7)
        for (int32_t x = 0; x < after->width(); x += 7)
            ASSERT_EQ(after->pixel(x, y), background) << x << "," << y;
}

TEST_F(MapCanvasDrawingTest, ClearFirstDecidesWhetherAnEarlierLargerMapStays) {
    battleOn(64, 40);
    w().CanvasOVMRePaint(0, -1, -1, true);
    battleOn(20, 20);
    Graphics& g = w().CanvasOVM[0].graphics();
    w().CanvasOVMRePaint(0, -1, -1, false);
    EXPECT_EQ(g.pixel(9, 100), GridColour);
    w().CanvasOVMRePaint(0, -1, -1, true);
    PicturePtr shown = w().CanvasOVM[0].snapshot();
    EXPECT_EQ(shown->pixel(9, 100), shown->pixel(0, 0));
    EXPECT_EQ(shown->pixel(117, 100), GridColour);
}

TEST_F(MapCanvasDrawingTest, LocationsAndCursorFarOffTheMapDrawNothingAndEnd) {
    BattleClass& b = battleOn(20, 20);
    placeVL(0, "Far", 2000000000, -2000000000, 40);
    placeVL(1, "Big", 300, 300, 40);
    b.BattleDeploy[0]->SetMesh(19, 19, 3);
    w().myXDeploy = 2147483647;
    w().myYDeploy = -2147483647;
    w().CanvasOVMRePaint(0, 2147483647, 2147483647, true);
    snap();
    EXPECT_EQ(px(10, 10), Blank);
    EXPECT_EQ(px(19 * 18 + 6, 19 * 18 + 6), BothColour);
}

TEST_F(MapCanvasDrawingTest, NoSquareSizeDrawsNothingButClearing) {
    battleOn(20, 20);
    w().CanvasOVMRePaint(0, -1, -1, true);
    battleOn(600, 5);
    w().CanvasOVMRePaint(0, -1, -1, false);
    Graphics& g = w().CanvasOVM[0].graphics();
    EXPECT_EQ(g.pixel(117, 100), GridColour);
    w().CanvasOVMRePaint(0, -1, -1, true);
    EXPECT_NE(g.pixel(117, 100), GridColour);
}

} // namespace
