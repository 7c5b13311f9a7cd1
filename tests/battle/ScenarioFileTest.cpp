/*
 * Exercises the Scenario file, which holds a battle's map, its victory locations and the two
 * sides' deployment tables. ReadFromFile parses such a file into a BattleClass, and
 * CC2ScenarioFile::Lines builds its text. SaveToScenario and SaveAsScenarioAlOOBAxOOB write the
 * file out and fall back to dialogs when the target cannot be used. The scripted helpers supply
 * dialog and question answers and record each request, and messages() gives what the code
 * reported.
 */
#include "battle/ScenarioFile.h"
#include "BattleTestSupport.h"
#include <filesystem>

namespace {

using Messages = std::vector<std::string>;

// The lines of a Scenario file up to its tables, with map 105.
std::string scenarioHead() {
    // Holds tag 44, the map line, ten victory lines of None with zeros and two single-value lines,
    // so that the tables can follow directly.
    std::string head = "44\rMap105\r";
    for (int32_t i = 0; i < 10; ++i)
        head += "None\t0\t0\t0\r";
    return head + "0\r0\r";
}

// Builds one table row from the row index and count tab-separated copies of value; cells(3, 2, 3)
// gives row 3 followed by two cells of 3.
std::string cells(int32_t row, int32_t count, int32_t value) {
    std::string line = std::to_string(row);
    for (int32_t i = 0; i < count; ++i)
        line += "\t" + std::to_string(value);
    return line + "\r";
}

class ScenarioFileTest : public BattleTest {
  protected:
    FolderItemPtr folder(const std::string& name) {
        GameInstallation::makeFolder(game().root() + "/" + name);
        return itemAt(game().root() + "/" + name);
    }
    std::vector<std::string> writtenLines(BattleClass& b) { return CC2ScenarioFile::Lines(b); }
};

TEST_F(ScenarioFileTest, ReaderTables) {
    struct Case {
        const char* name;
        std::string tables;
        std::vector<std::array<int32_t, 4>> cells; // side, x, y, value
        Messages messages;
    };
    // The first & table fills side 0 and the next fills side 1. A repeated row replaces the whole
    // earlier row, so row 3 written with twenty 1s and then two 3s holds 3, 3, 0. Row 160 may hold
    // 161 cells, while rows 161 and -1 are refused with a message. Without the closing #, the
    // second table lands in side 0. A line starting with # ends the table, rows between tables are
    // dropped, and a non-numeric row index reads as 0.
    const std::vector<Case> cases = {
        {"rows in any order, the later duplicate wins, empty lines skipped",
         "&\r" + cells(3, 20, 1) + "\r" + cells(1, 20, 2) + cells(3, 2, 3) + "#\r&\r" +
             cells(0, 5, 2) + "#\r",
         {{0, 0, 3, 3}, {0, 1, 3, 3}, {0, 2, 3, 0}, {0, 19, 1, 2}, {1, 4, 0, 2}, {1, 5, 0, 0}},
         {}},
        {"rows and columns beyond 20 are kept, rows beyond the mesh refused",
         "&\r" + cells(160, 161, 1) + cells(161, 3, 1) + cells(-1, 3, 1) + "#\r&\r" +
             cells(25, 30, 2) + "#\r",
         {{0, 160, 160, 1}, {0, 0, 160, 1}, {1, 29, 25, 2}, {1, 30, 25, 0}},
         {"deployment tile line index out of range: 161",
          "deployment tile line index out of range: -1"}},
        {"a missing # puts the second table into side 0",
         "&\r" + cells(2, 20, 1) + "Axis Starting Setup\r&\r" + cells(4, 20, 2) + "#\r",
         {{0, 0, 2, 1}, {0, 0, 4, 2}, {1, 0, 4, 0}},
         {}},
        {"a line beginning with # ends the table whatever follows",
         "&\r#1\t1\t1\r" + cells(0, 1, 3) + "&\r" + cells(1, 1, 2) + "#\r",
         {{0, 0, 0, 0}, {1, 0, 1, 2}},
         {}},
        {"a row whose first column is no number is row 0",
         "&\rxx\t1\t2\r#\r",
         {{0, 0, 0, 1}, {0, 1, 0, 2}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleClass b;
        b.ReadFromFile(fileWith("Scenario", scenarioHead() + c.tables));
        EXPECT_EQ(messages(), c.messages);
        // Mesh takes the column first and the row second.
        for (const auto& cell : c.cells)
            EXPECT_EQ(b.BattleDeploy[cell[0]]->Mesh(cell[1], cell[2]), cell[3])
                << "side " << cell[0] << " cell " << cell[1] << "," << cell[2];
    }
}

TEST_F(ScenarioFileTest, ReaderFields) {
    BattleClass b;
    b.ReadFromFile(fileWith("Scenario", "44\rMap204\rBridge\t3\t4\t40\t// c\rChurch\t5\r7 x\r1\r"));
    EXPECT_EQ(messages(), Messages{});
    // The battle is named after the map line.
    EXPECT_EQ(b.Name, "Battle on Map204");
    EXPECT_EQ(b.VictoryLocation[0]->Name, "Bridge");
    EXPECT_EQ(b.VictoryLocation[0]->xDeploy, 3);
    EXPECT_EQ(b.VictoryLocation[0]->yDeploy, 4);
    EXPECT_EQ(b.VictoryLocation[0]->Value, 40);
    EXPECT_EQ(b.VictoryLocation[1]->Name, "Church");
    EXPECT_EQ(b.VictoryLocation[1]->xDeploy, 5);
    // The file ends before its bridge blow time line: the rest keeps the defaults.
    EXPECT_EQ(b.VictoryLocation[2]->Name, "7 x");
    // The ten lines after the map line are all victory locations, so 7 x and 1 become names
    // whatever they hold.
    EXPECT_EQ(b.VictoryLocation[3]->Name, "1");
    EXPECT_EQ(b.VictoryLocation[4]->Name, "None");
    EXPECT_EQ(b.BridgeBlowTime, 0);
    EXPECT_EQ(b.BattleDeploy[0]->Mesh(0, 0), 0);
}

TEST_F(ScenarioFileTest, WriterGridAndFields) {
    struct Case {
        const char* name;
        int32_t width, height; // -1: no map
        size_t lineCount;
        std::string header;
        std::string firstRow;
    };
    const std::vector<Case> cases = {
        {"no map", -1, -1, 62,
         "Mega-X\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16\t17\t18"
         "\t19\t20",
         "0\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0"},
        {"10 x 8", 10, 8, 38, "Mega-X\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10",
         "0\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0"},
        {"no columns", 0, 3, 28, "Mega-X", "0"},
        {"no rows", 4, 0, 22, "Mega-X\t1\t2\t3\t4", "#"},
        {"negative size", -5, -5, 22, "Mega-X", "#"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleClass b;
        b.Init();
        b.BattleDeploy[0]->SetMesh(0, 0, 1);
        if (c.width != -1) {
            b.AssociatedMap = std::make_shared<MapClass>();
            b.AssociatedMap->WidthDeploy = c.width;
            b.AssociatedMap->HeightDeploy = c.height;
        }
        std::vector<std::string> lines = writtenLines(b);
        EXPECT_EQ(lines.size(), c.lineCount);
        EXPECT_EQ(lines.at(15), c.header);
        EXPECT_EQ(lines.at(17), c.firstRow);
    }

    BattleClass huge;
    huge.Init();
    huge.AssociatedMap = std::make_shared<MapClass>();
    huge.AssociatedMap->WidthDeploy = 400;
    huge.AssociatedMap->HeightDeploy = 400;
    // A 400 by 400 map is cut to the 161 rows the mesh holds on each side.
    EXPECT_EQ(writtenLines(huge).size(), 22u + 2 * 161) << "the tables stop at the mesh";

    BattleClass b;
    b.Init();
    b.Name = "Test";
    *b.VictoryLocation[0] = {"Hill", 3, 4, 0};
    *b.VictoryLocation[1] = {"", 5, 6, 20};
    // The map number is padded to three digits after Map, with a minus sign kept in front: -5
    // gives Map-005, and 1234 keeps its four digits.
    for (const auto& [map, line] : std::vector<std::pair<int32_t, std::string>>{
             {5, "Map005"}, {1234, "Map1234"}, {-5, "Map-005"}, {105, "Map105"}}) {
        b.CC2Map = map;
        EXPECT_EQ(writtenLines(b).at(1), line + "\t\t\t\t// Map number; Scenario file for Test");
    }
    std::vector<std::string> lines = writtenLines(b);
    // A location with value 0 is written as None at 0, 0 whatever its name and place, while an
    // empty name with a value is written as Unnamed.
    EXPECT_EQ(lines.at(2), "None\t0\t0\t0\t// Name, Location (X, Y) and Value of Objective");
    EXPECT_EQ(lines.at(3), "Unnamed\t5\t6\t20\t// Name, Location (X, Y) and Value of Objective");
}

TEST_F(ScenarioFileTest, UnnamedVictoryLocationSurvivesSavingAndReading) {
    BattleClass b;
    b.Init();
    *b.VictoryLocation[2] = {"", 5, 6, 20};
    FolderItemPtr target = folder("out");
    b.SaveToScenario(target);
    BattleClass back;
    back.ReadFromFile(target->child("Scenario"));
    // The Unnamed written for an empty name comes back as the name itself, not as an empty string.
    EXPECT_EQ(back.VictoryLocation[2]->Name, "Unnamed");
    EXPECT_EQ(back.VictoryLocation[2]->xDeploy, 5);
    EXPECT_EQ(back.VictoryLocation[2]->yDeploy, 6);
    EXPECT_EQ(back.VictoryLocation[2]->Value, 20);
}

TEST_F(ScenarioFileTest, TargetsAndDialogs) {
    BattleClass b;
    b.Init();

    FolderItemPtr replaced = folder("replaced");
    GameInstallation::writeFile(replaced->hostPath() + "/Scenario", "old");
    b.SaveToScenario(replaced);
    // An existing Scenario file is overwritten without any dialog.
    EXPECT_EQ(bytesOf(replaced->child("Scenario")).substr(0, 2), "44");

    FolderItemPtr blocked = folder("blocked");
    GameInstallation::makeFolder(blocked->hostPath() + "/Scenario");
    FolderItemPtr chosen = itemAt(game().root() + "/chosen");
    scripted().answerFileDialog(chosen);
    // A folder named Scenario blocks the target, so the save asks in the battles folder and writes
    // to the chosen item.
    b.SaveToScenario(blocked);
    ASSERT_EQ(scripted().dialogs.size(), 1u);
    const FileDialogRequest& request = scripted().dialogs[0];
    EXPECT_EQ(request.kind, FileDialogRequest::Kind::SaveFile);
    EXPECT_EQ(request.title, "Save your CC2-Scenario File");
    EXPECT_EQ(request.prompt, "Enter a filename for saving the CC2-Scenario file");
    EXPECT_EQ(request.suggestedName, "Scenario");
    EXPECT_EQ(request.filter, "special/CC2TXT;any file");
    ASSERT_TRUE(request.initialFolder);
    EXPECT_EQ(request.initialFolder->hostPath(), game().battlesHost());
    EXPECT_TRUE(chosen->exists());

    scripted().answerFileDialog(nullptr);
    // A null target goes straight to the dialog, and the cancelled answer ends the save.
    b.SaveToScenario(nullptr);
    EXPECT_EQ(scripted().dialogs.size(), 2u);
}

TEST_F(ScenarioFileTest, WriteProtectedTargetsAskInTheBattlesFolder) {
    BattleClass b;
    b.Init();
    FolderItemPtr target = folder("protected");
    for (const char* name : {"Scenario", "AlOOB"}) {
        std::string host = target->hostPath() + "/" + name;
        GameInstallation::writeFile(host, "old");
        // Each owner-read-only file makes its save ask, and one null answer is supplied for each
        // of them.
        std::filesystem::permissions(host, std::filesystem::perms::owner_read);
        scripted().answerFileDialog(nullptr);
    }
    b.SaveToScenario(target);
    b.SaveToOOB(target, SideBlue);
    ASSERT_EQ(scripted().dialogs.size(), 2u);
    EXPECT_EQ(scripted().dialogs[0].suggestedName, "Scenario");
    EXPECT_EQ(scripted().dialogs[1].suggestedName, "AlOOB");
    for (const FileDialogRequest& request : scripted().dialogs) {
        ASSERT_TRUE(request.initialFolder);
        EXPECT_EQ(request.initialFolder->hostPath(), game().battlesHost());
    }
    // After the cancelled dialogs both protected files still hold their old bytes.
    for (const char* name : {"Scenario", "AlOOB"})
        EXPECT_EQ(bytesOf(target->child(name)), "old") << name;
}

TEST_F(ScenarioFileTest, FailedWriteIsToldAndCleansNothing) {
    BattleClass b;
    b.Init();
    FolderItemPtr target = folder("target");
    // The .DS_Store at the root would be something to clean, yet no question may follow a failed
    // write.
    GameInstallation::writeFile(game().root() + "/.DS_Store", "x");
    scripted().answerFileDialog(target); // a folder where the file should go
    b.SaveToScenario(nullptr);
    EXPECT_EQ(messages(), Messages{"file could not be written: " + target->absolutePath()});
    EXPECT_TRUE(target->isFolder());
    EXPECT_TRUE(scripted().questions.empty()) << "no folder cleaning after a failed save";

    // A 300-character name cannot be written either, and exactly one message is expected
    // afterwards.
    scripted().answerFileDialog(itemAt(game().root() + "/" + std::string(300, 'n')));
    b.SaveToScenario(nullptr);
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(ScenarioFileTest, BattleFolderSaveWritesThreeFilesAndCleansAfterEach) {
    BattleClass b;
    b.Init();
    FolderItemPtr target = folder("battle");
    GameInstallation::writeFile(target->hostPath() + "/.DS_Store", "x");
    // One folder choice and three declined questions cover the whole save, one question for each
    // written file.
    scripted().answerFileDialog(target);
    for (int i = 0; i < 3; ++i)
        scripted().answerQuestion(false);
    b.SaveAsScenarioAlOOBAxOOB();
    ASSERT_EQ(scripted().dialogs.size(), 1u);
    EXPECT_EQ(scripted().dialogs[0].kind, FileDialogRequest::Kind::ChooseFolder);
    EXPECT_EQ(scripted().dialogs[0].title, "Save your CC2-Battle into a Folder");
    EXPECT_EQ(scripted().dialogs[0].prompt,
              "Select a folder for saving the CC2-Scenario/AlOOB/AxOOB files");
    EXPECT_EQ(scripted().questions.size(), 3u);
    for (const char* name : {"Scenario", "AlOOB", "AxOOB"})
        EXPECT_TRUE(target->child(name)->exists()) << name;

    scripted().answerFileDialog(nullptr);
    // A cancelled folder choice adds only its own dialog.
    b.SaveAsScenarioAlOOBAxOOB();
    EXPECT_EQ(scripted().dialogs.size(), 2u);
}

} // namespace
