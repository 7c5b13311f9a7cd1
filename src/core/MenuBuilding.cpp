/*
 * Thin helpers that build menus by name. appendMenu creates a menu, attaches it to the bar and
 * returns it so that items can be appended to it. appendEditMenu uses both helpers to lay out the
 * shared Edit menu.
 */
#include "core/MenuBuilding.h"

MenuItemPtr appendMenu(MenuItem& bar, const std::string& name, const std::string& text) {
    MenuItemPtr m = MenuItem::make(name, text);
    bar.append(m);
    return m;
}

void appendMenuItem(MenuItem& menu, const std::string& name, const std::string& text,
                    const std::string& shortcut, MenuItem::Kind kind) {
    menu.append(MenuItem::make(name, text, shortcut, kind));
}

void appendEditMenu(MenuItem& bar) {
    MenuItemPtr edit = appendMenu(bar, "EditMenu", "&Edit");
    appendMenuItem(*edit, "EditUndo", "&Undo", "Cmd+Z");
    appendMenuItem(*edit, "UntitledMenu0", "-");
    appendMenuItem(*edit, "EditCut", "Cu&t", "Cmd+X");
    appendMenuItem(*edit, "EditCopy", "&Copy", "Cmd+C");
    appendMenuItem(*edit, "EditPaste", "&Paste", "Cmd+V");
    appendMenuItem(*edit, "EditClear", "Clear");
}
