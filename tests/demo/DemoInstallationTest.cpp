/*
 * Checks that the demo installation written into a temporary game folder is read by the
 * application's own start-up readers. It covers preferences, folder checks, teams, the gadget
 * archive and battle names, and the results must match the DemoBattles and DemoMaps tables. SetUp
 * writes the files before each test, and startUp runs the readers in one fixed order. Each test
 * then inspects the global state through a(), and reads scenario, order-of-battle and overview
 * files back through the same readers the battle menus use.
 */
#include "DemoInstallation.h"
#include "DemoBattles.h"
#include "DemoMaps.h"
#include "basedata/NationClass.h"
#include "basedata/TeamClass.h"
#include "battle/BattleClass.h"
#include "fixtures/GameInstallation.h"
#include "support/AppTest.h"
#include <array>
#include <set>

namespace {

// The demo installation goes through the editor's own start-up readers without a single
// message or dialog; any would fail the test through the scripted host.
class DemoInstallationTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        // Every test begins with the demo files already on disk, but no reader has run yet; each
        // test calls startUp itself.
        DemoInstallation::write(game_);
    }

    // The flags are copied after the folder check and before the team and gadget loads, so the
    // first test can prove that those loads put a new picture object into every nation's
    // SmallFlag.
    void startUp() {
        a().InitGlobalCCProperties();
        a().ReadPreferencesFile();
        a().gmCheckValidCC2Folders();
        for (int i = 0; i < 4; ++i)
            flagsBefore_[static_cast<size_t>(i)] = a().gMainFourNations[i]->SmallFlag;
        a().LoadCC2FileTeams();
        // Game version 2 is the same version the gadget tests load by default; with the demo
        // archive this fills flags, side buttons and team icons.
        a().LoadCC2GadgetFile(2, 0);
        a().LoadCC2FileBatnames();
    }

    // Paths in this program are colon-separated, as in "Games:Battles"; FolderItem::fromPath turns
    // one into an item the readers accept.
    static FolderItemPtr item(const std::string& colonPath) {
        return FolderItem::fromPath(colonPath);
    }

    GameInstallation game_;
    // Holds pointers, not pixels, so EXPECT_NE only shows that a different Picture object was
    // installed.
    std::array<PicturePtr, 4> flagsBefore_;
};

TEST_F(DemoInstallationTest, StartUpLoadsEverythingWithoutAsking) {
    startUp();
    EXPECT_EQ(a().gPreferencesFileAbsolutePath, game_.colon(game_.configHost()) + "Vorthane.ini");
    EXPECT_EQ(a().gCC2ABTFFolder, game_.installFolder());
    EXPECT_EQ(a().gmGetCC2BattleFolder(), game_.installFolder() + "Games:Battles");

    // gTeamsMax is the highest index, not a count, so the loop below uses <= and visits 150 teams.
    EXPECT_EQ(a().gTeamsMax, 149);
    for (int32_t t = 0; t <= a().gTeamsMax; ++t) {
        EXPECT_FALSE(a().gTeams[t]->LongName.empty()) << "team " << t;
        ASSERT_NE(a().gTeams[t]->LargeIcon, nullptr) << "team " << t;
        EXPECT_EQ(a().gTeams[t]->LargeIcon->width(), 44);
    }
    for (int i = 0; i < 4; ++i) {
        const NationClass& nation = *a().gMainFourNations[i];
        ASSERT_NE(nation.SmallFlag, nullptr) << nation.ID;
        EXPECT_NE(nation.SmallFlag, flagsBefore_[static_cast<size_t>(i)]) << nation.ID;
        ASSERT_NE(nation.NationButton, nullptr) << nation.ID;
        EXPECT_EQ(nation.NationButton->width(), 115);
    }

    int32_t listed = 0;
    // gBatNames is a singly linked list through successor. Its length must equal the demo battle
    // list, and its head must be the list's first battle.
    for (auto b = a().gBatNames; b; b = b->successor)
        ++listed;
    EXPECT_EQ(listed, static_cast<int32_t>(DemoBattles::battleList().size()));
    EXPECT_EQ(a().gBatNames->Name, DemoBattles::battleList().front().name);
}

// Every battle that the battle menus open is there, on a map of the demo with its grid size,
// with teams on both sides; and each map's overview picture loads.
TEST_F(DemoInstallationTest, EveryListedBattleAndMapReadsBack) {
    startUp();
    std::set<std::string> maps;
    for (auto entry = a().gBatNames; entry; entry = entry->successor) {
        // Operation and index are joined as decimal text: operation 1 with index 2 gives "12".
        // Each battle is then read from both folder "112" and folder "12".
        const std::string number =
            std::to_string(entry->CC2Operation) + std::to_string(entry->CC2Index);
        for (const std::string& folder : {"1" + number, number}) {
            SCOPED_TRACE(folder);
            BattleClass b;
            b.ReadFromFile(item(a().gmGetCC2DataBattlesFolder(folder, "Scenario")));
            EXPECT_EQ(b.VersionID, "44");
            ASSERT_NE(b.AssociatedMap, nullptr);
            // Map numbers step by ten from 100: CC2Map 100 gives layout 0 and 120 gives layout 2.
            // Any other value would index outside DemoMaps::all().
            const DemoMaps::Layout& layout =
                DemoMaps::all()[static_cast<size_t>(b.CC2Map / 10 - 10)];
            EXPECT_EQ(b.AssociatedMap->WidthDeploy, layout.width);
            EXPECT_EQ(b.AssociatedMap->HeightDeploy, layout.height);
            EXPECT_EQ(b.VictoryLocation[0]->Value, 40);
            for (int32_t side = 0; side < 2; ++side) {
                // Side 0 reads the AlOOB file and side 1 reads the AxOOB file, each into its own
                // row of BattleTeams.
                b.ReadFromOOBFile(
                    item(a().gmGetCC2DataBattlesFolder(folder, side ? "AxOOB" : "AlOOB")), side);
                ASSERT_NE(b.BattleTeams[side][0], nullptr);
                EXPECT_GE(b.BattleTeams[side][0]->TeamClassID, 0);
            }
            maps.insert(b.AssociatedMap->Name);
        }
    }
    // The set holds distinct map names, so equal sizes mean every demo map is used by at least one
    // listed battle.
    EXPECT_EQ(maps.size(), DemoMaps::all().size());
    for (const std::string& map : maps) {
        PicturePtr overview =
            a().LoadOVMGraphics(item(a().gmGetCC2GraphicsMapsFolder("OV" + map)), 2);
        ASSERT_NE(overview, nullptr) << map;
        const DemoMaps::Layout& layout =
            DemoMaps::all()[static_cast<size_t>(std::stoi(map.substr(3)) / 10 - 10)];
        // The overview picture is the map's deploy grid scaled by PixelsPerTile in both
        // directions.
        EXPECT_EQ(overview->width(), layout.width * DemoMaps::PixelsPerTile);
        EXPECT_EQ(overview->height(), layout.height * DemoMaps::PixelsPerTile);
    }
}

TEST_F(DemoInstallationTest, UserBattlesReadBack) {
    startUp();
    const FolderItemPtr folder = item(a().gmGetCC2BattleFolder());
    ASSERT_NE(folder, nullptr);
    const std::vector<DemoBattles::UserBattle> expected = DemoBattles::userBattles();
    // An exact child count means the battle folder holds the demo's user battles and no other
    // file.
    ASSERT_EQ(folder->children().size(), expected.size());
    for (const DemoBattles::UserBattle& u : expected) {
        SCOPED_TRACE(u.fileName);
        BattleClass b;
        b.ReadFromFile(folder->child(u.fileName));
        // User battle files carry version "41" and a deploy width of 20, unlike the listed
        // scenarios, which carry "44".
        EXPECT_EQ(b.VersionID, "41");
        ASSERT_NE(b.AssociatedMap, nullptr);
        EXPECT_EQ(b.AssociatedMap->WidthDeploy, 20);
        EXPECT_EQ(b.Description, u.battle.description);
        EXPECT_EQ(b.RequisitionPoints[1], u.battle.requisition[1]);
        EXPECT_EQ(b.BattleTeams[0][0]->TeamClassID, u.battle.teams[0][0].classId);
    }
}

} // namespace
