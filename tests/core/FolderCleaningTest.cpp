/*
 * Tests DeleteSpecialFile, which walks a folder and its subfolders, asks one question per special
 * file (and per hidden file when that cleaning is enabled), and deletes only on a yes. The fixture
 * writes every file under a "written" folder of the test installation; put, has and clean all work
 * relative to that folder. Scripted answers are queued in the order the questions will be asked,
 * and the recorded questions, beeps and gLastErrorCode show what happened. A last pair of tests
 * turns error codes into text with gmInterpreteLastIOErrorCode.
 */
#include "core/App.h"
#include "fixtures/GameInstallation.h"
#include "support/AppTest.h"
#include <filesystem>

namespace fs = std::filesystem;

namespace {

class FolderCleaningTest : public AppTest {
  protected:
    GameInstallation install;
    // Each test's files live under this folder inside the installation's root.
    std::string folder() { return install.root() + "/written"; }
    void put(const std::string& relative) {
        GameInstallation::writeFile(folder() + "/" + relative, "x");
    }
    bool has(const std::string& relative) { return fs::exists(folder() + "/" + relative); }
    void clean() { a().DeleteSpecialFile(FolderItem::fromHostPath(folder())); }
    // relative is appended as it stands, so it must be empty or begin with "/", as in
    // colon("/sub").
    std::string colon(const std::string& relative) { return install.colon(folder() + relative); }
};

// The first answer (yes) goes to the top-level file and the second (no) to the one in "sub". The
// lower-case "sub/.ds_store" is asked about too, so name matching ignores letter case.
TEST_F(FolderCleaningTest, AsksForEachSpecialFileAndDeletesOnYes) {
    put("Scenario");
    put(".DS_Store");
    put("sub/.ds_store");
    scripted().answerQuestion(true);
    scripted().answerQuestion(false);
    clean();
    ASSERT_EQ(scripted().questions.size(), 2u);
    // Files come before the subfolder in name order; the subfolder's question shows its own path.
    EXPECT_EQ(scripted().questions[0].text, ".DS_Store cleaning " + colon(""));
    EXPECT_TRUE(scripted().questions[0].defaultYes);
    EXPECT_EQ(scripted().questions[1].text, ".DS_Store cleaning " + colon("/sub"));
    // Each question is preceded by one beep.
    EXPECT_EQ(scripted().beeps, 2);
    EXPECT_FALSE(has(".DS_Store"));
    EXPECT_TRUE(has("sub/.ds_store"));
    EXPECT_TRUE(has("Scenario"));
}

// Cleaning is first switched off, then left on with an empty name to look for; neither run asks
// anything. The last two calls pass a null item and a file instead of a folder, and only have to
// return.
TEST_F(FolderCleaningTest, CleaningOffOrEmptyNameAsksNothing) {
    put(".DS_Store");
    put(".hidden");
    a().gDeleteSpecialFileEnabled = false;
    clean();
    a().gDeleteSpecialFileEnabled = true;
    a().gDeleteThisFileString = "";
    clean();
    EXPECT_TRUE(scripted().questions.empty());
    EXPECT_EQ(scripted().beeps, 0);
    a().DeleteSpecialFile(nullptr);
    a().DeleteSpecialFile(FolderItem::fromHostPath(folder() + "/.hidden"));
}

// With special cleaning off and hidden cleaning on, ".DS_Store" is still asked about as a hidden
// file, now with No as the default. The hidden folder ".secret" is walked into, its file is
// deleted on yes, and the folder itself stays. "visible" is never asked about.
TEST_F(FolderCleaningTest, HiddenFilesAskWithNoAsDefaultAndHiddenFoldersAreWalked) {
    a().gDeleteSpecialFileEnabled = false;
    a().gDeleteHiddenFileEnabled = true;
    put(".DS_Store");
    put(".secret/.inner");
    put("visible");
    scripted().answerQuestion(false);
    scripted().answerQuestion(true);
    clean();
    ASSERT_EQ(scripted().questions.size(), 2u);
    EXPECT_EQ(scripted().questions[0].text, ".DS_Store cleaning " + colon(""));
    EXPECT_FALSE(scripted().questions[0].defaultYes);
    EXPECT_EQ(scripted().questions[1].text, ".inner cleaning " + colon("/.secret"));
    EXPECT_TRUE(has(".DS_Store"));
    EXPECT_FALSE(has(".secret/.inner"));
    EXPECT_TRUE(has(".secret"));
}

TEST_F(FolderCleaningTest, WriteProtectedSpecialFileIsNotAskedAbout) {
    a().gDeleteHiddenFileEnabled = true;
    put(".DS_Store");
    // Read-only permissions make the file unwritable, so it is passed over with no question.
    fs::permissions(folder() + "/.DS_Store", fs::perms::owner_read | fs::perms::group_read);
    clean();
    EXPECT_TRUE(scripted().questions.empty());
    EXPECT_TRUE(has(".DS_Store"));
}

// A directory link and a file link inside the folder are neither walked nor asked about, so the
// files they point to outside stay untouched.
TEST_F(FolderCleaningTest, NeverFollowsSymbolicLinksOutOfTheFolder) {
    a().gDeleteHiddenFileEnabled = true;
    GameInstallation::writeFile(install.root() + "/outside/.DS_Store", "keep");
    GameInstallation::writeFile(install.root() + "/outside/.keep", "keep");
    put("Scenario");
    fs::create_directory_symlink(install.root() + "/outside", folder() + "/link");
    fs::create_symlink(install.root() + "/outside/.keep", folder() + "/.linkfile");
    clean();
    EXPECT_TRUE(scripted().questions.empty());
    EXPECT_TRUE(fs::exists(install.root() + "/outside/.DS_Store"));
    EXPECT_TRUE(fs::exists(install.root() + "/outside/.keep"));
}

// Codes 100 to 105 have fixed texts and 0 gives an empty text. Any other code, negative ones
// included, gives "unknown error" followed by the number.
TEST_F(FolderCleaningTest, ErrorCodeTexts) {
    struct Case {
        int32_t code;
        std::string text;
    } cases[] = {
        {0, ""},
        {100, "Destination does not exists"},
        {101, "File not found"},
        {102, "Access denied"},
        {103, "Out of memory"},
        {104, "File in use"},
        {105, "Invalid name"},
        {7, "unknown error 7"},
        {-3, "unknown error -3"},
    };
    for (const Case& c : cases) {
        a().gLastErrorCode = c.code;
        EXPECT_EQ(a().gmInterpreteLastIOErrorCode(), c.text);
    }
}

// Making "sub" read and execute only makes the deletion inside it fail. "zz" comes after "sub" in
// name order and is still cleaned, so one failure does not stop the walk, and the later success
// does not clear code 102.
TEST_F(FolderCleaningTest, FailedDeletionKeepsItsErrorCode) {
    put("sub/.DS_Store");
    put("zz/.DS_Store");
    fs::permissions(folder() + "/sub", fs::perms::owner_read | fs::perms::owner_exec);
    scripted().answerQuestion(true);
    scripted().answerQuestion(true);
    clean();
    // Write permission is put back before the checks so the fixture can remove the folder
    // afterwards.
    fs::permissions(folder() + "/sub", fs::perms::owner_all);
    if (has("sub/.DS_Store")) { // root may delete anyway
        EXPECT_EQ(a().gLastErrorCode, 102);
        EXPECT_EQ(a().gmInterpreteLastIOErrorCode(), "Access denied");
    }
    EXPECT_FALSE(has("zz/.DS_Store"));
}

} // namespace
