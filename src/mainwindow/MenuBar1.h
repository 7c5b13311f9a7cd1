#pragma once
#include "platform/MenuItem.h"

// The menu bar of the application and of the main window: File, Edit, Map, Forces and Help.
// One instance is shared by both.
class MenuBar1 {
  public:
    // The one menu bar, built on first use.
    static const MenuItemPtr& instance();
    // Forgets the instance, so that the next use builds a fresh one (tests).
    static void reset();

  private:
    explicit MenuBar1(const MenuItemPtr& bar) : bar_(bar) {}
    void Constructor();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void Untitled5();

    struct Entry {
        const char* name;
        const char* text;
        const char* shortcut;
        MenuItem::Kind kind = MenuItem::Kind::Plain;
    };
    // Appends a menu and its items; an item with a placeholder name gets a submenu holding it.
    void menu(const char* name, const char* text, std::initializer_list<Entry> items);

    const MenuItemPtr& bar_;
};
