/*
 * Checks the preferences file the program writes, line for line, and that reading it back restores
 * the settings. Expected files are built from the setting lines alone: withFixedLines weaves in
 * the comment and version lines at their fixed positions, and crlf ends each line with CRLF.
 * changeEverything moves every stored setting off its start value so that one written file
 * exercises each key. Further tests cover what a write and read cycle loses, replacement of an old
 * file, and agreement with the PreferencesWriter fixture.
 */
#include "fixtures/PreferencesWriter.h"
#include "preferences/PreferencesTest.h"
#include <filesystem>

namespace {

std::string crlf(const std::vector<std::string>& lines) {
    std::string out;
    // Every line, the last included, ends in CRLF.
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

// The lines that do not depend on the settings, by line number from 1.
std::vector<std::string> withFixedLines(std::vector<std::string> settingLines) {
    const std::vector<std::pair<size_t, std::string>> fixed = {
        {1, "// this is the preferences file of Vorthane.exe"},
        {2, "VorthaneVersion = 1.03"},
        {3, "// last used folders:"},
        {11, "// modifyable texts of the user interface:"},
        {20, "// nation IDs this program will identify:"},
        {24, "// for MacOS-version only:"},
        {25, "// this is the CD / CD-image / volume name where the program will look for files:"},
        {27, "// a special feature: automatically deleting '.DS_Store' files created by MacOS-X:"},
        {31, "// to enable the reading of 'damaged' (= too many TAB-chars) input files from "
             "original CC2:"},
        {33, "// eof"},
    };
    // Inserting in ascending order makes each number the line's final position: the 23 setting
    // lines plus 10 fixed lines give 33, with // eof last.
    for (const auto& [number, text] : fixed)
        settingLines.insert(settingLines.begin() + static_cast<std::ptrdiff_t>(number - 1), text);
    return settingLines;
}

// A set in which every stored setting differs from its start value.
void changeEverything(App& a) {
    a.gCC2ABTFFolder = "home:me:cc2:";
    a.gCC2BattleFolder = "home:me:cc2:Games:Battles:";
    a.gCC2DataFolder = "CC2:Data:Data";
    a.gCC2GraphicsFolder = "CC2:Data:Graphics";
    a.gAskForNewFolderOnStart = true;
    a.gSaveWithComments = false;
    a.gEnableScenarioEditing = false;
    a.gEditTitleLength = 12;
    a.gMainFourNations[0]->LongName = "Allies";
    a.gMainFourNations[1]->LongName = "Allies";
    a.gMainFourNations[2]->LongName = "Allies";
    a.gMainFourNations[3]->LongName = "Axis";
    // The sixth text stays in App, but no UIstring line carries it.
    a.gUIstrings = {"Corps", "Para", "Commando", "Foot", "Guns", "never stored"};
    a.gMainFourNations[4]->Side = SideBlue; // RU
    a.gMainFourNations[5]->Side = SideRed;  // IT
    // Written back in upper case as FR at the end of the Red list.
    a.gMainFourNations[7]->ID = "fr";
    a.gMainFourNations[7]->Side = SideRed;
    a.gMainFourNations[8]->Side = SideBlue; // free: its two blanks are listed all the same
    a.gCC2CDTitle = "CC2";
    a.gDeleteSpecialFileEnabled = false;
    a.gDeleteHiddenFileEnabled = true;
    a.gDeleteThisFileString = "Thumbs.db";
    a.gEliminateEmptyInputColumns = false;
}

} // namespace

TEST_F(PreferencesTest, WritesTheStartValues) {
    EXPECT_EQ(writeFile(), crlf(withFixedLines({
                               "CC2ABTF-Folder = ",
                               "CC2Battle-Folder = ",
                               "CC2Data-Folder = ",
                               "CC2Graphics-Folder = ",
                               "AskForFoldersOnStartup = 0",
                               "SaveOOBWithComments = 1",
                               "EnableScenarioEditing = 1",
                               "WindowEditTitleLength = 80",
                               "SideNameBlue = Blue Side",
                               "SideNameRed = Red Side",
                               "UIstring000 = Army",
                               "UIstring001 = Airborne",
                               "UIstring002 = Special",
                               "UIstring003 = Infantry",
                               "UIstring004 = Support",
                               "SideNationsBlue = \tUS\tBR\tPO",
                               "SideNationsRed = \tGE",
                               "SideNationsNeutral = \tRU\tIT\tJA",
                               "CC2-CD-Title = Zevor Combat",
                               "EnableMacOSXFileCleaning = 1",
                               "EnableInvisibleFileCleaning = 0",
                               "MacOSXFileToBeDeleted = .DS_Store",
                               "EliminateEmptyInputColumns = 1",
                           })));
    // The fixture writer's default content must equal the program's start output byte for byte,
    // and a second write gives the same file.
    EXPECT_EQ(writeFile(), PreferencesWriter::text({}));
}

TEST_F(PreferencesTest, WritesAChangedSet) {
    changeEverything(a());
    // A negative length is written as it stands; reading it back would give 34.
    a().gEditTitleLength = -7;
    EXPECT_EQ(writeFile(), crlf(withFixedLines({
                               "CC2ABTF-Folder = home:me:cc2:",
                               "CC2Battle-Folder = home:me:cc2:Games:Battles:",
                               "CC2Data-Folder = CC2:Data:Data",
                               "CC2Graphics-Folder = CC2:Data:Graphics",
                               "AskForFoldersOnStartup = 1",
                               "SaveOOBWithComments = 0",
                               "EnableScenarioEditing = 0",
                               "WindowEditTitleLength = -7",
                               "SideNameBlue = Allies",
                               "SideNameRed = Axis",
                               "UIstring000 = Corps",
                               "UIstring001 = Para",
                               "UIstring002 = Commando",
                               "UIstring003 = Foot",
                               "UIstring004 = Guns",
                               "SideNationsBlue = \tUS\tBR\tPO\tRU\t  ",
                               "SideNationsRed = \tGE\tIT\tFR",
                               "SideNationsNeutral = \tJA",
                               "CC2-CD-Title = CC2",
                               "EnableMacOSXFileCleaning = 0",
                               "EnableInvisibleFileCleaning = 1",
                               "MacOSXFileToBeDeleted = Thumbs.db",
                               "EliminateEmptyInputColumns = 0",
                           })));
}

TEST_F(PreferencesTest, ReadingWhatWasWrittenGivesTheSameSettings) {
    changeEverything(a());
    const StoredSettings before = storedSettings(a());
    writeFile();
    restart();
    StoredSettings expected = before;
    expected.uiStrings[5] = ""; // never stored
    EXPECT_EQ(storedSettings(a()), expected);
    // The side lists bring the moved codes back: RU now Blue, IT and the lower-case fr now Red,
    // and JA the only neutral code left.
    EXPECT_EQ(a().gmIdentifySide("RU"), SideBlue);
    EXPECT_EQ(a().gmIdentifySide("IT"), SideRed);
    EXPECT_EQ(a().gmIdentifySide("FR"), SideRed);
    EXPECT_EQ(a().gmIdentifySide("JA"), SideNeutral);
}

TEST_F(PreferencesTest, DocumentedLossesOnReadingBack) {
    // Each setting here loses something: a value's leading blanks are dropped on reading, a title
    // length of 0 reads as 34, and SideNameBlue carries only entry 0's name, which the next read
    // gives to every Blue entry, so British on entry 1 becomes Allies.
    a().gCC2ABTFFolder = "  lead:blanks:";
    a().gEditTitleLength = 0;
    a().gMainFourNations[0]->LongName = "Allies";
    a().gMainFourNations[1]->LongName = "British";
    writeFile();
    restart();
    EXPECT_EQ(a().gCC2ABTFFolder, "lead:blanks:");
    EXPECT_EQ(a().gEditTitleLength, 34);
    EXPECT_EQ(a().gMainFourNations[1]->LongName, "Allies");
    EXPECT_EQ(a().gMainFourNations[2]->LongName, "Allies");
    EXPECT_EQ(a().gMainFourNations[4]->LongName, "undefined"); // neutral list named it
}

TEST_F(PreferencesTest, WriterReplacesTheOldFileWholly) {
    // 5000 bytes stand for an old, longer file whose tail the new one must not keep.
    GameInstallation::writeFile(iniHost(), std::string(5000, 'x'));
    EXPECT_EQ(writeFile(), PreferencesWriter::text({}));
    std::vector<std::string> names;
    // Only Vorthane.ini may remain in the folder, so no backup or temporary file is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(inst.configHost()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Vorthane.ini"});
}

TEST_F(PreferencesTest, FixtureFilesReadLikeTheProgramsOwn) {
    PreferencesContent content;
    content.abtfFolder = inst.installFolder();
    content.sideNameRed = "Axis";
    content.sideNationsRed = {"GE", "FR"};
    content.windowEditTitleLength = 50;
    // FR is not among the presets, so the read places it in entry 7, the first free one; writing
    // again must reproduce the fixture's text exactly.
    PreferencesWriter::write(inst.configHost(), content);
    a().ReadPreferencesFile();
    EXPECT_EQ(a().gCC2ABTFFolder, inst.installFolder());
    EXPECT_EQ(a().gEditTitleLength, 50);
    EXPECT_EQ(a().gMainFourNations[7]->ID, "FR");
    EXPECT_EQ(writeFile(), PreferencesWriter::text(content));
}
