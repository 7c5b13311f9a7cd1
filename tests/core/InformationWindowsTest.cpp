/*
 * Tests the help-side windows and their menu bar: the texts and layout of the known-limits window,
 * the about box's version and icon, the single picture each help topic shows, and every item of
 * the help menu bar with its text, shortcut and kind. Each window comes from instance(); after
 * close, exists() is false and the next instance() is a new window, which several checks rely on.
 * Menu choices are made through Gui::choose and routed either to a window's own handler or to
 * handlers registered with Application::addMenuHandler. The last test saves screenshots of each
 * window.
 */
#include "basedata/PictureResources.h"
#include "core/MenuBarHelp.h"
#include "core/WindowAbout.h"
#include "core/WindowHelp.h"
#include "core/WindowKnownLimits.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/Application.h"
#include "platform/Graphics.h"
#include "support/AppTest.h"
#include "support/BuiltPictures.h"
#include "support/GuiDriver.h"
#include <map>
#include <string>
#include <vector>

namespace {

// The windows show the pictures that the build draws.
class InformationWindowsTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        // Picture checks below compare by identity, so the fixture pictures must be in use before
        // any window is built.
        useBuiltPictures();
    }
};

TEST_F(InformationWindowsTest, KnownLimitsNumbersAppearOncePerInstance) {
    // Each round showing twice must not add the numbers to the labels twice. Closing after
    // switching to tab 1 proves that round two gets a fresh window on tab 0.
    for (int round = 0; round < 2; ++round) {
        WindowKnownLimits& w = WindowKnownLimits::instance();
        w.show();
        w.show();
        struct Case {
            Label& label;
            std::string text;
        } cases[] = {
            {w.StaticTextSides, "Max. number of sides in gameplay = 2"},
            {w.StaticTextMaxTeams,
             "Max. number of teams this program will read from file 'Teams' = 150"},
            {w.StaticTextMaxSoldiers, "Max. number of soldiers per team = 7"},
            {w.StaticTextMaxVL, "Max. number of victory locations = 10"},
            {w.StaticTextMaxNations,
             "Max. number of nationality IDs this program can handle =  40"},
            {w.StaticTextMainNations, "CC2 number of nationality IDs = 4  (US, BR, PO, GE)"},
        };
        for (const Case& c : cases)
            EXPECT_EQ(c.label.text(), c.text) << "round " << round;
        EXPECT_EQ(w.TabPanel1.value(), 0);
        w.TabPanel1.setValue(1);
        w.close();
    }
}

TEST_F(InformationWindowsTest, KnownLimitsResizeRules) {
    WindowKnownLimits& w = WindowKnownLimits::instance();
    struct Case {
        int size, panelW, panelH, labelW;
    } cases[] = {{64, 48, 49, 20}, {800, 784, 785, 756}, {2000, 784, 785, 756}};
    for (const Case& c : cases) {
        w.setSize(c.size, c.size);
        EXPECT_EQ(w.TabPanel1.width(), c.panelW);
        EXPECT_EQ(w.TabPanel1.height(), c.panelH);
        for (Label* l : {&w.StaticTextHeading, &w.StaticTextSides, &w.StaticTextMaxNations,
                         &w.StaticTextNeededFiles, &w.StaticTextProblemsText})
            EXPECT_EQ(l->width(), c.labelW);
        EXPECT_EQ(w.StaticTextNeededFiles.height(), 124);
        EXPECT_EQ(w.Canvas1.width(), 289);
        EXPECT_EQ(w.Canvas1.left(), 78);
    }
}

TEST_F(InformationWindowsTest, AboutBoxShowsItsVersionAndIcon) {
    WindowAbout& w = WindowAbout::instance();
    // The about box is visible as soon as it is created, without show.
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.title(), "About Vorthane");
    EXPECT_EQ(w.StaticTextVersion.text(), "1.03");
    ASSERT_TRUE(w.Canvas1.backdrop());
    // The backdrop must be the very icon picture object, not an equal copy.
    EXPECT_EQ(w.Canvas1.backdrop(), VorthaneIcon());
}

TEST_F(InformationWindowsTest, HelpTopicsShowTheirPictures) {
    WindowHelp& w = WindowHelp::instance();
    EXPECT_FALSE(w.visible());
    w.show();
    const std::vector<std::pair<std::string, PicturePtr>> topics = {
        {"Modes", helpScreen2()},         {"Battle Edit", helpScreen3()},
        {"Scenario Edit", helpScreen4()}, {"VL Edit", helpScreen1()},
        {"Edit teams", helpScreen0()},    {"Deploy teams", helpScreen5()}};
    // Topics are walked from last to first so a canvas left showing from an earlier topic would be
    // caught. Topic order does not follow the picture numbers: topic 0 shows helpScreen2.
    for (int32_t topic = 5; topic >= 0; --topic) {
        w.TabPanelHelp.setValue(topic);
        EXPECT_EQ(w.TabPanelHelp.caption(topic), topics[static_cast<size_t>(topic)].first);
        int shown = 0;
        for (size_t i = 0; i < 6; ++i) {
            if (!w.CanvasHelp[i].isShown())
                continue;
            ++shown;
            ASSERT_TRUE(w.CanvasHelp[i].backdrop());
            EXPECT_EQ(w.CanvasHelp[i].backdrop(), topics[static_cast<size_t>(topic)].second)
                << "topic " << topic;
        }
        // Exactly one of the six canvases is shown for each topic.
        EXPECT_EQ(shown, 1);
    }
    // Showing alone keeps the topic; a fresh instance starts on topic 0, larger or not.
    w.TabPanelHelp.setValue(3);
    w.setSize(900, 900);
    w.show();
    EXPECT_EQ(w.TabPanelHelp.value(), 3);
    // At 900 by 900 the panel sits 20 from the left and topic 3's canvas is 400 wide.
    EXPECT_EQ(w.TabPanelHelp.left(), 20);
    EXPECT_EQ(w.CanvasHelp[3].width(), 400);
    w.close();
    // After close, instance() builds a new window, which starts on topic 0.
    EXPECT_EQ(WindowHelp::instance().TabPanelHelp.value(), 0);
}

TEST_F(InformationWindowsTest, MenuBarHelpItems) {
    struct Item {
        std::string menu, name, text, shortcut;
        MenuItem::Kind kind;
    };
    const MenuItem::Kind plain = MenuItem::Kind::Plain;
    // Every item of the three menus, in menu order and then item order.
    const std::vector<Item> expected = {
        {"FileMenu", "FileGobacktoMainWindow", "Go back to main window", "", plain},
        {"FileMenu", "FileZevor", "&Zevor", "Cmd+W", plain},
        {"FileMenu", "FileQuit", "Quit", "Cmd+Q", MenuItem::Kind::Quit},
        {"EditMenu", "EditUndo", "&Undo", "Cmd+Z", plain},
        {"EditMenu", "UntitledMenu0", "-", "", MenuItem::Kind::Separator},
        {"EditMenu", "EditCut", "Cu&t", "Cmd+X", plain},
        {"EditMenu", "EditCopy", "&Copy", "Cmd+C", plain},
        {"EditMenu", "EditPaste", "&Paste", "Cmd+V", plain},
        {"EditMenu", "EditClear", "Clear", "", plain},
        {"HelpMenu", "MenuHelpTexts", "Help texts...", "", plain},
        {"HelpMenu", "MenuHelpKnownLimits", "Known limits...", "", plain},
        {"HelpMenu", "MenuHelpKnownProblems", "Known problems with original CC2-files...", "",
         plain},
        {"HelpMenu", "AppleAboutVorthane", "About Vorthane...", "", MenuItem::Kind::About},
    };
    const MenuItemPtr& bar = MenuBarHelp::instance();
    // instance() hands back the same bar on each call.
    EXPECT_EQ(bar, MenuBarHelp::instance());
    std::vector<Item> built;
    // The bar is flattened two levels deep; every menu and every item must be auto-enabled.
    for (size_t m = 0; m < bar->count(); ++m) {
        const MenuItem& menu = *bar->item(m);
        EXPECT_TRUE(menu.autoEnable());
        for (size_t i = 0; i < menu.count(); ++i) {
            const MenuItem& it = *menu.item(i);
            EXPECT_TRUE(it.autoEnable());
            built.push_back({menu.name(), it.name(), it.text(), it.shortcut(), it.kind()});
        }
    }
    ASSERT_EQ(built.size(), expected.size());
    for (size_t i = 0; i < built.size(); ++i) {
        EXPECT_EQ(built[i].menu, expected[i].menu);
        EXPECT_EQ(built[i].name, expected[i].name);
        EXPECT_EQ(built[i].text, expected[i].text);
        EXPECT_EQ(built[i].shortcut, expected[i].shortcut);
        EXPECT_EQ(built[i].kind, expected[i].kind) << built[i].name;
    }
    EXPECT_EQ((std::vector<std::string>{bar->item(0)->text(), bar->item(1)->text(),
                                        bar->item(2)->text()}),
              (std::vector<std::string>{"&File", "&Edit", "Help"}));
}

TEST_F(InformationWindowsTest, HelpMenuCommandsReachTheWindowOrTheApplication) {
    std::vector<std::string> appCalls;
    // Each handler records its item name; the comma expression makes it return false.
    for (const char* name : {"MenuHelpTexts", "MenuHelpKnownProblems", "AppleAboutVorthane"})
        Application::addMenuHandler(name, [&, name] { return appCalls.push_back(name), false; });
    const MenuItemPtr& bar = MenuBarHelp::instance();

    WindowHelp& help = WindowHelp::instance();
    help.show();
    WindowKnownLimits& limits = WindowKnownLimits::instance();
    limits.show();
    // The shortcut written "Cmd+W" appears on the window's action as "Ctrl+W".
    EXPECT_EQ(Gui::actionShortcut(help, *bar->find("FileZevor")), "Ctrl+W");
    Gui::choose(help, *bar->find("MenuHelpTexts"));
    Gui::choose(limits, *bar->find("MenuHelpKnownProblems"));
    EXPECT_EQ(appCalls, (std::vector<std::string>{"MenuHelpTexts", "MenuHelpKnownProblems"}));

    // The help window's own About handler takes the choice, so the about box opens and the
    // application handler is not called.
    Gui::choose(help, *bar->find("AppleAboutVorthane"));
    EXPECT_TRUE(WindowAbout::exists());
    EXPECT_EQ(appCalls.size(), 2u) << "the window's own About handler wins";

    // Choosing FileZevor in the limits window closes only that window.
    Gui::choose(limits, *bar->find("FileZevor"));
    EXPECT_FALSE(WindowKnownLimits::exists());
    EXPECT_TRUE(WindowHelp::exists());

    // Copy has no handler of the window's or the application's own here, and the window holds
    // no text field for the standard one: nothing happens.
    WindowAbout::instance().close();
    help.TabPanelHelp.setValue(3);
    Gui::choose(help, *bar->find("EditCopy"));
    EXPECT_TRUE(WindowHelp::exists() && help.visible());
    EXPECT_EQ(help.TabPanelHelp.value(), 3);
    EXPECT_FALSE(WindowAbout::exists());
    EXPECT_FALSE(WindowRozuruRidiv::exists());
    EXPECT_EQ(appCalls.size(), 2u);
    // Application::choose answers false for a command that no handler takes.
    EXPECT_FALSE(Application::choose(&help, *bar->find("EditCopy")));

    // FileZevor closes the help window too; freeClosed then releases the closed windows.
    Gui::choose(help, *bar->find("FileZevor"));
    EXPECT_FALSE(WindowHelp::exists());
    Window::freeClosed();
}

TEST_F(InformationWindowsTest, ScreenshotsOfEachWindow) {
    WindowAbout& about = WindowAbout::instance();
    WindowKnownLimits& limits = WindowKnownLimits::instance();
    WindowHelp& help = WindowHelp::instance();
    limits.show();
    help.show();
    help.TabPanelHelp.setValue(4);
    // Each window, with the help window on topic 4, must give a non-empty screenshot.
    for (auto [w, name] : {std::pair<Window*, const char*>{&about, "WindowAbout"},
                           {&limits, "WindowKnownLimits"},
                           {&help, "WindowHelp"}})
        EXPECT_FALSE(Gui::screenshot(*w, name).empty());
    // A second shot catches the limits window's problems tab.
    limits.TabPanel1.setValue(1);
    EXPECT_FALSE(Gui::screenshot(limits, "WindowKnownLimits-Problems").empty());
}

} // namespace
