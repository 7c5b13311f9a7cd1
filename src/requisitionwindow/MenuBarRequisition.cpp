/*
 * Builds the requisition window's menu bar once, as a function-local static, and returns that same
 * bar on every call. File, Edit and Help are appended in that order. The item names used here are
 * the keys that the window's menu handlers are registered under. Quit and About items are marked
 * with their special kinds.
 */
#include "requisitionwindow/MenuBarRequisition.h"
#include "core/MenuBuilding.h"

const MenuItemPtr& MenuBarRequisition::instance() {
    static MenuItemPtr bar = Constructor();
    return bar;
}

MenuItemPtr MenuBarRequisition::Constructor() {
    MenuItemPtr bar = MenuItem::makeBar("MenuBarRequisition");
    Untitled1(*bar);
    Untitled2(*bar);
    Untitled3(*bar);
    return bar;
}

void MenuBarRequisition::Untitled1(MenuItem& bar) {
    MenuItemPtr file = appendMenu(bar, "FileMenu", "&File");
    appendMenuItem(*file, "FileMenuAccept", "Accept, store changes and close", "Cmd+S");
    appendMenuItem(*file, "FileMenuZevorCancel", "Zevor with out storing back", "Cmd+W");
    appendMenuItem(*file, "UntitledMenu2", "-");
    appendMenuItem(*file, "FileMenuRestore", "Restore original teams", "Cmd+R");
    appendMenuItem(*file, "UntitledMenu1", "-");
    appendMenuItem(*file, "FileQuit", "Quit", "Cmd+Q", MenuItem::Kind::Quit);
}

void MenuBarRequisition::Untitled2(MenuItem& bar) {
    appendEditMenu(bar);
}

void MenuBarRequisition::Untitled3(MenuItem& bar) {
    MenuItemPtr help = appendMenu(bar, "HelpMenu", "Help");
    appendMenuItem(*help, "MenuHelpTexts", "Help texts...");
    appendMenuItem(*help, "MenuHelpKnownLimits", "Known limits...");
    appendMenuItem(*help, "MenuHelpKnownProblems", "Known problems with original CC2-files...");
    appendMenuItem(*help, "AppleMenuAboutVorthane", "About Vorthane...", {}, MenuItem::Kind::About);
}
