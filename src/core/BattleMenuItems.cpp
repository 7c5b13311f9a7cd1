/*
 * Makes and finds the battle submenu items in the application's menu bar, where items sharing a
 * class name are told apart by their index.
 */
#include "core/BattleMenuItems.h"
#include "platform/Application.h"

MenuItemPtr MakeBattleMenuItem(const std::string& className) {
    MenuItemPtr item = MenuItem::make(className, "none");
    item->setAutoEnable(true);
    item->setIndex(0);
    item->setShortcut("");
    const MenuItemPtr& bar = Application::menuBar();
    // With no menu bar, or no item of that name to follow, there is no item rather than one left
    // outside the bar.
    if (!bar || !bar->addAfterSameName(item))
        return nullptr;
    return item;
}

namespace {
MenuItemPtr find(const char* name, int32_t index) {
    const MenuItemPtr& bar = Application::menuBar();
    // A negative index or no menu bar gives nullptr without asking the bar.
    return bar && index >= 0 ? bar->find(name, index) : nullptr;
}
} // namespace

MenuItemPtr MenuBatnamesBattle(int32_t index) {
    return find("MenuBatnamesBattle", index);
}
MenuItemPtr MenuSingleBattle(int32_t index) {
    return find("MenuSingleBattle", index);
}
MenuItemPtr MenuOpsBattle(int32_t index) {
    return find("MenuOpsBattle", index);
}
