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

using FileNameRealInputTest = InstalledMainWindowTest;

// A battle saved as a user battle under "Café Zürich" and opened again, by the menus and
// shortcuts: its name shows its letters in the Name field, the window's title as the X server
// holds it shows the file's name, and the next save suggests that name in UTF-8.
TEST_F(FileNameRealInputTest, CafeZurichSavedAndOpenedShowsItsLetters) {
    const std::string utf8 = "Caf\xC3\xA9 Z\xC3\xBCrich";
    const std::string letters = "Caf\xE9 Z\xFCrich";
    const std::string file = game.installHost() + "/Games/Battles/" + utf8;
    const MenuItemPtr save = MenuBar1::instance()->find("FileSaveAsUserBattle");
    WindowRozuruRidiv& w = WindowRozuruRidiv::instance();
    RealInput::showExposed(w);
    RealInput::key("ctrl+n");
    ASSERT_TRUE(RealInput::waitFor([&] { return w.myBattle != nullptr; }));
    w.EditFieldMapNumber.setText("231");

    scripted().answerFileDialog(FolderItem::fromHostPath(file));
    ASSERT_TRUE(RealInput::openMenuHolding(w, *save));
    RealInput::clickInOpenMenu(w, *save);
    ASSERT_TRUE(RealInput::waitFor([&] { return w.myBattle->Name == letters; }));
    EXPECT_EQ(Gui::shownText(w.EditFieldBatName), utf8);

    RealInput::key("ctrl+n");
    ASSERT_TRUE(RealInput::waitFor([&] { return w.EditFieldBatName.text().empty(); }));
    a().gEditTitleLength = 11;
    scripted().answerFileDialog(FolderItem::fromHostPath(file));
    RealInput::key("ctrl+o");
    ASSERT_TRUE(RealInput::waitFor([&] { return w.myBattle->Name == letters; }));
    EXPECT_TRUE(RealInput::waitFor([&] { return RealInput::windowName(w) == utf8; }))
        << RealInput::windowName(w);
    EXPECT_EQ(Gui::shownText(w.EditFieldBatName), utf8);

    scripted().answerFileDialog(nullptr);
    ASSERT_TRUE(RealInput::openMenuHolding(w, *save));
    RealInput::clickInOpenMenu(w, *save);
    ASSERT_TRUE(RealInput::waitFor([&] { return scripted().dialogs.size() == 3; }));
    EXPECT_EQ(scripted().dialogs.back().suggestedName, utf8);
    EXPECT_TRUE(messages().empty());
}

// A user battle saved under a name whose accents are written as separate marks, as names copied
// from some volumes are, opens with the Name that the composed name gives, letter for letter; and
// a title cut to the name's last letters begins with a whole letter, not with a mark.
TEST_F(FileNameRealInputTest, AccentsWrittenAsSeparateMarksGiveTheComposedName) {
    const std::string decomposed = "Cafe\xCC\x81 Zu\xCC\x88rich";
    const std::string composedLetters = "Caf\xE9 Z\xFCrich";
    const std::string file = game.installHost() + "/Games/Battles/" + decomposed;
    const MenuItemPtr save = MenuBar1::instance()->find("FileSaveAsUserBattle");
    WindowRozuruRidiv& w = WindowRozuruRidiv::instance();
    RealInput::showExposed(w);
    RealInput::key("ctrl+n");
    ASSERT_TRUE(RealInput::waitFor([&] { return w.myBattle != nullptr; }));
    w.EditFieldMapNumber.setText("231");
    scripted().answerFileDialog(FolderItem::fromHostPath(file));
    ASSERT_TRUE(RealInput::openMenuHolding(w, *save));
    RealInput::clickInOpenMenu(w, *save);
    ASSERT_TRUE(RealInput::waitFor([&] { return !w.myBattle->Name.empty(); }));

    RealInput::key("ctrl+n");
    ASSERT_TRUE(RealInput::waitFor([&] { return w.EditFieldBatName.text().empty(); }));
    a().gEditTitleLength = 5;
    scripted().answerFileDialog(FolderItem::fromHostPath(file));
    RealInput::key("ctrl+o");
    ASSERT_TRUE(RealInput::waitFor([&] { return !w.EditFieldBatName.text().empty(); }));
    EXPECT_EQ(w.myBattle->Name, composedLetters);
    EXPECT_EQ(Gui::shownText(w.EditFieldBatName), "Caf\xC3\xA9 Z\xC3\xBCrich");
    EXPECT_TRUE(RealInput::waitFor([&] { return RealInput::windowName(w) == "u\xCC\x88rich"; }))
        << RealInput::windowName(w);
    EXPECT_TRUE(messages().empty());
}

} // namespace
