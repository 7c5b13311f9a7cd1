#pragma once
#include "platform/MenuItem.h"
#include <string>

// Building a window's menu bar in code, one menu after the other: each menu is appended to the
// bar, then its items to it, every one enabling itself.
MenuItemPtr appendMenu(MenuItem& bar, const std::string& name, const std::string& text);
void appendMenuItem(MenuItem& menu, const std::string& name, const std::string& text,
                    const std::string& shortcut = {}, MenuItem::Kind kind = MenuItem::Kind::Plain);

// The Edit menu of the help and requisition windows: Undo, a separator, Cut, Copy, Paste and
// Clear, which only a text field being typed in answers.
void appendEditMenu(MenuItem& bar);
