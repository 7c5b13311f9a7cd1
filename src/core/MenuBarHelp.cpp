/*
 * Builds the help windows' shared menu bar once. instance hands out a function-local static made
 * by Constructor, which appends File, then the shared Edit menu, then Help, so the menus appear
 * left to right in that order.
 */
#include "core/MenuBarHelp.h"
#include "core/MenuBuilding.h"

const MenuItemPtr& MenuBarHelp::instance() {
    // A function-local static is built on the first call only, and every later call returns that
    // same bar.
    static MenuItemPtr bar = Constructor();
    return bar;
}

MenuItemPtr MenuBarHelp::Constructor() {
    MenuItemPtr bar = MenuItem::makeBar("MenuBarHelp");
    Untitled1(*bar);
    Untitled2(*bar);
    Untitled3(*bar);
    return bar;
}

void MenuBarHelp::Untitled1(MenuItem& bar) {
    MenuItemPtr file = appendMenu(bar, "FileMenu", "&File");
    appendMenuItem(*file, "FileGobacktoMainWindow", "Go back to main window");
    appendMenuItem(*file, "FileZevor", "&Zevor", "Cmd+W");
    appendMenuItem(*file, "FileQuit", "Quit", "Cmd+Q", MenuItem::Kind::Quit);
}

void MenuBarHelp::Untitled2(MenuItem& bar) {
    appendEditMenu(bar);
}

void MenuBarHelp::Untitled3(MenuItem& bar) {
    MenuItemPtr help = appendMenu(bar, "HelpMenu", "Help");
    appendMenuItem(*help, "MenuHelpTexts", "Help texts...");
    appendMenuItem(*help, "MenuHelpKnownLimits", "Known limits...");
    appendMenuItem(*help, "MenuHelpKnownProblems", "Known problems with original CC2-files...");
    appendMenuItem(*help, "AppleAboutVorthane", "About Vorthane...", {}, MenuItem::Kind::About);
}
