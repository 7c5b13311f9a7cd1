/*
 * Checks BattleClass::ReadFromFile on raw bytes. The tests cover how the reader tells the two
 * formats apart from the opening lines and which messages it reports. They also cover how a map
 * number becomes map, sector, operation and index, and that reading resets the battle first. The
 * fixture's read helper writes the bytes to a file named "battle" and reads a new BattleClass from
 * it; messages() returns what the reader reported.
 */
#include "BattleTestSupport.h"
#include "battle/BattleFileSupport.h"

namespace {

using Messages = std::vector<std::string>;
// The closing message whenever no format was recognised.
const std::string NoValid = "no valid CC2 battle/scenario file found.";

class BattleFileReadingTest : public BattleTest {
  protected:
    // Each call reads into a new BattleClass and returns it.
    BattleClass read(const std::string& bytes) {
        BattleClass b;
        b.ReadFromFile(fileWith("battle", bytes));
        return b;
    }
};

TEST_F(BattleFileReadingTest, FormatDetection) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string versionID;
        Messages messages;
    };
    // Each case names its bytes, the VersionID they must give, and the exact messages expected; ""
    // means no format was recognised.
    const std::vector<Case> cases = {
        {"empty file", "", "", {"empty file found.", NoValid}},
        {"one line", "44\r", "", {"EOF after first line.", NoValid}},
        {"one line without end", "44", "", {"EOF after first line.", NoValid}},
        {"only line ends after the first line", "44\r\r\r", "", {"EOF after first line.", NoValid}},
        {"44 then 41", "44\r41\r100\r", "41", {}},
        {"44 then map in lower case", "44\rmap105\r", "44", {}},
        {"44 then Map alone", "44\rMap\rx\r", "", {NoValid}},
        {"44 then Map12", "44\rMap12\rx\r", "44", {"invalid map name found: Map12"}},
        {"empty first line then 41", "\r41\t// Version\r100\r", "41", {}},
        {"description beginning with 44", "44 days\r41\r100\r", "41", {}},
        {"order of battle file", "41\t\t// Version\r44\t9\t17\t10\r", "", {NoValid}},
        {"order of battle file of year 41", "41\t// Version\r41\t9\t17\t10\r", "41", {}},
        {"neither", "xx\ryy\rzz\r", "", {NoValid}},
        {"LF line ends", "44\nMap105\n", "44", {}},
        {"CR LF line ends", "44\r\nMap105\r\n", "44", {}},
        {"binary bytes", std::string("\0\xff\r\x01\x02\r", 6), "", {NoValid}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleClass b = read(c.bytes);
        EXPECT_EQ(b.VersionID, c.versionID);
        EXPECT_EQ(messages(), c.messages);
        // An AssociatedMap exists exactly when a format was recognised.
        EXPECT_EQ(static_cast<bool>(b.AssociatedMap), !c.versionID.empty());
    }
}

TEST_F(BattleFileReadingTest, ItemsThatAreNoReadableFileChangeNothing) {
    GameInstallation::makeFolder(game().root() + "/folder");
    for (const FolderItemPtr& item :
         {FolderItemPtr(), itemAt(game().root() + "/missing"), itemAt(game().root() + "/folder")}) {
        BattleClass b;
        b.Name = "kept";
        b.ReadFromFile(item);
        EXPECT_EQ(b.Name, "kept");
        EXPECT_EQ(b.VersionID, "");
    }
}

TEST_F(BattleFileReadingTest, MapNumberRuleAndAttachedMap) {
    struct Case {
        std::string bytes;
        int32_t map, sector, operation, index;
        Messages messages;
    };
    // An invalid number gives map 100 and the message; for a valid one, sector is the map number
    // over 100, operation over 10, and index its last digit. Worked: 457 gives 4, 45 and 7, and
    // "Map1234" gives map 123, so sector 1, operation 12, index 3.
    const std::vector<Case> cases = {
        {"\r41\r99\r", 100, 1, 10, 0, {"invalid map number entry: 99"}},
        {"\r41\r57abc\r", 100, 1, 10, 0, {"invalid map number entry: 57abc"}},
        {"\r41\r1000\r", 1000, 10, 100, 0, {}},
        {"\r41\r457\r", 457, 4, 45, 7, {}},
        {"44\rMap005\r", 100, 1, 10, 0, {"invalid map number entry: 005"}},
        {"44\rMap1234\r", 123, 1, 12, 3, {}},
        {"44\rMAP12x\r", 100, 1, 10, 0, {"invalid map number entry: 12x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        BattleClass b = read(c.bytes);
        EXPECT_EQ(messages(), c.messages);
        EXPECT_EQ(b.CC2Map, c.map);
        EXPECT_EQ(b.CC2MiniMap, c.map);
        EXPECT_EQ(b.CC2Sector, c.sector);
        EXPECT_EQ(b.CC2Operation, c.operation);
        EXPECT_EQ(b.CC2Index, c.index);
        ASSERT_TRUE(b.AssociatedMap);
        EXPECT_EQ(b.AssociatedMap->Name, "Map" + std::to_string(c.map));
        // No map file exists for these numbers, yet a map object named after the number is still
        // attached.
        EXPECT_EQ(b.AssociatedMap->WidthDeploy, 20);
    }

    // With a map file present, its deploy sizes of 20 by 30 are read, and the battle is named
    // after the map.
    BattleFiles::writeMap(game(), 105, 20, 30);
    BattleClass sized = read("44\rMap105\r");
    EXPECT_EQ(sized.Name, "Battle on Map105");
    EXPECT_EQ(sized.AssociatedMap->WidthDeploy, 20);
    EXPECT_EQ(sized.AssociatedMap->HeightDeploy, 30);
}

TEST_F(BattleFileReadingTest, ReadingResetsTheBattleFirst) {
    BattleClass b;
    b.Init();
    b.Description = "old";
    // These fields are changed after Init, so only a reset inside ReadFromFile brings them back to
    // -1 and hour 10.
    b.BattleTeams[1][20]->TeamClassID = 7;
    b.ReinforcementDates[0]->Hour = 3;
    b.ReadFromFile(fileWith("battle", "44\rMap110\r"));
    EXPECT_EQ(b.Description, "");
    EXPECT_EQ(b.BattleTeams[1][20]->TeamClassID, -1);
    EXPECT_EQ(b.ReinforcementDates[0]->Hour, 10);
}

} // namespace
