#include "core/Startup.h"
#include "fixtures/BaseDataWriters.h"
#include "fixtures/BattleFileWriters.h"
#include "fixtures/GameInstallation.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/Application.h"
#include "support/GuiDriver.h"
#include "support/InstalledMainWindowTest.h"
#include "support/RealInput.h"

namespace {

class FileNameRealInputTest : public InstalledMainWindowTest {
  protected:
    std::string battleFile(const std::string& name) {
        return game.installHost() + "/Games/Battles/" + name;
    }
    // A new battle on map 231, saved as a user battle into the file by a real click in the File
    // menu.
    void saveNewBattleAs(const std::string& file) {
        WindowRozuruRidiv& w = WindowRozuruRidiv::instance();
        RealInput::showExposed(w);
        RealInput::key("ctrl+n");
        ASSERT_TRUE(RealInput::waitFor([&] { return w.myBattle != nullptr; }));
        w.EditFieldMapNumber.setText("231");
        scripted().answerFileDialog(FolderItem::fromHostPath(file));
        ASSERT_TRUE(RealInput::openMenuHolding(w, save()));
        RealInput::clickInOpenMenu(w, save());
        ASSERT_TRUE(RealInput::waitFor([&] { return !w.myBattle->Name.empty(); }));
    }
    // A new battle in place of the one saved, then the file opened by the shortcut, with titles
    // cut to their last titleLength letters.
    void openAgain(const std::string& file, int32_t titleLength) {
        WindowRozuruRidiv& w = WindowRozuruRidiv::instance();
        RealInput::key("ctrl+n");
        ASSERT_TRUE(RealInput::waitFor([&] { return w.EditFieldBatName.text().empty(); }));
        a().gEditTitleLength = titleLength;
        scripted().answerFileDialog(FolderItem::fromHostPath(file));
        RealInput::key("ctrl+o");
        ASSERT_TRUE(RealInput::waitFor([&] { return !w.EditFieldBatName.text().empty(); }));
    }

    // "Save as User Battle..." of the File menu.
    static MenuItem& save() { return *MenuBar1::instance()->find("FileSaveAsUserBattle"); }
};

// A battle saved as a user battle under "Café Zürich" and opened again, by the menus and
// shortcuts: its name shows its letters in the Name field, the window's title as the X server
// holds it shows the file's name, and the next save suggests that name in UTF-8.
TEST_F(FileNameRealInputTest, CafeZurichSavedAndOpenedShowsItsLetters) {
    const std::string utf8 = "Caf\xC3\xA9 Z\xC3\xBCrich";
    const std::string letters = "Caf\xE9 Z\xFCrich";
    WindowRozuruRidiv& w = WindowRozuruRidiv::instance();
    ASSERT_NO_FATAL_FAILURE(saveNewBattleAs(battleFile(utf8)));
    EXPECT_EQ(w.myBattle->Name, letters);
    EXPECT_EQ(Gui::shownText(w.EditFieldBatName), utf8);

    ASSERT_NO_FATAL_FAILURE(openAgain(battleFile(utf8), 11));
    EXPECT_EQ(w.myBattle->Name, letters);
    EXPECT_TRUE(RealInput::waitFor([&] { return RealInput::windowName(w) == utf8; }))
        << RealInput::windowName(w);
    EXPECT_EQ(Gui::shownText(w.EditFieldBatName), utf8);

    scripted().answerFileDialog(nullptr);
    ASSERT_TRUE(RealInput::openMenuHolding(w, save()));
    RealInput::clickInOpenMenu(w, save());
    ASSERT_TRUE(RealInput::waitFor([&] { return scripted().dialogs.size() == 3; }));
    EXPECT_EQ(scripted().dialogs.back().suggestedName, utf8);
    EXPECT_TRUE(messages().empty());
}

// A user battle saved under a name whose accents are written as separate marks, as names copied
// from some volumes are, opens with the Name that the composed name gives, letter for letter; and
// a title cut to the name's last letters begins with a whole letter, not with a mark.
TEST_F(FileNameRealInputTest, AccentsWrittenAsSeparateMarksGiveTheComposedName) {
    const std::string decomposed = "Cafe\xCC\x81 Zu\xCC\x88rich";
    WindowRozuruRidiv& w = WindowRozuruRidiv::instance();
    ASSERT_NO_FATAL_FAILURE(saveNewBattleAs(battleFile(decomposed)));
    ASSERT_NO_FATAL_FAILURE(openAgain(battleFile(decomposed), 5));
    EXPECT_EQ(w.myBattle->Name, "Caf\xE9 Z\xFCrich");
    EXPECT_EQ(Gui::shownText(w.EditFieldBatName), "Caf\xC3\xA9 Z\xC3\xBCrich");
    EXPECT_TRUE(RealInput::waitFor([&] { return RealInput::windowName(w) == "u\xCC\x88rich"; }))
        << RealInput::windowName(w);
    EXPECT_TRUE(messages().empty());
}

} // namespace
