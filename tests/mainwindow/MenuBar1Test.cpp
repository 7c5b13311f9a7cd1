/*
 * Checks the full layout of the shared menu bar: the five top menus and, in order, every item's
 * name, caption, shortcut, kind and auto-enable flag. Items lists the expected entries grouped by
 * menu. The first test keeps a cursor for each menu, so each entry must be the next unused item of
 * its menu, and it then checks that no menu has items left over. The second test checks that each
 * of the three battle submenus starts with a single "none" placeholder that the bar can also find
 * by name and index 0.
 */
#include "mainwindow/MenuBar1.h"
#include "support/AppTest.h"

namespace {

// One expected item: the name of its top menu, its own name, its caption and its shortcut, which
// is empty when there is none. Kind defaults to Plain, so only separators and the preferences,
// quit and about items name one.
struct Expected {
    std::string menu;
    std::string name;
    std::string text;
    std::string shortcut;
    MenuItem::Kind kind = MenuItem::Kind::Plain;
};

using K = MenuItem::Kind;
// Within each menu, the order here is the order the items must appear in; entries of different
// menus could interleave, because each menu keeps its own cursor.
const std::vector<Expected> Items = {
    {"FileMenu", "FileMenuNew", "New", "Cmd+N"},
    {"FileMenu", "FileMenuSelectNewCC", "Select the CC2 installation...", ""},
    {"FileMenu", "FileSeparator0", "-", "", K::Separator},
    {"FileMenu", "FileNewUserBattleFromBatnames", "New User Battle from 'Batnames'", ""},
    {"FileMenu", "FileMenuOpen", "Open User Battle...", "Cmd+O"},
    {"FileMenu", "FileSaveAsUserBattle", "Save as User Battle...", ""},
    {"FileMenu", "FileSeparator1", "-", "", K::Separator},
    {"FileMenu", "FileOpenBattleFromFolder", "Open Battle from a Folder...", ""},
    {"FileMenu", "FileOpenSingleBattle", "Open Single Battle from 'Batnames'", ""},
    {"FileMenu", "FileOpenOpsBattle", "Open Operation Battle from 'Batnames'", ""},
    {"FileMenu", "FileSaveAsFolderBattle", "Save into Battle Folder...", ""},
    {"FileMenu", "FileSaveAsScenario", "Save as 'Scenario' File...", ""},
    {"FileMenu", "FileSaveAsAlOOB", "Save as 'AlOOB' File...", ""},
    {"FileMenu", "FileSaveAsAxOOB", "Save as 'AxOOB' File...", ""},
    {"FileMenu", "FileSeparator2", "-", "", K::Separator},
    {"FileMenu", "FileMenuPreferences", "Preferences...", "", K::Preferences},
    {"FileMenu", "FileMenuQuit", "Quit", "Cmd+Q", K::Quit},
    {"EditMenu", "EditUndo", "&Undo", "Cmd+Z"},
    {"EditMenu", "UntitledMenu0", "-", "", K::Separator},
    {"EditMenu", "EditCut", "Cu&t", "Cmd+X"},
    {"EditMenu", "EditCopy", "&Copy", "Cmd+C"},
    {"EditMenu", "EditPaste", "&Paste", "Cmd+V"},
    {"EditMenu", "EditClear", "Clear", ""},
    {"EditMenu", "UntitledMenu3", "-", "", K::Separator},
    {"EditMenu", "EditEnableScenarioEditing", "Disable 'Scenario'/'AlOOB'/'AxOOB' editing", ""},
    {"MapMenu", "MapSelectMap", "Select map by 'Map###' file...", ""},
    {"MapMenu", "MapSelectScenario", "Select map by 'Scenario' file...", ""},
    {"MapMenu", "MapImportOVMapfile", "Import 'OVMap###' file...", ""},
    {"MapMenu", "UntitledMenu1", "-", "", K::Separator},
    {"MapMenu", "MapCopyToRed", "Copy  initial setup 'Blue' -> 'Red' ('Scenario')", ""},
    {"MapMenu", "MapCopyToBlue", "Copy  initial setup 'Red' -> 'Blue' ('Scenario')", ""},
    {"MapMenu", "MapExchangeSetup", "Exchange initial setups ('Scenario')", ""},
    {"ForcesMenu", "ForcesEditForces", "Edit Forces...", ""},
    {"ForcesMenu", "ForcesLoadforcesfromAlOOBAxOOBfiles",
     "Load forces from 'AlOOB / AxOOB' files...", ""},
    {"HelpMenu", "MenuHelpTexts", "Help texts...", ""},
    {"HelpMenu", "MenuHelpKnownLimits", "Known limits...", ""},
    {"HelpMenu", "MenuHelpKnownProblems", "Known problems with original CC2-files...", ""},
    {"HelpMenu", "AppleMenuAbout", "About Vorthane...", "", K::About},
};

TEST(MenuBar1, EveryMenuAndItemInOrder) {
    const MenuItemPtr& bar = MenuBar1::instance();
    // instance() must return the same shared pointer on every call.
    EXPECT_EQ(bar, MenuBar1::instance());
    std::vector<std::string> menus;
    for (size_t m = 0; m < bar->count(); ++m)
        menus.push_back(bar->item(m)->text());
    EXPECT_EQ(menus, (std::vector<std::string>{"&File", "&Edit", "&Map", "&Forces", "&Help"}));

    // position[m] is the index of the next expected item in top menu m; every cursor starts at 0.
    std::vector<size_t> position(bar->count(), 0);
    for (const Expected& e : Items) {
        // find locates the menu by name, and the loop below turns it into its top-level index m by
        // scanning the bar's direct children.
        MenuItemPtr menu = bar->find(e.menu);
        ASSERT_TRUE(menu) << e.menu;
        size_t m = 0;
        while (bar->item(m) != menu)
            ++m;
        // Stops the test when a menu has fewer items than Items expects, before item() is asked
        // for an index past the end.
        ASSERT_LT(position[m], menu->count()) << e.name;
        // Takes the next item of that menu and moves its cursor on by one.
        const MenuItemPtr& item = menu->item(position[m]++);
        EXPECT_EQ(item->name(), e.name);
        EXPECT_EQ(item->text(), e.text) << e.name;
        EXPECT_EQ(item->shortcut(), e.shortcut) << e.name;
        EXPECT_EQ(item->kind(), e.kind) << e.name;
        EXPECT_TRUE(item->autoEnable()) << e.name;
    }
    // Each cursor must end at its menu's count; a shortfall means the bar holds an item that Items
    // does not list.
    for (size_t m = 0; m < bar->count(); ++m)
        EXPECT_EQ(position[m], bar->item(m)->count())
            << "items left over in " << bar->item(m)->name();
}

TEST(MenuBar1, BattleSubmenusHoldOnePlaceholderEach) {
    const MenuItemPtr& bar = MenuBar1::instance();
    // Each pair names a submenu item and the one placeholder it holds before any battles are
    // listed.
    for (auto [submenu, placeholder] :
         {std::pair{"FileNewUserBattleFromBatnames", "MenuBatnamesBattle"},
          std::pair{"FileOpenSingleBattle", "MenuSingleBattle"},
          std::pair{"FileOpenOpsBattle", "MenuOpsBattle"}}) {
        MenuItemPtr holder = bar->find(submenu);
        ASSERT_EQ(holder->count(), 1u);
        EXPECT_EQ(holder->item(0)->name(), placeholder);
        EXPECT_EQ(holder->item(0)->text(), "none");
        EXPECT_EQ(holder->item(0)->index(), 0);
        // find with index 0 reaches the placeholder from the bar itself and returns the same
        // object as the submenu's first child.
        EXPECT_EQ(bar->find(placeholder, 0), holder->item(0));
    }
}

} // namespace
