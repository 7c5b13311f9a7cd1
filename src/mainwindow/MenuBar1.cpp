/*
 * Builds the one shared menu bar on first use and fills it with the File, Edit, Map, Forces and
 * Help menus. instance creates the bar in a function-local static, then runs Constructor.
 * Constructor calls the five Untitled methods in bar order, and each of them passes its entries to
 * menu. menu appends every item, and for the three battle submenus it adds a placeholder child
 * named after the indexed item class, with index 0. reset drops the stored bar, so the next
 * instance call builds a new one.
 */
#include "mainwindow/MenuBar1.h"
#include <cstring>

namespace {

MenuItemPtr& stored() {
    // As a function-local static it is created on the first call, whatever order other files
    // initialise in.
    static MenuItemPtr bar;
    return bar;
}

// The battle submenus each start with one placeholder item of their item class's name.
const char* placeholderOf(const char* submenu) {
    if (std::strcmp(submenu, "FileNewUserBattleFromBatnames") == 0)
        return "MenuBatnamesBattle";
    if (std::strcmp(submenu, "FileOpenSingleBattle") == 0)
        return "MenuSingleBattle";
    if (std::strcmp(submenu, "FileOpenOpsBattle") == 0)
        return "MenuOpsBattle";
    return nullptr;
}

} // namespace

const MenuItemPtr& MenuBar1::instance() {
    if (!stored()) {
        // The bar is stored before Constructor runs, because MenuBar1 keeps a reference to this
        // stored pointer and appends through it.
        stored() = MenuItem::makeBar("MenuBar1");
        // A temporary MenuBar1 fills the bar and is then discarded; only the stored pointer
        // remains.
        MenuBar1(stored()).Constructor();
    }
    return stored();
}

void MenuBar1::reset() {
    // The next instance call then builds and fills a new bar.
    stored().reset();
}

// The call order fixes the order of the menus on the bar.
void MenuBar1::Constructor() {
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
}

void MenuBar1::menu(const char* name, const char* text, std::initializer_list<Entry> items) {
    MenuItemPtr m = MenuItem::make(name, text);
    bar_->append(m);
    for (const Entry& e : items) {
        // Entries that give no kind get Plain, from Entry's default member.
        MenuItemPtr item = MenuItem::make(e.name, e.text, e.shortcut, e.kind);
        m->append(item);
        // Only three names get a placeholder. For example, FileOpenOpsBattle gets a child
        // MenuOpsBattle with the text none and index 0; every other item gets no child.
        if (const char* placeholder = placeholderOf(e.name)) {
            MenuItemPtr first = MenuItem::make(placeholder, "none");
            first->setIndex(0);
            item->append(first);
        }
    }
}

void MenuBar1::Untitled1() {
    using K = MenuItem::Kind;
    menu("FileMenu", "&File",
         {
             {"FileMenuNew", "New", "Cmd+N"},
             {"FileMenuSelectNewCC", "Select the CC2 installation...", ""},
             {"FileSeparator0", "-", ""},
             {"FileNewUserBattleFromBatnames", "New User Battle from 'Batnames'", ""},
             {"FileMenuOpen", "Open User Battle...", "Cmd+O"},
             {"FileSaveAsUserBattle", "Save as User Battle...", ""},
             {"FileSeparator1", "-", ""},
             {"FileOpenBattleFromFolder", "Open Battle from a Folder...", ""},
             {"FileOpenSingleBattle", "Open Single Battle from 'Batnames'", ""},
             {"FileOpenOpsBattle", "Open Operation Battle from 'Batnames'", ""},
             {"FileSaveAsFolderBattle", "Save into Battle Folder...", ""},
             {"FileSaveAsScenario", "Save as 'Scenario' File...", ""},
             {"FileSaveAsAlOOB", "Save as 'AlOOB' File...", ""},
             {"FileSaveAsAxOOB", "Save as 'AxOOB' File...", ""},
             {"FileSeparator2", "-", ""},
             {"FileMenuPreferences", "Preferences...", "", K::Preferences},
             {"FileMenuQuit", "Quit", "Cmd+Q", K::Quit},
         });
}

void MenuBar1::Untitled2() {
    menu("EditMenu", "&Edit",
         {
             {"EditUndo", "&Undo", "Cmd+Z"},
             {"UntitledMenu0", "-", ""},
             {"EditCut", "Cu&t", "Cmd+X"},
             {"EditCopy", "&Copy", "Cmd+C"},
             {"EditPaste", "&Paste", "Cmd+V"},
             {"EditClear", "Clear", ""},
             {"UntitledMenu3", "-", ""},
             {"EditEnableScenarioEditing", "Disable 'Scenario'/'AlOOB'/'AxOOB' editing", ""},
         });
}

void MenuBar1::Untitled3() {
    menu("MapMenu", "&Map",
         {
             {"MapSelectMap", "Select map by 'Map###' file...", ""},
             {"MapSelectScenario", "Select map by 'Scenario' file...", ""},
             {"MapImportOVMapfile", "Import 'OVMap###' file...", ""},
             {"UntitledMenu1", "-", ""},
             {"MapCopyToRed", "Copy  initial setup 'Blue' -> 'Red' ('Scenario')", ""},
             {"MapCopyToBlue", "Copy  initial setup 'Red' -> 'Blue' ('Scenario')", ""},
             {"MapExchangeSetup", "Exchange initial setups ('Scenario')", ""},
         });
}

void MenuBar1::Untitled4() {
    menu("ForcesMenu", "&Forces",
         {
             {"ForcesEditForces", "Edit Forces...", ""},
             {"ForcesLoadforcesfromAlOOBAxOOBfiles", "Load forces from 'AlOOB / AxOOB' files...",
              ""},
         });
}

void MenuBar1::Untitled5() {
    menu("HelpMenu", "&Help",
         {
             {"MenuHelpTexts", "Help texts...", ""},
             {"MenuHelpKnownLimits", "Known limits...", ""},
             {"MenuHelpKnownProblems", "Known problems with original CC2-files...", ""},
             {"AppleMenuAbout", "About Vorthane...", "", MenuItem::Kind::About},
         });
}
