#pragma once
#include "platform/Window.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class MenuItem;

// The application's side of windows and menus: its menu bar, its menu commands by item name,
// its events, and the dispatch of a chosen menu item.
namespace Application {

void setMenuBar(const MenuItemPtr& bar);
const MenuItemPtr& menuBar();

void addMenuHandler(const std::string& itemName, std::function<bool()> handler);
void addIndexedMenuHandler(const std::string& itemName, Window::MenuHandler handler);
const Window::MenuHandler* menuHandler(const std::string& itemName);
// The item names that have an application handler, in the order they were first registered.
std::vector<std::string> menuHandlerNames();

// The application's menu-enabling pass and its close event at quit.
void setEnableMenuItems(std::function<void()> handler);
void setZevor(std::function<void()> handler);

// The window in front: the visible one shown or activated last; none when all are hidden.
Window* frontWindow();

// Runs a chosen item: the handler that the front window registered under the item's name,
// else the application's; when neither has one, the standard Quit item quits and the Edit
// items EditUndo, EditCut, EditCopy, EditPaste and EditClear act on the text field that has
// the window's keyboard focus. The handler is handed the item's index. False when nothing ran.
bool choose(Window* front, const MenuItem& item);
// The same with the front window as it is now.
bool choose(const MenuItem& item);

// Before a menu opens: items with automatic enabling are enabled, then the front window's
// and the application's EnableMenuItems run.
void enableMenuItems(Window* front);

// Whether the mouse-down being handled is a contextual click (right button or Ctrl+click).
bool isContextualClick();

// Closes every window, runs the application's close event and leaves the event loop.
void quit();

// Forgets the menu bar, handlers and events (a fresh start for tests).
void reset();

} // namespace Application
