/*
 * Checks how a map's deploy width and height are read from its map file's header along two routes
 * that must agree. One route is a battle that finds its map by name in the maps folder; the other
 * is a map that reads its own stored path. Each case writes its bytes to Map105 and expects both
 * routes to give the same pair. A second test covers absent maps and missing files.
 */
#include "BattleTestSupport.h"

namespace {

class MapHeaderTest : public BattleTest {};

TEST_F(MapHeaderTest, HeaderTable) {
    struct Case {
        const char* name;
        std::string bytes;
        int32_t width, height;
    };
    // Each number line is divided by 3, truncating toward zero: 60 gives 20 and -7 gives -2. Any
    // tag other than 41 or 10, or an empty file, keeps 20 by 20, while an accepted tag with
    // missing or unreadable lines gives 0 there. The oversized case expects 715827882, which is
    // 2147483647 / 3, so the width is held at the int32 maximum before dividing.
    const std::vector<Case> cases = {
        {"tag 41", "41\r60\r90\r", 20, 30},
        {"tag 10", "10\rany text\r61\r62\r", 20, 20},
        {"tag with a comment and leading blanks", "  41\t// header\r60 cols\r30\r", 20, 10},
        {"LF", "41\n60\n90\n", 20, 30},
        {"CR LF", "41\r\n60\r\n90\r\n", 20, 30},
        {"tag 44", "44\r60\r90\r", 20, 20},
        {"tag 41.0", "41.0\r60\r90\r", 20, 20},
        {"empty file", "", 20, 20},
        {"tag only", "41\r", 0, 0},
        {"no line end at all", "41", 0, 0},
        {"width only", "41\r60\r", 20, 0},
        {"10 ending early", "10\rx\r61\r", 20, 0},
        {"letters, small and negative values", "41\rabc\r2\r", 0, 0},
        {"negative", "41\r-7\r-9\r", -2, -3},
        {"beyond 32 bits", "41\r99999999999\r600\r", 715827882, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameInstallation::writeFile(game().mapsHost() + "/Map105", c.bytes);
        BattleClass b;
        b.Init();
        b.AssociatedMap = std::make_shared<MapClass>();
        b.AssociatedMap->Name = "Map105";
        b.GetMapDimensionsFromFileWithoutSearch();
        EXPECT_EQ(b.AssociatedMap->WidthDeploy, c.width);
        EXPECT_EQ(b.AssociatedMap->HeightDeploy, c.height);

        MapClass picked;
        picked.Name = "Mine";
        picked.DataAbsolutePathOnLoad = game().colon(game().mapsHost() + "/Map105");
        picked.GetMapDimensionsFromFile();
        EXPECT_EQ(picked.WidthDeploy, c.width);
        EXPECT_EQ(picked.HeightDeploy, c.height);
    }
}

TEST_F(MapHeaderTest, MissingFiles) {
    BattleClass b;
    b.Init();
    b.GetMapDimensionsFromFileWithoutSearch();
    // Without an associated map the call does nothing and creates none.
    EXPECT_FALSE(b.AssociatedMap);
    b.AssociatedMap = std::make_shared<MapClass>();
    b.AssociatedMap->Name = "Map999";
    b.GetMapDimensionsFromFileWithoutSearch();
    EXPECT_EQ(b.AssociatedMap->WidthDeploy, 20);
    EXPECT_EQ(b.AssociatedMap->HeightDeploy, 20);

    MapClass unnamed;
    unnamed.DataAbsolutePathOnLoad = game().colon(game().mapsHost()) + "Map105";
    unnamed.GetMapDimensionsFromFile();
    EXPECT_EQ(unnamed.WidthDeploy, 20);

    MapClass gone;
    gone.Name = "Map105";
    gone.DataAbsolutePathOnLoad = game().colon(game().root()) + "gone";
    scripted().answerFileDialog(nullptr);
    gone.GetMapDimensionsFromFile();
    // The single dialog counted here comes from the named map whose path is gone; the missing
    // Map999 and the unnamed map asked nothing.
    EXPECT_EQ(scripted().dialogs.size(), 1u);
    EXPECT_EQ(gone.WidthDeploy, 20);
    EXPECT_EQ(gone.HeightDeploy, 20);
}

} // namespace
