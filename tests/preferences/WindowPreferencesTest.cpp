/*
 * Drives the Preferences window through the Gui helpers and checks how it moves settings to and
 * from App. Opening fills each control from the settings without changing any. Check boxes act on
 * their setting at once, while the two side names, the file to delete and the volume name wait in
 * their fields until the window closes; then they are taken over, and the side names of an
 * existing main or requisition window are refreshed. Further tests cover UTF-8 conversion in the
 * name fields, the links to the known-limits window, the layout, and a quit and restart that keeps
 * what was typed.
 */
#include "preferences/WindowPreferences.h"
#include "core/MenuBarHelp.h"
#include "core/Startup.h"
#include "core/WindowKnownLimits.h"
#include "fixtures/PreferencesWriter.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/Application.h"
#include "preferences/PreferencesTest.h"
#include "requisitionwindow/WindowRequisition.h"
#include "support/BuiltPictures.h"
#include "support/GuiDriver.h"
#include "support/RememberedInstallation.h"
#include "support/TestReset.h"
#include <functional>

namespace {

// The menu item reads Disable while editing is on and Enable while it is off.
const std::string DisableCaption = "Disable 'Scenario'/'AlOOB'/'AxOOB' editing";
const std::string EnableCaption = "Enable 'Scenario'/'AlOOB'/'AxOOB' editing";

// The user's new text in place of the field's.
void retype(EditField& field, const std::string& text) {
    // Clearing first and then typing puts the text in through typing, as a user would, instead of
    // setting it directly.
    field.setText("");
    Gui::typeText(field, text);
}

std::string scenarioItemCaption() {
    return MenuBar1::instance()->find("EditEnableScenarioEditing")->text();
}

// What the window's controls show, for whole-window comparisons.
struct Shown {
    // blue and red are the texts of the two side fields; location is the path label.
    bool scenario, comments, askFolders, eliminate, deleteNamed, deleteHidden;
    std::string blue, red, location, fileToDelete, cdName;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << "{" << s.scenario << s.comments << s.askFolders << s.eliminate << s.deleteNamed
               << s.deleteHidden << " '" << s.blue << "' '" << s.red << "' '" << s.location << "' '"
               << s.fileToDelete << "' '" << s.cdName << "'}";
}

Shown shown(WindowPreferences& w) {
    return {w.CheckBoxEnableScenarioEditing.value(),
            w.CheckBoxSaveWithComments.value(),
            w.CheckBoxAskFolders.value(),
            w.CheckBoxEliminateEmptyColumns.value(),
            w.CheckBoxDeleteSpecialFiles.value(),
            w.CheckBoxDeleteInvisibleFiles.value(),
            w.EditFieldUIside[SideBlue].text(),
            w.EditFieldUIside[SideRed].text(),
            w.StaticTextPrefsLocation.text(),
            w.EditFieldDeleteSpecialFile.text(),
            w.EditFieldCDname.text()};
}

// Every setting the window shows away from its start value.
PreferencesContent changedContent() {
    // Matches the third open case: after the file is read, each of these values shows in its
    // control.
    PreferencesContent c;
    c.enableScenarioEditing = false;
    c.saveOOBWithComments = false;
    c.askForFoldersOnStartup = true;
    c.eliminateEmptyInputColumns = false;
    c.enableFileCleaning = false;
    c.enableInvisibleFileCleaning = true;
    c.sideNameBlue = "Allies";
    c.sideNameRed = "Axis";
    c.fileToBeDeleted = "Thumbs.db";
    c.cdTitle = "CC2 Disc";
    return c;
}

class WindowPreferencesTest : public PreferencesTest {
  protected:
    void SetUp() override {
        PreferencesTest::SetUp();
        useBuiltPictures();
    }
};

TEST_F(WindowPreferencesTest, OpenFillsEveryControlFromTheSettingsAndChangesNone) {
    struct Case {
        std::string name;
        std::function<void(App&, const std::string& preferencesFolder)> prepare;
        std::function<Shown(const App&)> expected;
    };
    const std::vector<Case> cases = {
        {"start values, no preferences file", [](App&, const std::string&) {},
         [](const App&) {
             return Shown{true,        true,       false, true,        true,          false,
                          "Blue Side", "Red Side", "",    ".DS_Store", "Zevor Combat"};
         }},
        {"no nation entries 0 and 3",
         [](App& a, const std::string&) {
             // With entries 0 and 3 gone and entry 1 renamed, the side fields still show the start
             // names, so the window does not take them from entry 1.
             a.gMainFourNations[0] = nullptr;
             a.gMainFourNations[3] = nullptr;
             a.gMainFourNations[1]->LongName = "Elsewhere";
         },
         [](const App&) {
             return Shown{true,        true,       false, true,        true,          false,
                          "Blue Side", "Red Side", "",    ".DS_Store", "Zevor Combat"};
         }},
        {"a preferences file read",
         [](App& a, const std::string& folder) {
             PreferencesWriter::write(folder, changedContent());
             a.ReadPreferencesFile();
         },
         [](const App& a) {
             return Shown{false,       false,     true,
                          false,       false,     true,
                          "Allies",    "Axis",    a.gPreferencesFileAbsolutePath,
                          "Thumbs.db", "CC2 Disc"};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh App for each case; prepare may write and read a file or remove nations before
        // the window is made.
        restart();
        c.prepare(a(), inst.configHost());
        // storedSettings dereferences entries 0 to 3, so the snapshot is taken and compared only
        // when those entries exist.
        const bool sideNations = a().gMainFourNations[0] != nullptr;
        const StoredSettings before = sideNations ? storedSettings(a()) : StoredSettings{};
        // Recorded before opening, so a caption change caused by filling the scenario box would
        // show.
        const std::string caption = scenarioItemCaption();
        WindowPreferences& w = WindowPreferences::instance();
        EXPECT_EQ(shown(w), c.expected(a()));
        if (sideNations) {
            EXPECT_EQ(storedSettings(a()), before);
        }
        EXPECT_EQ(scenarioItemCaption(), caption);
        w.close();
    }
    // The last case read a file, so its path ends in a colon and Vorthane.ini, 13 characters in
    // all.
    EXPECT_EQ(a().gPreferencesFileAbsolutePath.substr(a().gPreferencesFileAbsolutePath.size() - 13),
              ":Vorthane.ini");
}

TEST_F(WindowPreferencesTest, EachCheckBoxChangesOnlyItsSettingAtOnce) {
    WindowPreferences& w = WindowPreferences::instance();
    struct Case {
        CheckBox& box;
        std::function<bool&(StoredSettings&)> setting;
    };
    const std::vector<Case> cases = {
        {w.CheckBoxEnableScenarioEditing,
         [](StoredSettings& s) -> bool& { return s.scenarioEditing; }},
        {w.CheckBoxSaveWithComments, [](StoredSettings& s) -> bool& { return s.saveWithComments; }},
        {w.CheckBoxAskFolders, [](StoredSettings& s) -> bool& { return s.askForFolders; }},
        {w.CheckBoxEliminateEmptyColumns,
         [](StoredSettings& s) -> bool& { return s.eliminateEmptyColumns; }},
        {w.CheckBoxDeleteSpecialFiles, [](StoredSettings& s) -> bool& { return s.fileCleaning; }},
        {w.CheckBoxDeleteInvisibleFiles,
         [](StoredSettings& s) -> bool& { return s.hiddenCleaning; }},
    };
    for (const Case& c : cases) {
        // The caption names the box when a case fails.
        SCOPED_TRACE(c.box.caption());
        const StoredSettings before = storedSettings(a());
        StoredSettings expected = before;
        // The setting lambda returns a reference into the expected copy, so this flips exactly
        // that box's field.
        c.setting(expected) = !c.setting(expected);
        Gui::clickButton(c.box);
        EXPECT_EQ(storedSettings(a()), expected);
        // A second click must restore the state, which ties each box to one setting in both
        // directions.
        Gui::clickButton(c.box);
        EXPECT_EQ(storedSettings(a()), before);
    }
    // Clicking the boxes neither closes nor hides the window.
    EXPECT_TRUE(w.visible());
}

TEST_F(WindowPreferencesTest, ScenarioBoxSetsTheMenuCaptionButNotTheMainWindowsControls) {
    WindowRozuruRidiv& main = WindowRozuruRidiv::instance();
    // Recorded to show that the box leaves the main window's controls alone.
    const bool fieldEnabled = main.EditFieldOOByy[SideBlue].enabled();
    WindowPreferences& w = WindowPreferences::instance();
    ASSERT_TRUE(w.CheckBoxEnableScenarioEditing.value());
    Gui::clickButton(w.CheckBoxEnableScenarioEditing);
    EXPECT_FALSE(a().gEnableScenarioEditing);
    EXPECT_EQ(scenarioItemCaption(), EnableCaption);
    EXPECT_EQ(main.EditFieldOOByy[SideBlue].enabled(), fieldEnabled);
    Gui::clickButton(w.CheckBoxEnableScenarioEditing);
    EXPECT_TRUE(a().gEnableScenarioEditing);
    EXPECT_EQ(scenarioItemCaption(), DisableCaption);
    EXPECT_EQ(main.EditFieldOOByy[SideBlue].enabled(), fieldEnabled);
}

// Closing takes the four texts over as they stand and refreshes the side names of the main and
// requisition windows, each only when it exists; none is made for it.
TEST_F(WindowPreferencesTest, CloseTakesTheTextsOverAndRefreshesOnlyExistingWindows) {
    struct Case {
        std::string name;
        bool mainWindow, requisition;
    };
    for (const Case& c : {Case{"both windows", true, true}, Case{"main window only", true, false},
                          Case{"requisition only", false, true}, Case{"neither", false, false}}) {
        SCOPED_TRACE(c.name);
        // Every window is destroyed before the restart, so whether the main and requisition
        // windows exist depends only on the case.
        Window::destroyAll();
        restart();
        if (c.mainWindow)
            WindowRozuruRidiv::instance();
        if (c.requisition)
            WindowRequisition::instance().hide();
        WindowPreferences& w = WindowPreferences::instance();
        retype(w.EditFieldUIside[SideBlue], "Commonwealth");
        retype(w.EditFieldUIside[SideRed], "Reich");
        // Empty texts are taken over too and replace the start values.
        retype(w.EditFieldDeleteSpecialFile, "");
        retype(w.EditFieldCDname, "");
        EXPECT_EQ(a().gMainFourNations[0]->LongName, "Blue Side") << "taken over at close only";
        // Quitting from the help menu bar closes the window, and that close does the takeover.
        Gui::choose(w, *MenuBarHelp::instance()->find("FileZevor"));
        EXPECT_FALSE(WindowPreferences::exists());
        EXPECT_EQ(a().gDeleteThisFileString, "");
        EXPECT_EQ(a().gCC2CDTitle, "");
        // Only entries 0 and 3 get the typed names; entries 1 and 2 keep Blue Side until a later
        // read spreads the Blue name.
        const std::vector<std::string> names = {"Commonwealth", "Blue Side", "Blue Side", "Reich"};
        for (size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(a().gMainFourNations[i]->LongName, names[i]) << "nation " << i;
        // Neither refresh may make a window that did not exist.
        EXPECT_EQ(WindowRozuruRidiv::exists(), c.mainWindow);
        EXPECT_EQ(WindowRequisition::exists(), c.requisition);
        if (c.mainWindow) {
            // The main window's label is the Blue name followed by Teams.
            EXPECT_EQ(WindowRozuruRidiv::instance().StaticTextAlliedTeams.text(),
                      "Commonwealth Teams");
        }
        if (c.requisition) {
            EXPECT_EQ(WindowRequisition::instance().TabPanelForces.caption(SideRed), "Reich");
        }
    }
}

TEST_F(WindowPreferencesTest, WithoutSideNationsTheNamesAreDroppedAtClose) {
    // Without entries 0 and 3 the side names have nowhere to go, so the close drops them and entry
    // 1 stays unchanged.
    a().gMainFourNations[0] = nullptr;
    a().gMainFourNations[3] = nullptr;
    WindowPreferences& w = WindowPreferences::instance();
    retype(w.EditFieldUIside[SideBlue], "Commonwealth");
    Gui::closeBox(w);
    EXPECT_FALSE(WindowPreferences::exists());
    EXPECT_EQ(a().gMainFourNations[1]->LongName, "Blue Side");
}

// The volume name and the name of the file to delete are names on the disk, in UTF-8, shown in
// fields of the files' letters. A field left as it was filled keeps its name, also one with
// letters the field cannot hold; a name typed into it is taken in UTF-8.
TEST_F(WindowPreferencesTest, NameFieldsShowTheirNamesLettersAndGiveNamesBack) {
    // A UTF-8 name holding letters the fields cannot hold, which they show as '?'.
    const std::string polish = "\xC5\x81\xC3\xB3\x64\xC5\xBA";
    struct Case {
        const char* what;
        std::string before; // the setting, a name on the disk
        std::string shown;  // the letters its field shows
        std::string typed;  // none: the field is left as it was filled
        std::string after;  // the setting after the window has closed
    } cases[] = {
        {"accents left", "Z\xC3\xA9vor", "Z\xE9vor", "", "Z\xC3\xA9vor"},
        {"beyond one byte left", polish, "?\xF3\x64?", "", polish},
        {"accents typed", polish, "?\xF3\x64?", "Z\xFCrich", "Z\xC3\xBCrich"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        a().gCC2CDTitle = c.before;
        // The dot prefix keeps the two settings distinct while both follow the case's name.
        a().gDeleteThisFileString = "." + c.before;
        WindowPreferences& w = WindowPreferences::instance();
        // The field shows one byte per letter, with '?' where a letter has no such byte.
        EXPECT_EQ(w.EditFieldCDname.text(), c.shown);
        EXPECT_EQ(w.EditFieldDeleteSpecialFile.text(), "." + c.shown);
        // An empty typed text means both fields are left as they were filled.
        if (!c.typed.empty()) {
            retype(w.EditFieldCDname, c.typed);
            retype(w.EditFieldDeleteSpecialFile, "." + c.typed);
        }
        Gui::closeBox(w);
        // An untouched field gives back the original bytes, even those it showed as '?'; a typed
        // text is stored in UTF-8.
        EXPECT_EQ(a().gCC2CDTitle, c.after);
        EXPECT_EQ(a().gDeleteThisFileString, "." + c.after);
    }
}

// "Go back to main window" leaves the texts in the window; a hidden or shown window keeps what
// it was filled with until it is closed, and the next one is filled from the settings.
TEST_F(WindowPreferencesTest, TextsWaitInTheWindowUntilItCloses) {
    WindowPreferences& w = WindowPreferences::instance();
    // The menu action below reuses this hidden window instead of refilling it.
    w.hide();
    a().gCC2CDTitle = "Changed elsewhere";
    // Turns editing off through the menu toggle, which the open window's box does not follow.
    a().gmToggleScenarioEditingMenu(false);
    a()._FileMenuPreferences_Action();
    EXPECT_TRUE(w.visible());
    // Still the text the window was filled with, not the one set after it was made.
    EXPECT_EQ(w.EditFieldCDname.text(), "Zevor Combat");
    EXPECT_TRUE(w.CheckBoxEnableScenarioEditing.value());
    retype(w.EditFieldUIside[SideBlue], "Commonwealth");
    // Going back brings the main window to the front, but this window stays visible and its texts
    // are not taken over.
    Gui::choose(w, *MenuBarHelp::instance()->find("FileGobacktoMainWindow"));
    EXPECT_TRUE(WindowRozuruRidiv::instance().visible());
    EXPECT_EQ(Application::frontWindow(), &WindowRozuruRidiv::instance());
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(a().gMainFourNations[0]->LongName, "Blue Side");
    // Closing takes the side name over and refreshes the main window's label.
    w.close();
    EXPECT_EQ(WindowRozuruRidiv::instance().StaticTextAlliedTeams.text(), "Commonwealth Teams");

    a()._FileMenuPreferences_Action();
    WindowPreferences& fresh = WindowPreferences::instance();
    EXPECT_EQ(fresh.EditFieldCDname.text(), "Zevor Combat") << "taken over from the closed one";
    // The new box reads the false that the menu toggle left in the settings.
    EXPECT_FALSE(fresh.CheckBoxEnableScenarioEditing.value());
}

TEST_F(WindowPreferencesTest, HelpButtonAndKnownLimitsPictureLeadToEachOther) {
    WindowKnownLimits& limits = WindowKnownLimits::instance();
    // On tab 0 a click on the picture shows the Preferences window and brings it to the front.
    limits.TabPanel1.setValue(0);
    WindowPreferences& w = WindowPreferences::instance();
    w.hide();
    Gui::click(limits.Canvas1, 10, 10);
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(Application::frontWindow(), &w);
    // The help button shows the limits window on tab 1 and brings it to the front.
    Gui::clickButton(w.PushButtonHelpEliminateColumns);
    EXPECT_TRUE(limits.visible());
    EXPECT_EQ(limits.TabPanel1.value(), 1);
    EXPECT_EQ(Application::frontWindow(), &limits);
}

TEST_F(WindowPreferencesTest, FormAndScreenshot) {
    // A file with the fixture's default content gives the window a location to show.
    PreferencesWriter::write(inst.configHost(), PreferencesContent{});
    a().ReadPreferencesFile();
    WindowPreferences& w = WindowPreferences::instance();
    EXPECT_EQ(w.title(), "Preferences");
    EXPECT_EQ(w.width(), 437);
    EXPECT_EQ(w.height(), 430);
    EXPECT_EQ(w.menuBar(), MenuBarHelp::instance());
    EXPECT_EQ(w.StaticTextUIside[SideRed].text(), "UI text for Red Side (Axis):");
    EXPECT_EQ(w.EditFieldUIside[SideRed].left(), 221);
    EXPECT_EQ(w.EditFieldUIside[SideRed].top(), 136);
    EXPECT_TRUE(w.PushButtonHelpEliminateColumns.bold());
    EXPECT_FALSE(w.PushButtonHelpEliminateColumns.isDefault() ||
                 w.PushButtonHelpEliminateColumns.isCancel());
    EXPECT_TRUE(Gui::tabMovesFocus(w.EditFieldUIside[SideBlue], w.EditFieldUIside[SideRed]));
    // At 600 by 600 the help button's left edge moves to 406, so it follows the window's width;
    // the size is restored before the screenshot.
    w.setSize(600, 600);
    EXPECT_EQ(w.PushButtonHelpEliminateColumns.left(), 406);
    w.setSize(437, 430);
    Gui::screenshot(w, "preferences-window");
}

// The quit sequence closes the window before the preferences file is written, so what was
// typed reaches the file and comes back at the next start.
TEST_F(WindowPreferencesTest, TypedSettingsSurviveAQuitAndARestart) {
    writeRememberedInstallation(inst);
    // Startup makes the Preferences window hidden, with its location label pointing at the file
    // that was read.
    Startup();
    ASSERT_TRUE(WindowPreferences::exists());
    WindowPreferences& w = WindowPreferences::instance();
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(w.StaticTextPrefsLocation.text(), a().gPreferencesFileAbsolutePath);
    Gui::choose(WindowRozuruRidiv::instance(), *MenuBar1::instance()->find("FileMenuPreferences"));
    EXPECT_TRUE(w.visible());
    retype(w.EditFieldUIside[SideBlue], "Commonwealth");
    retype(w.EditFieldUIside[SideRed], "Reich");
    retype(w.EditFieldDeleteSpecialFile, "Thumbs.db");
    Gui::clickButton(w.CheckBoxDeleteInvisibleFiles);
    // Quitting closes the window first, so its texts are taken over before the file is written.
    Application::quit();
    EXPECT_FALSE(WindowPreferences::exists());
    EXPECT_FALSE(WindowRozuruRidiv::exists()) << "the close made no main window";

    // Resets the test state so that the second Startup acts as the next start and reads the file
    // the quit wrote.
    TestReset::runAll();
    Startup();
    // The typed names reach entries 0 and 3, and the Blue one also reaches the main window's
    // label.
    EXPECT_EQ(a().gMainFourNations[0]->LongName, "Commonwealth");
    EXPECT_EQ(a().gMainFourNations[3]->LongName, "Reich");
    EXPECT_EQ(a().gDeleteThisFileString, "Thumbs.db");
    EXPECT_TRUE(a().gDeleteHiddenFileEnabled);
    EXPECT_EQ(WindowPreferences::instance().EditFieldUIside[SideRed].text(), "Reich");
    EXPECT_EQ(WindowRozuruRidiv::instance().StaticTextAlliedTeams.text(), "Commonwealth Teams");
}

} // namespace
