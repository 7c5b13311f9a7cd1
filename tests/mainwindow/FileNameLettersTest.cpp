#include "core/Startup.h"
#include "fixtures/BaseDataWriters.h"
#include "fixtures/BattleFileWriters.h"
#include "fixtures/GameInstallation.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/Application.h"
#include "support/GuiDriver.h"
#include "support/InstalledMainWindowTest.h"

namespace {

class FileNameLettersTest : public InstalledMainWindowTest {
  protected:
    void choose(const std::string& name) {
        Gui::choose(window(), *MenuBar1::instance()->find(name));
    }
};

// Files on the disk are named in UTF-8, the battle files hold one byte per letter. A battle saved
// under a file name and opened again is named after it with the letters the files hold, a '?'
// for any other; the title shows the end of the file's path letter for letter; and the next save
// suggests the battle's name in UTF-8. A name that is no UTF-8, from a disk written elsewhere
// (no dialog here offers it for saving), takes its bytes as letters.
TEST_F(FileNameLettersTest, ABattleIsNamedAfterItsFileAndSuggestsItsNameBack) {
    struct Case {
        const char* what;
        std::string file;      // host name
        std::string name;      // the battle's Name, one byte per letter
        std::string shown;     // the file's name as the title shows it
        std::string suggested; // the Name in UTF-8: shown in its field, suggested at the next save
        size_t letters;        // letters of the file's name
        bool saved;            // saved here first, else found on the disk
    } cases[] = {
        {"accents", "Caf\xC3\xA9 Z\xC3\xBCrich", "Caf\xE9 Z\xFCrich", "Caf\xC3\xA9 Z\xC3\xBCrich",
         "Caf\xC3\xA9 Z\xC3\xBCrich", 11, true},
        {"beyond one byte", "\xC5\x81\xC3\xB3\x64\xC5\xBA 1944", "?\xF3\x64? 1944",
         "\xC5\x81\xC3\xB3\x64\xC5\xBA 1944", "?\xC3\xB3\x64? 1944", 9, true},
        {"no UTF-8", "M\xFChle", "M\xFChle", "M\xC3\xBChle", "M\xC3\xBChle", 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = battlesFolder() + "/" + c.file;
        if (c.saved) {
            choose("FileMenuNew");
            window().EditFieldMapNumber.setText("231");
            scripted().answerFileDialog(FolderItem::fromHostPath(file));
            choose("FileSaveAsUserBattle");
            EXPECT_EQ(window().myBattle->Name, c.name);
            EXPECT_EQ(window().EditFieldBatName.text(), c.name);
        } else {
            BattleFiles::Battle found;
            found.map = 231;
            GameInstallation::writeFile(file, BattleFiles::userBattle(found));
        }

        choose("FileMenuNew");
        a().gEditTitleLength = static_cast<int32_t>(c.letters);
        scripted().answerFileDialog(FolderItem::fromHostPath(file));
        choose("FileMenuOpen");
        EXPECT_EQ(window().myBattle->Name, c.name);
        EXPECT_EQ(Gui::shownText(window().EditFieldBatName), c.suggested);
        EXPECT_EQ(window().title(), c.shown);
        EXPECT_EQ(Gui::shownTitle(window()), c.shown);

        scripted().answerFileDialog(nullptr);
        choose("FileSaveAsUserBattle");
        EXPECT_EQ(scripted().dialogs.back().suggestedName, c.suggested);
    }
    EXPECT_TRUE(messages().empty());
}

// Messages and questions that name a file show its name's letters, whatever they are; bytes
// that are no UTF-8 show as the letters they stand for in the files.
TEST_F(FileNameLettersTest, MessagesNameFilesByTheirLetters) {
    const std::string colon = game.colon(battlesFolder());
    GameInstallation::makeFolder(battlesFolder() + "/M\xFChle");
    scripted().answerFileDialog(FolderItem::fromHostPath(battlesFolder() + "/M\xFChle"));
    choose("FileMenuNew");
    choose("FileSaveAsUserBattle");
    EXPECT_EQ(messages(),
              std::vector<std::string>{"file could not be written: " + colon + "M\xC3\xBChle:"});

    const std::string polish = "\xC5\x81\xC3\xB3\x64\xC5\xBA";
    GameInstallation::writeFile(battlesFolder() + "/" + polish + "/.Caf\xC3\xA9", "x");
    GameInstallation::writeFile(battlesFolder() + "/" + polish + "/.M\xFChle", "x");
    a().gDeleteHiddenFileEnabled = true;
    scripted().answerQuestion(false);
    scripted().answerQuestion(false);
    scripted().answerFileDialog(
        FolderItem::fromHostPath(battlesFolder() + "/" + polish + "/Saved"));
    choose("FileSaveAsUserBattle");
    ASSERT_EQ(scripted().questions.size(), 2u);
    EXPECT_EQ(scripted().questions[0].text, ".Caf\xC3\xA9 cleaning " + colon + polish + ":");
    EXPECT_EQ(scripted().questions[1].text, ".M\xC3\xBChle cleaning " + colon + polish + ":");
}

} // namespace
