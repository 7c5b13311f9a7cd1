#pragma once
// Platform-internal: a window's own Qt menu bar, showing a shared MenuItem tree.
#include "platform/MenuItem.h"
#include <QPointer>
#include <QWidget>
#include <map>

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
    void rebuild();
    void build(QWidget* container, const MenuItemPtr& parent, bool topLevel);
    void update(const MenuItem& item);

    Window& window_;
    MenuItemPtr bar_;
    QMenuBar* menuBar_;
    QPointer<QWidget> holder_;
    std::map<const MenuItem*, QAction*> actions_;
    int observer_ = 0;
};
