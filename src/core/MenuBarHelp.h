#pragma once
#include "platform/MenuItem.h"

// The menu bar of the help, known-limits and Preferences windows: one shared instance, built
// on first use and never changed afterwards.
class MenuBarHelp {
  public:
    static const MenuItemPtr& instance();

  private:
    static MenuItemPtr Constructor();
    static void Untitled1(MenuItem& bar);
    static void Untitled2(MenuItem& bar);
    static void Untitled3(MenuItem& bar);
};
