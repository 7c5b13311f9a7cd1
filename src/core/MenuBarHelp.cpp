#include "core/MenuBarHelp.h"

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

const MenuItemPtr& MenuBarHelp::instance() {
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
    MenuItemPtr file = menu(bar, "FileMenu", "&File");
    item(*file, "FileGobacktoMainWindow", "Go back to main window");
    item(*file, "FileZevor", "&Zevor", "Cmd+W");
    item(*file, "FileQuit", "Quit", "Cmd+Q", MenuItem::Kind::Quit);
}

void MenuBarHelp::Untitled2(MenuItem& bar) {
    MenuItemPtr edit = menu(bar, "EditMenu", "&Edit");
    item(*edit, "EditUndo", "&Undo", "Cmd+Z");
    item(*edit, "UntitledMenu0", "-");
    item(*edit, "EditCut", "Cu&t", "Cmd+X");
    item(*edit, "EditCopy", "&Copy", "Cmd+C");
    item(*edit, "EditPaste", "&Paste", "Cmd+V");
    item(*edit, "EditClear", "Clear");
}

void MenuBarHelp::Untitled3(MenuItem& bar) {
    MenuItemPtr help = menu(bar, "HelpMenu", "Help");
    item(*help, "MenuHelpTexts", "Help texts...");
    item(*help, "MenuHelpKnownLimits", "Known limits...");
    item(*help, "MenuHelpKnownProblems", "Known problems with original CC2-files...");
    item(*help, "AppleAboutVorthane", "About Vorthane...", {}, MenuItem::Kind::About);
}
