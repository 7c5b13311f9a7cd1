#pragma once
#include "platform/MenuItem.h"
#include <cstdint>
#include <string>

// The items of the three battle submenus, one per battle of the battle list. Each item name is
// its class name; items of one name are told apart by their index, the battle's place.

// Makes an item of the class of that name ("MenuBatnamesBattle", "MenuSingleBattle" or
// "MenuOpsBattle") and installs it in the application's menu bar after the items of its name,
// with the next index. No item when the menu bar holds no item of that name.
MenuItemPtr MakeBattleMenuItem(const std::string& className);

// The item of that name and index in the application's menu bar, or none.
MenuItemPtr MenuBatnamesBattle(int32_t index);
MenuItemPtr MenuSingleBattle(int32_t index);
MenuItemPtr MenuOpsBattle(int32_t index);
