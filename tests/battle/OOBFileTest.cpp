/*
 * Covers writing and reading the order-of-battle text for one side of a battle. CC2OOBFile::Lines
 * builds a side's lines, SaveToOOB writes them into a folder and falls back to a save dialog, and
 * ReadFromOOBFile parses a file back into that side's reinforcement date and team slots. The
 * reader cases pre-fill the side, compare the result through teamText, and check that the other
 * side is left untouched.
 */
#include "battle/OOBFile.h"
#include "BattleTestSupport.h"

namespace {

using Messages = std::vector<std::string>;

class OOBFileTest : public BattleTest {};

TEST_F(OOBFileTest, WriterRows) {
    nameTeams({{12, "Rifle"}});
    // The team's fields are plain values here and become its record in the loop: a table of
    // records that hold strings makes GCC 12 warn, wrongly, that they may be used uninitialized.
    struct Case {
        const char* name;
        int32_t team, skill, x, y, direction, fixing;
        const char* comment;
        bool withComments;
        const char* row;
    };
    // Out-of-range values are written as -1: x -7, direction 9 and map fixing 99 all become -1,
    // while directions 0 to 7 and fixings 100 or 150 stay. With comments on and an empty comment,
    // a type that has a record gets its name, as in // Rifle; types 13 and 151 get nothing.
    const Case cases[] = {
        {"positions out of range", 12, 5, -7, 3, 9, 99, "abc", true, "12\t5\t-1\t3\t-1\t-1\tabc"},
        {"edges of the ranges", 12, 5, 0, 0, 0, 100, "", true, "12\t5\t0\t0\t0\t100\t// Rifle"},
        {"direction 7", 12, 5, 1, 2, 7, 150, "", false, "12\t5\t1\t2\t7\t150"},
        {"type without a record", 13, 4, -1, -1, -1, -1, "", true, "13\t4\t-1\t-1\t-1\t-1"},
        {"type beyond the table", 151, 4, -1, -1, -1, -1, "", true, "151\t4\t-1\t-1\t-1\t-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a().gSaveWithComments = c.withComments;
        BattleClass b;
        b.Init();
        *b.BattleTeams[0][7] = {c.team, c.skill, c.x, c.y, c.direction, c.fixing, c.comment};
        std::vector<std::string> lines = CC2OOBFile::Lines(b, 0);
        ASSERT_EQ(lines.size(), 7u);
        EXPECT_EQ(lines[5], c.row);
        // Writing the row does not store the generated name comment into the team.
        EXPECT_EQ(b.BattleTeams[0][7]->CommentText, c.comment);
    }
}

TEST_F(OOBFileTest, WriterSlotsDatesAndSides) {
    BattleClass b;
    b.Init();
    EXPECT_EQ(CC2OOBFile::Lines(b, 1).size(), 6u) << "a side without teams";
    b.BattleTeams[1][3]->TeamClassID = 1;
    b.BattleTeams[1][49]->TeamClassID = 2;
    b.BattleTeams[1][50]->TeamClassID = 3;
    // Even without a date record the writer emits a date line, holding 44, 9, 17 and 13.
    b.ReinforcementDates[1].reset();
    std::vector<std::string> lines = CC2OOBFile::Lines(b, 1);
    EXPECT_EQ(lines[1], "44\t9\t17\t13\t\t\t// Date of reinforcements");
    // Slots 3 and 49 are written in slot order and slot 50 is left out, so the six lines gain two
    // rows.
    ASSERT_EQ(lines.size(), 8u) << "slot 50 is not written";
    EXPECT_EQ(lines[5].substr(0, 2), "1\t");
    EXPECT_EQ(lines[6].substr(0, 2), "2\t");

    FolderItemPtr folder = itemAt(game().root());
    // Side 2 writes a file named XXXOOB; sides 3 and -1 finish without any dialog.
    b.SaveToOOB(folder, 2);
    EXPECT_TRUE(folder->child("XXXOOB")->exists());
    b.SaveToOOB(folder, 3);
    b.SaveToOOB(folder, -1);
    EXPECT_TRUE(scripted().dialogs.empty());
}

TEST_F(OOBFileTest, WriterAsksWhenTheFolderHoldsAFolderOfThatName) {
    GameInstallation::makeFolder(game().root() + "/AlOOB");
    BattleClass b;
    b.Init();
    scripted().answerFileDialog(nullptr);
    b.SaveToOOB(itemAt(game().root()), 0);
    ASSERT_EQ(scripted().dialogs.size(), 1u);
    const FileDialogRequest& r = scripted().dialogs[0];
    EXPECT_EQ(r.title, "Save your CC2-AlOOB File");
    EXPECT_EQ(r.prompt, "Enter a filename for saving the CC2-AlOOB file");
    EXPECT_EQ(r.suggestedName, "AlOOB");
    EXPECT_EQ(r.filter, "special/CC2TXT;any file");
    EXPECT_TRUE(itemAt(game().root() + "/AlOOB")->isFolder());
}

struct ReadCase {
    const char* name;
    std::string bytes;
    int32_t side;
    std::string versionID;
    std::vector<int32_t> date;      // year, month, day, hour
    std::vector<std::string> teams; // class, skill, x, y, direction, map, comment
    Messages messages;
};

// Joins the six numbers and the comment with spaces, so an empty comment leaves a trailing space,
// as in "12 0 0 0 0 0 ".
std::string teamText(const FighterClass& f) {
    return std::to_string(f.TeamClassID) + " " + std::to_string(f.Skill) + " " +
           std::to_string(f.DeployX) + " " + std::to_string(f.DeployY) + " " +
           std::to_string(f.DeployDirection) + " " + std::to_string(f.DeployMapFixing) + " " +
           f.CommentText;
}

TEST_F(OOBFileTest, Reader) {
    std::string twenty;
    for (int i = 0; i < 20; ++i)
        twenty += std::to_string(i) + "\r";
    const std::vector<ReadCase> cases = {
        {"full row and comment columns",
         "41\r44\t10\t2\t6\r\r&\r12\t5\t3\t4\t2\t123\ta\tb\tc\td\te\r@\r",
         0,
         "41",
         {44, 10, 2, 6},
         {"12 5 3 4 2 123 abcd"},
         {}},
        {"short rows, empty lines, comment lines",
         "41\r44\r&\r12\r\r// note\r#\r13\r",
         0,
         "41",
         {44, 0, 0, 0},
         {"12 0 0 0 0 0 ", "0 0 0 0 0 0 "},
         {}},
        {"fifteen rows at most",
         "41\r1\t2\t3\t4\r&\r" + twenty,
         0,
         "41",
         {1, 2, 3, 4},
         {"0 0 0 0 0 0 ", "1 0 0 0 0 0 ", "2 0 0 0 0 0 ", "3 0 0 0 0 0 ", "4 0 0 0 0 0 ",
          "5 0 0 0 0 0 ", "6 0 0 0 0 0 ", "7 0 0 0 0 0 ", "8 0 0 0 0 0 ", "9 0 0 0 0 0 ",
          "10 0 0 0 0 0 ", "11 0 0 0 0 0 ", "12 0 0 0 0 0 ", "13 0 0 0 0 0 ", "14 0 0 0 0 0 "},
         {}},
        {"the & line as line 2", "41\r&\r12\r@\r", 0, "41", {0, 0, 0, 0}, {}, {}},
        {"ends after line 1", "41\t// Version\r", 1, "41", {44, 9, 17, 10}, {}, {}},
        {"LF line ends",
         "41\n44\t9\t1\t2\n&\n7\t3\n@\n",
         1,
         "41",
         {44, 9, 1, 2},
         {"7 3 0 0 0 0 "},
         {}},
        {"CR LF line ends",
         "41\r\n44\t9\t1\t2\r\n&\r\n7\t3\r\n@\r\n",
         1,
         "41",
         {44, 9, 1, 2},
         {"7 3 0 0 0 0 "},
         {}},
        {"empty file", "", 0, "", {44, 9, 17, 10}, {}, {"empty file found."}},
        {"Scenario as the AxOOB file",
         "44\rMap105\r",
         1,
         "",
         {44, 9, 17, 10},
         {},
         {"no valid AxOOB file."}},
        {"other text as the AlOOB file",
         "x\r",
         0,
         "",
         {44, 9, 17, 10},
         {},
         {"no valid AlOOB file."}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        BattleClass b;
        b.Init();
        // Every slot starts at 99, so an empty expected list shows that each slot was reset to -1
        // with skill 4, which happens even for the empty and refused files.
        for (const FighterPtr& f : b.BattleTeams[c.side])
            f->TeamClassID = 99;
        b.BattleTeams[1 - c.side][0]->TeamClassID = 5;
        b.ReadFromOOBFile(fileWith("oob", c.bytes), c.side);
        EXPECT_EQ(messages(), c.messages);
        EXPECT_EQ(b.VersionID, c.versionID);
        const DateTimeClass& d = *b.ReinforcementDates[c.side];
        EXPECT_EQ(std::vector<int32_t>({d.Year, d.Month, d.Day, d.Hour}), c.date);
        std::vector<std::string> teams;
        for (const FighterPtr& f : b.BattleTeams[c.side])
            if (f->TeamClassID != -1 || f->Skill != 4)
                teams.push_back(teamText(*f));
        EXPECT_EQ(teams, c.teams);
        EXPECT_EQ(b.BattleTeams[1 - c.side][0]->TeamClassID, 5) << "the other side stays";
    }
}

TEST_F(OOBFileTest, ReaderLeavesTheBattleAloneWithoutAReadableFile) {
    BattleClass b;
    b.Init();
    b.BattleTeams[0][0]->TeamClassID = 12;
    b.ReinforcementDates[0].reset();
    // A missing item, a null item, a folder and side 5 each leave the team as it was.
    b.ReadFromOOBFile(itemAt(game().root() + "/missing"), 0);
    b.ReadFromOOBFile(nullptr, 0);
    b.ReadFromOOBFile(itemAt(game().root()), 0);
    b.ReadFromOOBFile(fileWith("AlOOB", "41\r"), 5);
    EXPECT_EQ(b.BattleTeams[0][0]->TeamClassID, 12);
    // Init leaves VersionID empty, so this 41 comes from the side-5 call, whose first line is
    // still read.
    EXPECT_EQ(b.VersionID, "41");

    b.ReadFromOOBFile(fileWith("AlOOB", "41\r44\t9\t17\t13\r"), 0);
    ASSERT_TRUE(b.ReinforcementDates[0]) << "a missing date record is made";
    EXPECT_EQ(b.ReinforcementDates[0]->Hour, 13);
    // A file holding only a date line still resets the side's team slots to -1.
    EXPECT_EQ(b.BattleTeams[0][0]->TeamClassID, -1);
}

} // namespace
