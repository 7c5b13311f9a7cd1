/*
 * Reads preferences files of chosen bytes and compares the whole stored state with the start
 * values, changed only where a file should change them. Each LineCase pairs a file with a function
 * that edits a copy of the start settings, so a case states only what its lines change;
 * LinesAndTheirEffects restarts on every file in turn. The other tests cover a missing file, an
 * empty one, a folder standing where the file should be, and the fallback to the program folder
 * when the preferences folder does not exist.
 */
#include "preferences/PreferencesTest.h"
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

struct LineCase {
    const char* name;
    std::string file;
    std::function<void(StoredSettings&)> expect; // applied to the start values
};

// 3000 characters, more than the 2550 a line keeps.
const std::string Long(3000, 'x');

const std::vector<LineCase> LineCases = {
    {"keys in any case", "savEOOBwithcomments = 0\r\nsidenameblue = Allies\r\n",
     [](StoredSettings& s) {
         s.saveWithComments = false;
         // A lower-case sidenameblue still names the Blue entries 0 to 2, while entry 3 keeps the
         // Red start name.
         s.nationNames = {"Allies", "Allies", "Allies", "Red Side"};
     }},
    {"mixed-case graphics key", "cc2GRAPHICS-folder = vol:gfx:\r\n",
     [](StoredSettings& s) { s.graphicsFolder = "vol:gfx:"; }},
    {"folders and texts as written",
     "CC2ABTF-Folder = home:me:cc2:\r\nCC2Battle-Folder = home:me:cc2:Games:Battles\r\n"
     "CC2Data-Folder = Zevor Combat:Data:Data\r\nCC2-CD-Title = My Disc\r\n"
     "MacOSXFileToBeDeleted = Thumbs.db\r\n",
     [](StoredSettings& s) {
         s.abtfFolder = "home:me:cc2:";
         s.battleFolder = "home:me:cc2:Games:Battles";
         s.dataFolder = "Zevor Combat:Data:Data";
         s.cdTitle = "My Disc";
         s.fileToDelete = "Thumbs.db";
     }},
    {"empty value", "CC2-CD-Title = \r\nMacOSXFileToBeDeleted =\r\n",
     [](StoredSettings& s) {
         s.cdTitle = "";
         s.fileToDelete = "";
     }},
    {"character after = is dropped", "SideNameRed =Axis\r\nSaveOOBWithComments =1\r\n",
     [](StoredSettings& s) {
         // The first character after = is skipped, so =Axis gives xis, and =1 leaves an empty
         // flag, which reads as false.
         s.nationNames[3] = "xis";
         s.saveWithComments = false;
     }},
    {"leading blanks dropped, trailing kept", "SideNameRed =     Axis  \r\n",
     [](StoredSettings& s) { s.nationNames[3] = "Axis  "; }},
    {"only the first word is the key", "SideNameRed extra words = Axis\r\n",
     [](StoredSettings& s) { s.nationNames[3] = "Axis"; }},
    {"flag 1 sets", "EnableInvisibleFileCleaning = 1\r\nAskForFoldersOnStartup = 1\r\n",
     [](StoredSettings& s) {
         s.hiddenCleaning = true;
         s.askForFolders = true;
     }},
    {"flag 0, 2, words and empty clear",
     "SaveOOBWithComments = 0\r\nEnableScenarioEditing = 2\r\n"
     "EnableMacOSXFileCleaning = yes\r\nEliminateEmptyInputColumns = \r\n",
     [](StoredSettings& s) {
         // Any value other than 1, including 2, a word or nothing, clears a flag.
         s.saveWithComments = false;
         s.scenarioEditing = false;
         s.fileCleaning = false;
         s.eliminateEmptyColumns = false;
     }},
    {"title length", "WindowEditTitleLength = 120\r\n",
     [](StoredSettings& s) { s.editTitleLength = 120; }},
    {"title length 0", "WindowEditTitleLength = 0\r\n",
     [](StoredSettings& s) { s.editTitleLength = 34; }},
    {"title length negative", "WindowEditTitleLength = -5\r\n",
     [](StoredSettings& s) { s.editTitleLength = 34; }},
    {"title length no number", "WindowEditTitleLength = abc\r\n",
     [](StoredSettings& s) { s.editTitleLength = 34; }},
    {"title length beyond 32 bits", "WindowEditTitleLength = 99999999999\r\n",
     [](StoredSettings& s) { s.editTitleLength = 2147483647; }},
    {"UIstring keys",
     "UIstring003 = Foot\r\nUIstring0004 = Guns\r\nUIstring005 = Five\r\nUIstring3 = Short\r\n"
     "UIstring-01 = Minus\r\n",
     [](StoredSettings& s) {
         // Only UIstring003 and UIstring0004 take effect; UIstring005, a one-digit suffix and a
         // negative one leave every text as it was.
         s.uiStrings[3] = "Foot";
         s.uiStrings[4] = "Guns";
     }},
    {"UIstring suffix no number sets text 0", "uistringABC = Corps\r\n",
     [](StoredSettings& s) { s.uiStrings[0] = "Corps"; }},
    {"later duplicate wins", "SideNameRed = One\r\nSideNameRed = Two\r\n",
     [](StoredSettings& s) { s.nationNames[3] = "Two"; }},
    {"comments, short and keyless lines skipped",
     "// SideNameRed = A\r\n/* SideNameRed = B\r\n  // SideNameRed = C\r\nx\r\n= SideNameRed\r\n"
     "SideNameRed\r\nVorthaneVersion = 9.99\r\nUnknownKey = 1\r\n",
     [](StoredSettings&) {}},
    {"lines after // eof are read", "// eof\r\nSideNameRed = After\r\n",
     [](StoredSettings& s) { s.nationNames[3] = "After"; }},
    {"LF line ends", "SideNameRed = R\nCC2-CD-Title = D\n",
     [](StoredSettings& s) {
         // A bare LF or a bare CR ends a line just as CRLF does.
         s.nationNames[3] = "R";
         s.cdTitle = "D";
     }},
    {"CR line ends", "SideNameRed = R\rCC2-CD-Title = D\r",
     [](StoredSettings& s) {
         s.nationNames[3] = "R";
         s.cdTitle = "D";
     }},
    {"no line end: one line", "SideNameRed = R CC2-CD-Title = D",
     [](StoredSettings& s) { s.nationNames[3] = "R CC2-CD-Title = D"; }},
    {"a line keeps 2550 characters", "MacOSXFileToBeDeleted = " + Long + "\r\nSideNameRed = R\r\n",
     [](StoredSettings& s) {
         // The key part "MacOSXFileToBeDeleted = " is 24 characters, so 2550 - 24 = 2526
         // characters of the value remain, and the next line is still read.
         s.fileToDelete = Long.substr(0, 2550 - 24);
         s.nationNames[3] = "R";
     }},
    {"empty TAB columns removed while reading",
     "MacOSXFileToBeDeleted = a\t\tb\r\nEliminateEmptyInputColumns = 0\r\nSideNameRed = c\t\td\r\n",
     [](StoredSettings& s) {
         // EliminateEmptyInputColumns starts on, so the earlier line loses one of its two TABs;
         // once the file has turned it off, the later line keeps both.
         s.fileToDelete = "a\tb";
         s.eliminateEmptyColumns = false;
         s.nationNames[3] = "c\t\td";
     }},
    {"bytes stay bytes", std::string("SideNameRed = \xe4\x01\xff\r\n"),
     [](StoredSettings& s) { s.nationNames[3] = "\xe4\x01\xff"; }},
};

} // namespace

TEST_F(PreferencesTest, LinesAndTheirEffects) {
    const StoredSettings start = storedSettings(a());
    for (const LineCase& c : LineCases) {
        // Each case starts a fresh App on its own file, so no case sees the previous one's
        // settings.
        SCOPED_TRACE(c.name);
        restartWith(c.file);
        StoredSettings expected = start;
        c.expect(expected);
        EXPECT_EQ(storedSettings(a()), expected);
        // Any file that is read has its path recorded in the colon form that inst.colon gives.
        EXPECT_EQ(a().gPreferencesFileAbsolutePath, inst.colon(inst.configHost()) + "Vorthane.ini");
    }
}

TEST_F(PreferencesTest, NoFileChangesNothing) {
    const StoredSettings start = storedSettings(a());
    const std::vector<NationRow> nations = nationRows(a());
    a().ReadPreferencesFile();
    EXPECT_EQ(storedSettings(a()), start);
    EXPECT_EQ(nationRows(a()), nations);
    // With no file the path stays empty, which tells a missing file apart from an empty one.
    EXPECT_EQ(a().gPreferencesFileAbsolutePath, "");
}

TEST_F(PreferencesTest, EmptyFileSetsOnlyItsPath) {
    const StoredSettings start = storedSettings(a());
    readFile("");
    EXPECT_EQ(storedSettings(a()), start);
    EXPECT_EQ(a().gPreferencesFileAbsolutePath, inst.colon(inst.configHost()) + "Vorthane.ini");
}

TEST_F(PreferencesTest, FolderInPlaceOfTheFileIsNoFile) {
    // A folder at the file's path counts as no file, and writing leaves that folder in place
    // instead of replacing it.
    GameInstallation::makeFolder(iniHost());
    const StoredSettings start = storedSettings(a());
    a().ReadPreferencesFile();
    EXPECT_EQ(storedSettings(a()), start);
    EXPECT_EQ(a().gPreferencesFileAbsolutePath, "");
    a().WritePreferencesFile();
    EXPECT_TRUE(std::filesystem::is_directory(iniHost()));
}

TEST_F(PreferencesTest, ProgramFolderServesWhenThePreferencesFolderIsMissing) {
    // Pointing XDG_CONFIG_HOME at a folder that does not exist makes the writer use the program
    // folder, and the next start reads the file from there.
    setenv("XDG_CONFIG_HOME", (inst.root() + "/no such folder").c_str(), 1);
    a().gCC2CDTitle = "Written";
    a().WritePreferencesFile();
    EXPECT_TRUE(std::filesystem::is_regular_file(inst.programHost() + "/Vorthane.ini"));
    EXPECT_FALSE(std::filesystem::exists(iniHost()));
    restart();
    EXPECT_EQ(a().gCC2CDTitle, "Written");
    EXPECT_EQ(a().gPreferencesFileAbsolutePath, inst.programFolder() + "Vorthane.ini");
}
