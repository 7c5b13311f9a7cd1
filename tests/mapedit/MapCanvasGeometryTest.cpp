/*
 * Checks how the map window sizes and places the overview map from the battle's grid and the
 * OVMap412 picture. It also checks how a point becomes a cursor cell and how the import command
 * replaces the picture. Each test builds a battle through battleOn, which runs
 * InitOVMtoMapDimensions. It then reads the window's square size, map size, offsets and its
 * original and adjusted pictures. The picture file lives in the fixture's installation and stays
 * there between cases, so each case writes or deletes it before building its battle.
 */
#include "mapedit/MapEditTest.h"
#include "platform/FolderItem.h"

namespace {

using MapCanvasGeometryTest = MapEditTest;

TEST_F(MapCanvasGeometryTest, GridAndPictureGiveSquareSizeMapSizeAndPlace) {
    struct Case {
        int32_t columns, rows;
        int32_t pictureWidth, pictureHeight; // 0: no picture file
        // s is the expected square size, and width, height, left and top give the map's size and
        // place. Unscaled means the adjusted picture is the original itself.
        int32_t s, width, height, left, top;
        bool unscaled;
    };
    // Without a picture the map is columns * s by rows * s and centred: 20 x 20 at s = 18 is 360
    // wide, with left 117 = 297 - 180 and top 5 = 185 - 180, where 297,185 is where an empty map
    // sits. A picture smaller than that map on both axes keeps its own size, here with s = 300 /
    // 20 = 15. A grid that yields no square gives an empty map.
    const Case cases[] = {
        {20, 20, 0, 0, 18, 360, 360, 117, 5, false},
        {160, 160, 0, 0, 2, 320, 320, 137, 25, false},
        {64, 40, 0, 0, 9, 576, 360, 9, 5, false},
        {20, 20, 300, 200, 15, 300, 200, 147, 85, true},
        {20, 20, 360, 100, 18, 360, 360, 117, 5, false},  // smaller on one axis only
        {20, 20, 360, 360, 18, 360, 360, 117, 5, false},  // exactly the map's size
        {20, 20, 1000, 800, 18, 360, 360, 117, 5, false}, // larger
        {20, 20, 10, 10, 0, 10, 10, 292, 180, true},      // narrower than the grid has columns
        {0, 20, 0, 0, 0, 0, 0, 297, 185, false},
        {20, 0, 50, 50, 0, 0, 0, 297, 185, false},
        {595, 10, 0, 0, 0, 0, 0, 297, 185, false},
        {10, 370, 0, 0, 0, 0, 0, 297, 185, false},
        {-4, 20, 0, 0, 0, 0, 0, 297, 185, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows) + " picture " +
                     std::to_string(c.pictureWidth) + "x" + std::to_string(c.pictureHeight));
        if (c.pictureWidth > 0)
            writeOverviewMap(c.pictureWidth, c.pictureHeight);
        else
            FolderItem::fromHostPath(game_.graphicsMapsHost() + "/OVMap412")->deleteItem();
        battleOn(c.columns, c.rows);
        EXPECT_EQ(w().mySquareSize, c.s);
        EXPECT_EQ(w().myOVMWidth, c.width);
        EXPECT_EQ(w().myOVMHeight, c.height);
        EXPECT_EQ(w().myOVMLeft, c.left);
        EXPECT_EQ(w().myOVMTop, c.top);
        // The original picture is loaded only when the file exists.
        EXPECT_EQ(w().myOriginalOVM != nullptr, c.pictureWidth > 0);
        if (c.unscaled) {
            EXPECT_EQ(w().myAdjustedOVM, w().myOriginalOVM);
        } else if (w().myAdjustedOVM) {
            EXPECT_NE(w().myAdjustedOVM, w().myOriginalOVM);
            EXPECT_EQ(w().myAdjustedOVM->width(), c.width);
            EXPECT_EQ(w().myAdjustedOVM->height(), c.height);
        }
        // An adjusted picture exists whenever there is a picture file, except when scaling is
        // needed and s is 0, as for the 20 x 0 grid with a 50 x 50 picture. The unscaled 10 x 10
        // picture keeps one even at s = 0.
        EXPECT_EQ(w().myAdjustedOVM != nullptr, c.pictureWidth > 0 && (c.unscaled || c.s > 0));
    }
}

TEST_F(MapCanvasGeometryTest, CursorCellIsTheCellWhoseInsideHoldsThePoint) {
    struct Case {
        int32_t x, y, column, row;
    };
    // At s = 18, a point on a grid line (x or y a multiple of 18, including 0 and 360) or outside
    // the map gives -1 for both. Otherwise the column and row are x / 18 and y / 18, so (17, 35)
    // is column 0, row 1. Points are in map coordinates.
    const Case at18[] = {{1, 1, 0, 0},    {18, 5, -1, -1},   {5, 18, -1, -1},    {19, 19, 1, 1},
                         {17, 35, 0, 1},  {360, 10, -1, -1}, {359, 359, 19, 19}, {0, 0, -1, -1},
                         {-5, 3, -1, -1}, {3, -5, -1, -1},   {361, 361, -1, -1}, {5000, 7, -1, -1}};
    battleOn(20, 20);
    for (const Case& c : at18) {
        w().DetectDeployCursorPosition(c.x, c.y);
        EXPECT_EQ(w().myXDeploy, c.column) << c.x << "," << c.y;
        EXPECT_EQ(w().myYDeploy, c.row) << c.x << "," << c.y;
    }

    // Drawn unscaled, a 300 x 200 picture keeps the cells of 15 pixels over all 20 rows.
    writeOverviewMap(300, 200);
    battleOn(20, 20);
    // Rows run past the picture's 200 pixels: y = 250 gives row 250 / 15 = 16, and x = 299 gives
    // column 19.
    w().DetectDeployCursorPosition(299, 250);
    EXPECT_EQ(w().myXDeploy, 19);
    EXPECT_EQ(w().myYDeploy, 16);
}

TEST_F(MapCanvasGeometryTest, NoCursorCellWithoutMapOrWithoutSquareSize) {
    // 600 columns leave no square size, so there is no cell.
    battleOn(600, 20);
    w().DetectDeployCursorPosition(1, 1);
    EXPECT_EQ(w().myXDeploy, -1);
    EXPECT_EQ(w().myYDeploy, -1);

    battleOn(20, 20);
    // First no map, then no battle at all: each gives no cell.
    w().myBattle->AssociatedMap = nullptr;
    w().DetectDeployCursorPosition(1, 1);
    EXPECT_EQ(w().myXDeploy, -1);
    w().myBattle = nullptr;
    w().DetectDeployCursorPosition(1, 1);
    EXPECT_EQ(w().myYDeploy, -1);
}

TEST_F(MapCanvasGeometryTest, NewBattleWithoutMapKeepsTheLastGeometry) {
    writeOverviewMap(1000, 1000);
    battleOn(64, 40);
    const PicturePtr shown = w().myAdjustedOVM;
    // The new battle has no map, so the square size, offset and scaled picture of the 64 x 40 map
    // stay as they were.
    showNewBattle();
    EXPECT_EQ(w().mySquareSize, 9);
    EXPECT_EQ(w().myOVMLeft, 9);
    EXPECT_EQ(w().myAdjustedOVM, shown);
}

TEST_F(MapCanvasGeometryTest, ImportAsksForThePictureAndCancelLeavesNone) {
    writeOverviewMap(100, 100);
    battleOn(20, 20);
    ASSERT_TRUE(w().myOriginalOVM);

    // A null answer is the user cancelling the dialog.
    scripted().answerFileDialog(nullptr);
    // With true it asks for the picture through the file dialog, where battleOn's false loads it
    // by the map's name.
    w().InitOVMtoMapDimensions(true);
    ASSERT_EQ(scripted().dialogs.size(), 1u);
    const FileDialogRequest& asked = scripted().dialogs[0];
    EXPECT_EQ(asked.title, "Import 'OVMap###' File");
    EXPECT_EQ(asked.prompt, "select a 'OVMap###' file for import.");
    EXPECT_EQ(asked.filter, "special/CC2OVM;any file");
    ASSERT_TRUE(asked.initialFolder);
    EXPECT_EQ(asked.initialFolder->hostPath(), game_.graphicsMapsHost());
    // Cancelling drops both pictures, but the grid's square size stays 18.
    EXPECT_EQ(w().myOriginalOVM, nullptr);
    EXPECT_EQ(w().myAdjustedOVM, nullptr);
    EXPECT_EQ(w().mySquareSize, 18);

    // A 40 x 30 picture fits inside the 360 x 360 map, so it is taken unscaled and the map is 40
    // wide.
    writeOverviewMap(40, 30);
    scripted().answerFileDialog(FolderItem::fromHostPath(game_.graphicsMapsHost() + "/OVMap412"));
    w().InitOVMtoMapDimensions(true);
    ASSERT_TRUE(w().myOriginalOVM);
    EXPECT_EQ(w().myOVMWidth, 40);
}

TEST_F(MapCanvasGeometryTest, DamagedPictureGivesTheReadersMessageAndABlankMap) {
    // Three bytes are too short for a header, and the reader reports both the header it found and
    // the early end.
    GameInstallation::writeFile(game_.graphicsMapsHost() + "/OVMap412", std::string(3, 'x'));
    battleOn(20, 20);
    EXPECT_EQ(messages(), std::vector<std::string>({"File format may be wrong, header found: xxx",
                                                    "unexpected end of file in header."}));
    EXPECT_EQ(w().myOriginalOVM, nullptr);
    EXPECT_EQ(w().mySquareSize, 18);
    // With no picture, the inside of a cell is blank, and x = 18 is a grid line.
    w().CanvasOVMRePaint(0, -1, -1, true);
    snap();
    EXPECT_EQ(px(5, 5), Blank);
    EXPECT_EQ(px(18, 5), GridColour);
}

} // namespace
