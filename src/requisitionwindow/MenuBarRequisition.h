#pragma once
#include "platform/MenuItem.h"

// The requisition window's menu bar: one shared instance, built on first use.
class MenuBarRequisition {
  public:
    static const MenuItemPtr& instance();

  private:
    static MenuItemPtr Constructor();
    static void Untitled1(MenuItem& bar);
    static void Untitled2(MenuItem& bar);
    static void Untitled3(MenuItem& bar);
};
