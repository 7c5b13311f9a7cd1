/*
 * Checks LoadCC2FileTeams, which reads the "Teams" and "TeamDesc" base-data files into the team
 * table gTeams and sets gTeamsMax. A full-size fixture checks every field of every row. A
 * parameterised suite of small hand-written tables then fixes the parsing rules: the "&" start
 * line, "#" end lines, skipped and out-of-range rows, member counting, later rows winning, and
 * text kept as written. Further tests script the file dialog to cover missing, chosen and
 * unopenable files. The last test pairs every damaged Teams file with every damaged TeamDesc file
 * and checks that the table stays whole.
 */
#include "BaseDataTest.h"

namespace {

using namespace BaseDataWriters;
using TeamsFile = BaseDataTest;

// at() throws for an index past the table instead of reading beyond it; the table holds 151
// entries, 0 to 150.
TeamClass& teamOf(App& a, int i) {
    return *a.gTeams.at(static_cast<size_t>(i));
}

// Fills the fields in order: both descriptions derive from the name, the nationality is "GE", the
// value is 10 plus the number, the style is 4 and the request type is 1. The seven default member
// columns are all non-negative, so the team counts 7 members.
TeamRow row(int number, const std::string& name,
            std::array<int, 7> members = {1, 1, 1, 1, 1, 1, 1}) {
    return {number, name, name + " desc", name + " long", "GE", 10 + number, 4, 1, members};
}

TEST_F(TeamsFile, TheFullSizeTablesFillEveryTeamType) {
    // Writes both base-data files in full size; their highest team number is 149, which gTeamsMax
    // must show.
    writeFullSizeBaseData(install);
    a().LoadCC2FileTeams();

    EXPECT_EQ(a().gTeamsMax, 149);
    std::vector<TeamDescRow> descriptions = fullSizeTeamDesc();
    for (const TeamRow& r : fullSizeTeams()) {
        SCOPED_TRACE(r.number);
        const TeamClass& t = team(r.number);
        EXPECT_EQ(t.ShortName, r.shortName);
        EXPECT_EQ(t.ShortDescription, r.shortDescription);
        EXPECT_EQ(t.LongName, r.longName);
        EXPECT_EQ(t.Nationality, r.nationality);
        EXPECT_EQ(t.Value, r.value);
        EXPECT_EQ(t.Style, r.style);
        EXPECT_EQ(t.ReqType, r.reqType);
        // A member column counts when it is zero or more; any negative column is left out.
        int members = 0;
        for (int m : r.members)
            members += m >= 0;
        EXPECT_EQ(t.MemberCount, members);
        EXPECT_EQ(t.ClassIndex, r.number);
        // The full-size description list is indexed by team number.
        EXPECT_EQ(t.LongDescription, descriptions[static_cast<size_t>(r.number)].description);
    }
    // Slot 150 lies above every row of the full-size file and keeps its placeholder name.
    EXPECT_EQ(team(150).ShortName, "Team #150");
}

// Each case: the lines of "Teams" after its "&" line (none: the file as given), the lines of
// "TeamDesc", and what the tables must show afterwards.
struct Case {
    std::string name;
    std::string teams;
    std::string teamDesc;
    // Runs after the load against the app, holding that case's expectations.
    std::function<void(App&)> check;
};

// Prefixes a header line and the "&" start line, then joins the lines with CR.
std::string teamsTable(const std::vector<std::string>& tableLines) {
    std::vector<std::string> all = {"// header", "&"};
    all.insert(all.end(), tableLines.begin(), tableLines.end());
    return lines(all, CR);
}

// Lets gtest print a case by its name instead of its bytes, which include a std::function.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class TeamsCases : public BaseDataTest, public ::testing::WithParamInterface<Case> {};

// Each instantiated case gets a fresh fixture, so the table starts from placeholders and no
// earlier case leaks into it.
TEST_P(TeamsCases, Load) {
    writeBase("Teams", GetParam().teams);
    writeBase("TeamDesc", GetParam().teamDesc);
    a().LoadCC2FileTeams();
    GetParam().check(a());
}

const std::string Placeholder0 = "Team #0";

INSTANTIATE_TEST_SUITE_P(
    Tables, TeamsCases,
    ::testing::Values(
        Case{"NoTableStartGivesNoRows",
             lines({"// header", teamsLine(row(5, "Pz")), "#"}, CR),
             lines({"140\tforty", "#"}, CR),
             [](App& a) {
                 // Without an "&" line no Teams row is read, so gTeamsMax stays 0 and team 5 keeps
                 // its placeholder.
                 EXPECT_EQ(a.gTeamsMax, 0);
                 EXPECT_EQ(teamOf(a, 5).ShortName, "Team #5");
                 // With gTeamsMax at 0, description 140 is still taken, while a later case drops
                 // descriptions above a nonzero maximum.
                 EXPECT_EQ(teamOf(a, 140).LongDescription, "forty");
             }},
        Case{"WithoutEndLineTheLastLineIsARow",
             lines({"&", teamsLine(row(1, "A"))}, CR) + teamsLine(row(2, "B")), "",
             [](App& a) {
                 // The last row has no CR and no "#" line after it, yet it is still read and
                 // raises gTeamsMax to 2.
                 EXPECT_EQ(teamOf(a, 2).ShortName, "B");
                 EXPECT_EQ(a.gTeamsMax, 2);
             }},
        Case{"LinesWithoutTeamNumberAreSkipped",
             teamsTable({"", "Rifle\tteams\tof\tthe\tgame", teamsLine(row(4, "Four")), "#"}),
             lines({"Team descriptions", "", "4\tfour", "#"}, CR),
             [](App& a) {
                 // Blank lines and lines whose first column is not a number are skipped, so team 0
                 // keeps its placeholder, zero members and the default description naming its
                 // class number.
                 EXPECT_EQ(teamOf(a, 0).ShortName, Placeholder0);
                 EXPECT_EQ(teamOf(a, 0).MemberCount, 0);
                 EXPECT_EQ(teamOf(a, 0).LongDescription.rfind("This team with class number 0", 0),
                           0u);
                 EXPECT_EQ(teamOf(a, 4).LongDescription, "four");
                 EXPECT_EQ(a.gTeamsMax, 4);
             }},
        Case{"TeamNumbersOutsideTheTableArePassedOver",
             teamsTable({teamsLine(row(150, "Over")), teamsLine(row(-1, "Under")),
                         teamsLine(row(149, "Last")), teamsLine(row(0, "First")), "#"}),
             "",
             [](App& a) {
                 // Rows 150 and -1 lie outside 0 to 149 and are dropped; gTeamsMax is 149 even
                 // though row 0 came last, so it follows the highest kept row, not the last one.
                 EXPECT_EQ(a.gTeamsMax, 149);
                 EXPECT_EQ(teamOf(a, 149).ShortName, "Last");
                 EXPECT_EQ(teamOf(a, 0).ShortName, "First");
                 EXPECT_EQ(teamOf(a, 150).ShortName, "Team #150");
             }},
        Case{"MembersAreTheColumnsWithoutANegativeNumber",
             teamsTable({teamsLine(row(1, "Mixed", {-1, 3, -1, 5, 0, -1, 7})),
                         "Short\tDesc\tLong\tUS\t2\t0\t33\t0\t5\t1\t0",
                         "Short\tDesc\tLong\tUS\t3\t0\t33\t0\t5\t1\t0\t-1\t-1", "#"}),
             "",
             [](App& a) {
                 // The Mixed row has 3, 5, 0 and 7 as non-negative columns, giving 4, so a zero
                 // member counts. Row 3 is row 2 plus two -1 columns: 7 minus 2 gives 5.
                 EXPECT_EQ(teamOf(a, 1).MemberCount, 4);
                 EXPECT_EQ(teamOf(a, 2).MemberCount, 7) << "missing columns count as members";
                 EXPECT_EQ(teamOf(a, 3).MemberCount, 5);
                 // Row 2 also shows where value, style and request type are read from in a
                 // hand-written line.
                 EXPECT_EQ(teamOf(a, 2).Value, 33);
                 EXPECT_EQ(teamOf(a, 2).Style, 5);
                 EXPECT_EQ(teamOf(a, 2).ReqType, ReqTypeSupport);
             }},
        Case{"ALaterRowWins",
             teamsTable({teamsLine(row(8, "Old", {1, 1, 1, 1, 1, 1, 1})),
                         teamsLine(row(8, "New", {1, -1, -1, -1, -1, -1, -1})), "#"}),
             lines({"8\tfirst", "8\tsecond", "#"}, CR),
             [](App& a) {
                 // Row 8 comes twice, and the second copy replaces every field, so its single
                 // member column gives 1; the second description for 8 wins likewise.
                 EXPECT_EQ(teamOf(a, 8).ShortName, "New");
                 EXPECT_EQ(teamOf(a, 8).MemberCount, 1);
                 EXPECT_EQ(teamOf(a, 8).LongDescription, "second");
             }},
        Case{"DescriptionsAboveTheHighestTeamArePassedOver",
             teamsTable({teamsLine(row(0, "Zero")), teamsLine(row(132, "Top")), "#"}),
             lines({"140\tforty", "132\tthirty-two", "#"}, CR),
             [](App& a) {
                 // gTeamsMax is 132, so description 140 is dropped although it comes first, and
                 // description 132 is taken.
                 EXPECT_EQ(a.gTeamsMax, 132);
                 EXPECT_EQ(teamOf(a, 132).LongDescription, "thirty-two");
                 EXPECT_EQ(teamOf(a, 140).LongDescription.rfind("This team", 0), 0u);
             }},
        Case{"NothingAfterTheEndLinesIsRead",
             teamsTable({teamsLine(row(1, "One")), "#\tx\tx\tx\t2", teamsLine(row(3, "Three"))}),
             lines({"1\tone", "#5\tfive", "3\tthree"}, CR),
             [](App& a) {
                 // A line beginning with "#" ends the Teams table even with more columns after it,
                 // so neither its trailing 2 nor the later row 3 is read.
                 EXPECT_EQ(a.gTeamsMax, 1);
                 EXPECT_EQ(teamOf(a, 2).ShortName, "Team #2");
                 EXPECT_EQ(teamOf(a, 3).ShortName, "Team #3");
                 EXPECT_EQ(teamOf(a, 1).LongDescription, "one");
                 // "#5\tfive" ends TeamDesc as well, instead of giving team 5 a description.
                 EXPECT_EQ(teamOf(a, 5).LongDescription.rfind("This team", 0), 0u);
             }},
        Case{"TextsAreKeptAsWritten",
             teamsTable({" lower  \t\xe9t\xe9\tLong Name \tus\t6\t0\t-4\t0\tx\t7", "#"}),
             lines({"6\t  spaced\tthird column", "#"}, LF),
             [](App& a) {
                 // Spaces, letter case and bytes above 0x7F are kept; a negative value is
                 // accepted; "x" in the style column reads as 0; the description file uses LF and
                 // only its second column is taken.
                 EXPECT_EQ(teamOf(a, 6).ShortName, " lower  ");
                 EXPECT_EQ(teamOf(a, 6).ShortDescription, "\xe9t\xe9");
                 EXPECT_EQ(teamOf(a, 6).LongName, "Long Name ");
                 EXPECT_EQ(teamOf(a, 6).Nationality, "us");
                 EXPECT_EQ(teamOf(a, 6).Value, -4);
                 EXPECT_EQ(teamOf(a, 6).Style, 0);
                 EXPECT_EQ(teamOf(a, 6).ReqType, 7);
                 EXPECT_EQ(teamOf(a, 6).LongDescription, "  spaced");
             }},
        Case{"AFileWithoutLineEndIsOneShortenedLine",
             "&", "7\t" + std::string(3000, 'd'),
             [](App& a) {
                 // The single TeamDesc line has no line end; it is still read, but cut to 2548
                 // characters.
                 EXPECT_EQ(teamOf(a, 7).LongDescription, std::string(2548, 'd'));
             }}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// With "Teams" missing, one open-file dialog is shown. Cancelling it ends the load before TeamDesc
// is read, so gTeamsMax keeps 12 and team 3 keeps its default description.
TEST_F(TeamsFile, AMissingTeamsFileIsAskedForAndCancelEndsTheLoad) {
    writeBase("TeamDesc", lines({"3\tthree", "#"}, CR));
    a().gTeamsMax = 12;
    // A null answer scripts a cancelled dialog.
    scripted().answerFileDialog(nullptr);
    a().LoadCC2FileTeams();

    ASSERT_EQ(scripted().dialogs.size(), 1u);
    const FileDialogRequest& d = scripted().dialogs[0];
    EXPECT_EQ(d.kind, FileDialogRequest::Kind::OpenFile);
    EXPECT_EQ(d.title, "Select CC2 file 'Teams'");
    EXPECT_EQ(d.filter, "any file");
    ASSERT_NE(d.initialFolder, nullptr);
    EXPECT_EQ(d.initialFolder->hostPath(), install.baseHost() + "/Teams");
    EXPECT_EQ(a().gTeamsMax, 12);
    EXPECT_EQ(team(3).LongDescription.rfind("This team", 0), 0u);
}

// The descriptions file is found by appending "Desc" to the chosen name, "MyTeams" giving
// "MyTeamDesc", without a second dialog.
TEST_F(TeamsFile, AChosenTeamsFileIsPairedWithTheDescriptionsBesideIt) {
    std::string other = install.root() + "/elsewhere";
    GameInstallation::writeFile(other + "/MyTeams", teamsTable({teamsLine(row(9, "Nine")), "#"}));
    GameInstallation::writeFile(other + "/MyTeamDesc", lines({"9\tnine", "#"}, CR));
    scripted().answerFileDialog(hostItem(other + "/MyTeams"));
    a().LoadCC2FileTeams();

    EXPECT_EQ(scripted().dialogs.size(), 1u);
    EXPECT_EQ(team(9).ShortName, "Nine");
    EXPECT_EQ(team(9).LongDescription, "nine");
}

TEST_F(TeamsFile, WithoutBaseFolderTheDialogStartsInTheProgramFolder) {
    // Removing the volume also removes the base folder, so the dialog falls back to the program
    // folder.
    std::filesystem::remove_all(install.volumeHost());
    scripted().answerFileDialog(nullptr);
    a().LoadCC2FileTeams();
    ASSERT_EQ(scripted().dialogs.size(), 1u);
    ASSERT_NE(scripted().dialogs[0].initialFolder, nullptr);
    EXPECT_EQ(scripted().dialogs[0].initialFolder->hostPath(), install.programHost());
}

TEST_F(TeamsFile, AMissingTeamDescIsAskedFor) {
    writeBase("Teams", teamsTable({teamsLine(row(2, "Two")), "#"}));
    std::string chosen = install.root() + "/descriptions";
    GameInstallation::writeFile(chosen, lines({"2\ttwo", "#"}, CR));

    struct Answer {
        FolderItemPtr item;
        std::string description;
    };
    // Both files are found before either is read.
    std::string nameWhileAsked;
    // Records team 2's name when the dialog is shown; it is still the placeholder, so both files
    // are located before "Teams" is read.
    scripted().onFileDialog = [&](const FileDialogRequest&) { nameWhileAsked = team(2).ShortName; };
    for (const Answer& answer :
         {Answer{nullptr, team(2).LongDescription}, Answer{hostItem(chosen), "two"}}) {
        // Resets the table each pass, so the second pass starts from placeholders again.
        a().InitGlobalCCProperties();
        scripted().dialogs.clear();
        scripted().answerFileDialog(answer.item);
        a().LoadCC2FileTeams();
        ASSERT_EQ(scripted().dialogs.size(), 1u);
        EXPECT_EQ(scripted().dialogs[0].title, "Select CC2 file 'TeamDesc'");
        EXPECT_EQ(scripted().dialogs[0].filter, "any file");
        EXPECT_EQ(nameWhileAsked, "Team #2");
        EXPECT_EQ(team(2).ShortName, "Two");
        EXPECT_EQ(team(2).LongDescription, answer.description);
    }
}

// With the chosen item unopenable, gTeamsMax keeps whatever it was before.
TEST_F(TeamsFile, AChosenItemThatDoesNotOpenIsPassedOver) {
    // A folder chosen for "Teams" cannot be read; its derived partner "<name>Desc" still is.
    GameInstallation::makeFolder(install.root() + "/Stuff");
    GameInstallation::writeFile(install.root() + "/StuffDesc", lines({"140\tforty", "#"}, CR));
    // With the maximum left at 3, description 140 is dropped.
    a().gTeamsMax = 3;
    scripted().answerFileDialog(hostItem(install.root() + "/Stuff"));
    a().LoadCC2FileTeams();
    EXPECT_EQ(a().gTeamsMax, 3) << "unchanged: the file never opened";
    EXPECT_EQ(team(140).LongDescription.rfind("This team", 0), 0u) << "140 is above gTeamsMax";

    // With the maximum at 0, the same description file gives team 140 its text.
    a().gTeamsMax = 0;
    scripted().answerFileDialog(hostItem(install.root() + "/Stuff"));
    a().LoadCC2FileTeams();
    EXPECT_EQ(team(140).LongDescription, "forty");
}

TEST_F(TeamsFile, DamagedFilesGiveASoundTable) {
    // Every damaged Teams file is paired with every damaged TeamDesc file, and the table is reset
    // before each load.
    for (const DamagedFile& f : damagedTeamsFiles()) {
        for (const DamagedFile& d : damagedTeamDescFiles()) {
            SCOPED_TRACE(f.name + " / " + d.name);
            a().InitGlobalCCProperties();
            writeBase("Teams", f.bytes);
            writeBase("TeamDesc", d.bytes);
            a().LoadCC2FileTeams();
            EXPECT_GE(a().gTeamsMax, 0);
            // Whatever the bytes, gTeamsMax stays within 0 to MaxTeams and all 151 entries stay
            // allocated with their placeholders at 0 and 150.
            EXPECT_LT(a().gTeamsMax, MaxTeams);
            ASSERT_EQ(a().gTeams.size(), 151u);
            for (const TeamPtr& t : a().gTeams)
                ASSERT_NE(t, nullptr);
            EXPECT_EQ(team(150).ShortName, "Team #150");
            EXPECT_EQ(team(0).ShortName, "Team #0") << "no damaged line lands on team 0";
        }
    }
    // Both files exist in every pairing, so no dialog is ever shown.
    EXPECT_TRUE(scripted().dialogs.empty());
}

} // namespace
