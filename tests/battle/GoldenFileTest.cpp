/*
 * Golden-file tests compare three outputs per case with the bytes stored in a case folder. The
 * folder sits under a format folder inside the source tree's golden folder. Each case's battle.txt
 * is parsed into a battle description, and its folder must hold exactly battle.txt plus that
 * format's expected files. The fixture writer, the battle record's own saver, and a read-back of
 * the saved file saved again must each reproduce the stored bytes exactly. Every format folder on
 * disk must also have an entry in ExpectedFiles.
 */
#include "BattleTestSupport.h"
#include "battle/UserBattleFile.h"
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The golden folder lies under the path that VORTHANE_TEST_SOURCE_DIR gives.
const fs::path GoldenRoot = fs::path(VORTHANE_TEST_SOURCE_DIR) / "golden";

// What a format's case folder holds besides the battle description.
const std::map<std::string, std::vector<std::string>> ExpectedFiles = {
    {"scenario", {"Scenario"}},
    {"oob", {"AlOOB", "AxOOB"}},
    {"userbattle", {"UserBattle"}},
};

// One parsed case folder: its display name, its path, the battle description, team short names for
// comments, and whether a grid line asked for a map.
struct GoldenCase {
    std::string name;
    fs::path folder;
    BattleFiles::Battle battle;
    std::map<int32_t, std::string> teamNames;
    bool withMap = false;
};

// battle.txt: one field per line ("map 123", "vl <slot> <value> <x> <y> <name>", "team <side>
// <class> <skill> <x> <y> <direction> <map> [comment]", "zone <side> <x0> <y0> <x1> <y1> <value>",
// "teamname <class> <short name>", ...); "#" starts a comment line.
GoldenCase parseCase(const fs::path& folder) {
    GoldenCase c;
    // The case name is the format folder and the case folder joined with "/", such as
    // "oob/<case>".
    c.name = folder.parent_path().filename().string() + "/" + folder.filename().string();
    c.folder = folder;
    std::ifstream in(folder / "battle.txt");
    std::string line;
    BattleFiles::Battle& b = c.battle;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string key;
        words >> key;
        // rest() skips leading whitespace and takes the remainder of the line, so names and
        // comments may hold spaces.
        auto rest = [&] {
            std::string text;
            std::getline(words >> std::ws, text);
            return text;
        };
        // num() gives 0 when no number can be read.
        auto num = [&] {
            int32_t v = 0;
            words >> v;
            return v;
        };
        if (key == "name") {
            b.name = rest();
        } else if (key == "description") {
            b.description = rest();
        } else if (key == "map") {
            b.map = num();
        } else if (key == "grid") {
            b.width = num();
            b.height = num();
            c.withMap = true;
        } else if (key == "bridge") {
            b.bridgeBlowTime = num();
        } else if (key == "setup") {
            b.initialSide = num();
        } else if (key == "requisition") {
            int32_t side = num();
            b.requisition[side] = num();
        } else if (key == "date") {
            int32_t side = num();
            // Braced initialisers are evaluated left to right, so the four numbers are read as
            // year, month, day and hour in that order.
            b.dates[side] = {num(), num(), num(), num()};
        } else if (key == "vl") {
            int32_t slot = num();
            int32_t value = num();
            int32_t x = num();
            int32_t y = num();
            // The slot, value, x and y are read first; the braced order then makes rest() take the
            // name last.
            b.victoryLocations[slot] = {rest(), x, y, value};
        } else if (key == "teamname") {
            int32_t id = num();
            c.teamNames[id] = rest();
        } else if (key == "team") {
            int32_t side = num();
            BattleFiles::Team t;
            t.classId = num();
            t.skill = num();
            t.x = num();
            t.y = num();
            t.direction = num();
            t.map = num();
            t.comment = rest();
            b.teams[side].push_back(t);
        } else if (key == "zone") {
            int32_t side = num();
            int32_t x0 = num(), y0 = num(), x1 = num(), y1 = num();
            // The corners are read in the declaration before the call, so only the value is read
            // inside the argument list.
            b.fillZone(side, x0, y0, x1, y1, num());
        } else {
            // An unknown key fails the test, but parsing carries on with the remaining lines.
            ADD_FAILURE() << c.name << ": unknown line " << line;
        }
    }
    return c;
}

std::vector<GoldenCase> casesOf(const std::string& format) {
    std::vector<fs::path> folders;
    for (const fs::directory_entry& e : fs::directory_iterator(GoldenRoot / format))
        folders.push_back(e.path());
    // Sorting gives a stable case order, whatever order the directory listing returns.
    std::sort(folders.begin(), folders.end());
    std::vector<GoldenCase> cases;
    for (const fs::path& folder : folders) {
        EXPECT_TRUE(fs::is_directory(folder)) << folder << " is no case folder";
        std::set<std::string> present;
        for (const fs::directory_entry& e : fs::directory_iterator(folder))
            present.insert(e.path().filename().string());
        std::set<std::string> used = {"battle.txt"};
        used.insert(ExpectedFiles.at(format).begin(), ExpectedFiles.at(format).end());
        // The set must match exactly, so a stray file or a missing one fails the case.
        EXPECT_EQ(present, used) << folder << " holds files that no test reads, or lacks some";
        cases.push_back(parseCase(folder));
    }
    EXPECT_FALSE(cases.empty()) << format << " has no cases";
    return cases;
}

std::string expectedBytes(const GoldenCase& c, const std::string& file) {
    return GameInstallation::readFile((c.folder / file).string());
}

// The column that the writer makes from an empty comment and the team's short name.
BattleFiles::Battle withAutomaticComments(const GoldenCase& c) {
    BattleFiles::Battle b = c.battle;
    // Only teams with an empty comment and a known short name get "// " plus that name; all other
    // comments stay as written.
    for (auto& side : b.teams)
        for (BattleFiles::Team& t : side)
            if (t.comment.empty() && c.teamNames.count(t.classId))
                t.comment = "// " + c.teamNames.at(t.classId);
    return b;
}

class GoldenFileTest : public BattleTest {
  protected:
    FolderItemPtr freshFolder(const std::string& name) {
        std::string host = game().root() + "/" + name;
        GameInstallation::makeFolder(host);
        return itemAt(host);
    }
};

TEST(GoldenFolders, EveryFormatFolderBelongsToATest) {
    std::set<std::string> formats;
    // Entries whose names start with '.' are skipped.
    for (const fs::directory_entry& e : fs::directory_iterator(GoldenRoot))
        if (e.path().filename().string()[0] != '.')
            formats.insert(e.path().filename().string());
    std::set<std::string> known;
    for (const auto& [format, files] : ExpectedFiles)
        known.insert(format);
    // Any format folder without an ExpectedFiles entry, or any entry without a folder, fails here.
    EXPECT_EQ(formats, known);
}

TEST_F(GoldenFileTest, ScenarioWriterAndRoundTrip) {
    for (const GoldenCase& c : casesOf("scenario")) {
        SCOPED_TRACE(c.name);
        std::string expected = expectedBytes(c, "Scenario");
        // The fixture writer is checked first, so a difference from the saver below shows which
        // side disagrees with the stored bytes.
        EXPECT_EQ(BattleFiles::scenario(c.battle), expected) << "fixture writer";

        BattlePtr battle = battleFrom(c.battle, c.withMap);
        FolderItemPtr first = freshFolder(c.name + "/first");
        battle->SaveToScenario(first);
        EXPECT_EQ(bytesOf(first->child("Scenario")), expected);

        // Only cases with a grid get a map file written into the installation before the scenario
        // is read back.
        if (c.withMap)
            BattleFiles::writeMap(game(), c.battle.map, c.battle.width, c.battle.height);
        BattleClass readBack;
        readBack.ReadFromFile(first->child("Scenario"));
        readBack.Name = c.battle.name; // the name is only a comment in the file
        FolderItemPtr second = freshFolder(c.name + "/second");
        readBack.SaveToScenario(second);
        EXPECT_EQ(bytesOf(second->child("Scenario")), expected) << "round trip";
    }
}

TEST_F(GoldenFileTest, OrderOfBattleWriterAndRoundTrip) {
    for (const GoldenCase& c : casesOf("oob")) {
        SCOPED_TRACE(c.name);
        // Short names are filled before saving, because the order-of-battle writer comments each
        // team with its type's short name.
        nameTeams(c.teamNames);
        BattlePtr battle = battleFrom(c.battle, c.withMap);
        FolderItemPtr first = freshFolder(c.name + "/first");
        FolderItemPtr second = freshFolder(c.name + "/second");
        // One record, initialised once, takes both sides' reads in turn.
        BattleClass readBack;
        readBack.Init();
        for (int32_t side : {SideBlue, SideRed}) {
            std::string file = side == SideBlue ? "AlOOB" : "AxOOB";
            std::string expected = expectedBytes(c, file);
            EXPECT_EQ(BattleFiles::oob(withAutomaticComments(c), side), expected) << "fixture";
            battle->SaveToOOB(first, side);
            EXPECT_EQ(bytesOf(first->child(file)), expected) << file;
            readBack.ReadFromOOBFile(first->child(file), side);
            readBack.SaveToOOB(second, side);
            EXPECT_EQ(bytesOf(second->child(file)), expected) << file << " round trip";
        }
    }
}

TEST_F(GoldenFileTest, UserBattleWriterAndRoundTrip) {
    for (const GoldenCase& c : casesOf("userbattle")) {
        SCOPED_TRACE(c.name);
        std::string expected = expectedBytes(c, "UserBattle");
        EXPECT_EQ(BattleFiles::userBattle(c.battle), expected) << "fixture writer";

        BattlePtr battle = battleFrom(c.battle, c.withMap);
        FolderItemPtr first = freshFolder(c.name + "/first")->child("UserBattle");
        ASSERT_TRUE(CC2UserBattleFile::Save(*battle, first));
        EXPECT_EQ(bytesOf(first), expected);
        // Saving a user battle leaves the battle's name set to "UserBattle".
        EXPECT_EQ(battle->Name, "UserBattle");

        BattleClass readBack;
        readBack.ReadFromFile(first);
        FolderItemPtr second = freshFolder(c.name + "/second")->child("UserBattle");
        ASSERT_TRUE(CC2UserBattleFile::Save(readBack, second));
        EXPECT_EQ(bytesOf(second), expected) << "round trip";
    }
}

} // namespace
