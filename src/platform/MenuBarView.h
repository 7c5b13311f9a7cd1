#pragma once
// Platform-internal: a window's own Qt menu bar, showing a shared MenuItem tree. It follows every
// change of the tree in place: an added item adds one action, a removed one removes its action,
// a renamed, hidden or disabled one changes its action; the bar is never built anew.
#include "platform/MenuItem.h"
#include <QWidget>
#include <unordered_map>

class QAction;
class QMenuBar;
class Window;

class MenuBarView {
  public:
    MenuBarView(Window& window, MenuItemPtr bar);
    ~MenuBarView();
    QWidget* widget() const;
    // The action that shows an item in this window (tests, look-ups).
    QAction* actionOf(const MenuItem& item) const;

  private:
    // The action of an item, with its submenu and the actions of all its items.
    QAction* makeAction(const MenuItemPtr& item, bool topLevel);
    void addItems(QWidget* container, const MenuItem& menu, bool topLevel);
    // The menu bar or submenu that shows the items of `menu`; none when it is not shown here.
    QWidget* containerOf(const MenuItem& menu) const;
    void inserted(const MenuItem& menu, size_t position);
    void removed(const MenuItem& menu, const MenuItem& child);
    // A plain item that got its first item becomes a submenu, in the same place.
    void turnIntoSubmenu(const MenuItem& item);
    void forget(const MenuItem& item);
    void update(const MenuItem& item);

    Window& window_;
    MenuItemPtr bar_;
    QMenuBar* menuBar_;
    std::unordered_map<const MenuItem*, QAction*> actions_;
    int observer_ = 0;
};
