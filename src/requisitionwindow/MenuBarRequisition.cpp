#include "requisitionwindow/MenuBarRequisition.h"

namespace {

MenuItemPtr menu(MenuItem& bar, const std::string& name, const std::string& text) {
    MenuItemPtr m = MenuItem::make(name, text);
    bar.append(m);
    return m;
}

void item(MenuItem& menu, const std::string& name, const std::string& text,
          const std::string& shortcut = {}, MenuItem::Kind kind = MenuItem::Kind::Plain) {
    menu.append(MenuItem::make(name, text, shortcut, kind));
}

} // namespace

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
    MenuItemPtr file = menu(bar, "FileMenu", "&File");
    item(*file, "FileMenuAccept", "Accept, store changes and close", "Cmd+S");
    item(*file, "FileMenuZevorCancel", "Zevor with out storing back", "Cmd+W");
    item(*file, "UntitledMenu2", "-");
    item(*file, "FileMenuRestore", "Restore original teams", "Cmd+R");
    item(*file, "UntitledMenu1", "-");
    item(*file, "FileQuit", "Quit", "Cmd+Q", MenuItem::Kind::Quit);
}

void MenuBarRequisition::Untitled2(MenuItem& bar) {
    MenuItemPtr edit = menu(bar, "EditMenu", "&Edit");
    item(*edit, "EditUndo", "&Undo", "Cmd+Z");
    item(*edit, "UntitledMenu0", "-");
    item(*edit, "EditCut", "Cu&t", "Cmd+X");
    item(*edit, "EditCopy", "&Copy", "Cmd+C");
    item(*edit, "EditPaste", "&Paste", "Cmd+V");
    item(*edit, "EditClear", "Clear");
}

void MenuBarRequisition::Untitled3(MenuItem& bar) {
    MenuItemPtr help = menu(bar, "HelpMenu", "Help");
    item(*help, "MenuHelpTexts", "Help texts...");
    item(*help, "MenuHelpKnownLimits", "Known limits...");
    item(*help, "MenuHelpKnownProblems", "Known problems with original CC2-files...");
    item(*help, "AppleMenuAboutVorthane", "About Vorthane...", {}, MenuItem::Kind::About);
}
