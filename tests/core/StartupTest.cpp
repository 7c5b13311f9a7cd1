/*
 * Runs Startup against fixture installations and scripted file dialogs, then checks what it leaves
 * behind: values read from the game files, which windows exist and which are shown, the menu bar
 * and battle menu, the loading box text, and the preferences file written on leaving. Each test
 * queues its dialog answers before calling Startup, and the scripted driver records every dialog
 * it opens. Tests that start up more than once first clear the earlier run with Window::destroyAll
 * or TestReset::runAll.
 */
#include "core/Startup.h"
#include "basedata/NationClass.h"
#include "basedata/TeamClass.h"
#include "core/BattleMenuItems.h"
#include "core/WindowAbout.h"
#include "core/WindowHelp.h"
#include "core/WindowKnownLimits.h"
#include "core/WindowLoading.h"
#include "fixtures/BaseDataWriters.h"
#include "fixtures/FullInstallation.h"
#include "fixtures/PreferencesWriter.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "mapedit/WindowTeamDeployEdit.h"
#include "mapedit/WindowVLEdit.h"
#include "platform/Application.h"
#include "preferences/WindowPreferences.h"
#include "requisitionwindow/WindowRequisition.h"
#include "support/AppTest.h"
#include "support/GuiDriver.h"
#include "support/RememberedInstallation.h"
#include "support/TestReset.h"
#include <filesystem>
#include <functional>

namespace {

// Start-up made the window and left it hidden.
template <class W> bool madeHidden() {
    return W::exists() && !W::instance().visible();
}

class StartupTest : public AppTest {
  protected:
    GameInstallation install;

    // What the loading box shows while each file dialog is open.
    std::vector<std::pair<std::string, std::string>> loadingTextAtDialogs() {
        std::vector<std::pair<std::string, std::string>> seen;
        scripted().onFileDialog = [&seen](const FileDialogRequest& r) {
            // The first dialog asks for the installation before any loading box exists, so its
            // text is recorded as empty.
            std::string shown =
                WindowLoading::exists() ? WindowLoading::instance().StaticText1.text() : "";
            seen.emplace_back(r.title, shown);
        };
        return seen;
    }
};

TEST_F(StartupTest, FirstStartAsksForTheInstallationAndEndsOnTheMainWindowWithoutBattle) {
    writeFullInstallation(install);
    // The only prompt is cancelled, yet with the full installation written the folder still ends
    // up as its program folder.
    scripted().answerFileDialog(nullptr);
    Startup();

    // A single dialog shows that every later game file was found without asking.
    ASSERT_EQ(scripted().dialogs.size(), 1u);
    EXPECT_EQ(scripted().dialogs[0].title, "Select the folder where 'CC2 - ABTF' is installed");
    EXPECT_EQ(a().gCC2ABTFFolder, install.programFolder());
    EXPECT_EQ(a().gEditTitleLength, 80);
    EXPECT_EQ(a().gTeamsMax, 149);
    EXPECT_TRUE(a().gTeams[3]->LargeIcon);
    EXPECT_TRUE(a().gMainFourNations[3]->NationButton);

    ASSERT_TRUE(WindowRozuruRidiv::exists());
    EXPECT_TRUE(WindowRozuruRidiv::instance().visible());
    EXPECT_EQ(WindowRozuruRidiv::instance().myBattle, nullptr);
    EXPECT_FALSE(WindowLoading::exists());
    EXPECT_TRUE(madeHidden<WindowRequisition>());
    EXPECT_TRUE(madeHidden<WindowHelp>());
    EXPECT_TRUE(madeHidden<WindowAbout>());
    EXPECT_TRUE(madeHidden<WindowKnownLimits>());
    EXPECT_TRUE(madeHidden<WindowPreferences>());
    EXPECT_TRUE(madeHidden<WindowTeamDeployEdit>());
    EXPECT_TRUE(madeHidden<WindowVLEdit>());

    EXPECT_EQ(Application::menuBar(), MenuBar1::instance());
    auto battles = BaseDataWriters::fullSizeBattles();
    // Battle menu entries run from 0 to 59, so 59 is the last of the 60 counted below.
    ASSERT_TRUE(MenuBatnamesBattle(59));
    EXPECT_EQ(MenuBatnamesBattle(59)->text(), battles[59].name);
    EXPECT_EQ(a().gBatnamesBattleMenuCount, 60);
}

TEST_F(StartupTest, RememberedInstallationFromThePreferencesIsNotAskedFor) {
    PreferencesContent prefs = writeRememberedInstallation(install);
    Startup();
    EXPECT_TRUE(scripted().dialogs.empty());
    EXPECT_EQ(a().gCC2BattleFolder, install.installFolder() + "Games:Battles");
    EXPECT_FALSE(a().gPreferencesFileAbsolutePath.empty());

    // With asking turned on in the rewritten preferences, the remembered folder no longer skips
    // the prompt, and the windows are destroyed so that the second Startup makes them afresh.
    prefs.askForFoldersOnStartup = true;
    PreferencesWriter::write(install.configHost(), prefs);
    Window::destroyAll();
    scripted().answerFileDialog(FolderItem::fromHostPath(install.installHost()));
    Startup();
    ASSERT_EQ(scripted().dialogs.size(), 1u);
    EXPECT_EQ(a().gCC2ABTFFolder, install.installFolder());
}

TEST_F(StartupTest, LoadingBoxNamesEachFileWhileItIsRead) {
    auto seen = loadingTextAtDialogs();
    // The first answer picks the installation folder, and the three cancels go to the Teams,
    // Gadget0 and Batnames dialogs in that order.
    scripted().answerFileDialog(FolderItem::fromHostPath(install.installHost()));
    for (int i = 0; i < 3; ++i)
        scripted().answerFileDialog(nullptr);
    Startup();
    const std::string teams = "Loading:  CC2 files 'Teams' & 'TeamDesc'...";
    std::vector<std::pair<std::string, std::string>> expected = {
        {"Select the folder where 'CC2 - ABTF' is installed", ""},
        {"Select CC2 file 'Teams'", teams},
        {"Select CC2 'Gadget0' file", "Loading:  CC2 file 'Gadget0'..."},
        {"Select CC2 file 'Batnames'", "Loading:  CC2 file 'Batnames'..."},
    };
    EXPECT_EQ(seen, expected);
    // A cancelled dialog ends its load; nothing was read, and start-up still ends on the main
    // window.
    EXPECT_EQ(a().gTeamsMax, 0);
    EXPECT_EQ(MenuBatnamesBattle(0)->text(), "none");
    EXPECT_TRUE(WindowRozuruRidiv::instance().visible());

    // Running MakeLoadings again on the box, with three more cancels queued, ends with its label
    // showing "Done.".
    WindowLoading& box = WindowLoading::instance();
    for (int i = 0; i < 3; ++i)
        scripted().answerFileDialog(nullptr);
    box.MakeLoadings();
    EXPECT_EQ(box.StaticText1.text(), "Done.");
}

TEST_F(StartupTest, QuitAndClosingTheMainWindowWriteThePreferencesOnce) {
    writeFullInstallation(install);
    const std::string prefs = install.configHost() + "/Vorthane.ini";
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Quit",
         [] {
             WindowRozuruRidiv& w = WindowRozuruRidiv::instance();
             Gui::choose(w, *MenuBar1::instance()->find("FileMenuQuit"));
         }},
        {"closing the main window", [] { WindowRozuruRidiv::instance().close(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        // Each way of leaving starts from a cleared state with no preferences file, so the file
        // checked afterwards can only have come from leaving.
        TestReset::runAll();
        std::filesystem::remove(prefs);
        scripted().answerFileDialog(FolderItem::fromHostPath(install.installHost()));
        Startup();
        // Startup itself writes no preferences.
        ASSERT_FALSE(std::filesystem::exists(prefs));
        // The title length is changed from its loaded value so that the written file can be shown
        // to hold the current setting.
        a().gEditTitleLength = 55;
        int writes = 0;
        // The wrapper counts each call and still runs the real handler, so exactly one write per
        // way of leaving is checked.
        Application::setZevor([&writes] {
            ++writes;
            app().Event_Zevor();
        });
        leave();
        EXPECT_EQ(writes, 1);
        // Leaving also destroys the main window and the help window.
        EXPECT_FALSE(WindowRozuruRidiv::exists());
        EXPECT_FALSE(WindowHelp::exists());
        EXPECT_NE(GameInstallation::readFile(prefs).find("WindowEditTitleLength = 55"),
                  std::string::npos);
    }
}

} // namespace
