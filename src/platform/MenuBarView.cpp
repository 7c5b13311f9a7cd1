/*
 * Keeps a window's Qt menu bar in step with a MenuItem tree. The constructor subscribes to the bar
 * item's changes, then builds one action per item and records each in actions_, keyed by the
 * item's address. Later changes are routed to update, inserted or removed, which find the affected
 * actions through that map and patch the bar in place. Top-level menus call
 * Application::enableMenuItems just before they open, and an application-wide event filter does
 * the same before a modified key is matched, so item states are current when an item is chosen.
 * Every action and menu is a child of menuBar_, so deleting the bar frees them.
 */
#include "platform/MenuBarView.h"
#include "platform/Application.h"
#include "platform/ControlImpl.h"
#include "platform/ScrollingMenu.h"
#include "platform/WindowImpl.h"
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

// "Cmd+W" is Ctrl+W on this platform.
QKeySequence keyOf(const std::string& shortcut) {
    QString s = latin1(shortcut);
    // Case is ignored, so "cmd+shift+s" becomes "Ctrl+shift+s"; an empty shortcut gives an empty
    // sequence and the action gets no key.
    s.replace("Cmd+", "Ctrl+", Qt::CaseInsensitive);
    return QKeySequence(s);
}

// Every kind other than About, Preferences and Quit, Separator and Bar included, gets NoRole, so
// Qt leaves the action where it was placed.
QAction::MenuRole roleOf(MenuItem::Kind kind) {
    switch (kind) {
    case MenuItem::Kind::About:
        return QAction::AboutRole;
    case MenuItem::Kind::Preferences:
        return QAction::PreferencesRole;
    case MenuItem::Kind::Quit:
        return QAction::QuitRole;
    default:
        return QAction::NoRole;
    }
}

// A shortcut is matched against the enabled state of its item, so the enabling pass that runs
// before a menu opens runs before a key combination is matched too.
class ShortcutEnabling : public QObject {
  protected:
    // Always returns false: the event still goes on to Qt's normal shortcut matching, and this
    // filter only refreshes the enabled states first.
    bool eventFilter(QObject* receiver, QEvent* e) override {
        if (e->type() != QEvent::ShortcutOverride || !receiver->isWidgetType())
            return false;
        // Plain typing matches no menu shortcut.
        auto mods = static_cast<QKeyEvent*>(e)->modifiers();
        if (!(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        // The receiver is the focused widget, and window() gives its top-level widget. Windows
        // without a menu bar are skipped.
        if (Window* w = windowOfWidget(static_cast<QWidget*>(receiver)->window()))
            if (w->menuBar())
                Application::enableMenuItems(w);
        return false;
    }
};

void enableBeforeShortcuts() {
    // One filter serves all views. QPointer clears itself if the filter is destroyed with the
    // application object, so a later call installs a new one.
    static QPointer<ShortcutEnabling> filter;
    if (!filter) {
        filter = new ShortcutEnabling;
        filter->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
}

} // namespace

MenuBarView::MenuBarView(Window& window, MenuItemPtr bar)
    : window_(window), bar_(std::move(bar)), menuBar_(new QMenuBar(topLevelWidget(window))) {
    // changed() tells the observers of every ancestor, so this one observer on the bar hears
    // changes anywhere in the tree. It is registered before the bar is filled.
    observer_ = bar_->observe([this](const MenuItem::Change& c) {
        switch (c.kind) {
        case MenuItem::Change::Kind::Item:
            update(c.item);
            break;
        case MenuItem::Change::Kind::Inserted:
            inserted(c.item, c.position);
            break;
        case MenuItem::Change::Kind::Removed:
            removed(c.item, *c.child);
            break;
        }
    });
    addItems(menuBar_, *bar_, true);
    enableBeforeShortcuts();
}

MenuBarView::~MenuBarView() {
    // Unobserving first ensures no later change calls back into a destroyed view; deleting the bar
    // then deletes its child actions and menus.
    bar_->unobserve(observer_);
    delete menuBar_;
}

QWidget* MenuBarView::widget() const {
    return menuBar_;
}

QAction* MenuBarView::actionOf(const MenuItem& item) const {
    auto it = actions_.find(&item);
    return it == actions_.end() ? nullptr : it->second;
}

QAction* MenuBarView::makeAction(const MenuItemPtr& item, bool topLevel) {
    QAction* action = nullptr;
    // An item that has or had items, and any top-level item even with no items, becomes a QMenu
    // whose menuAction stands in the parent; addItems fills it recursively, and nested menus are
    // built with topLevel false.
    if (item->isMenu() || topLevel) {
        auto* menu = new QMenu(latin1(item->text()), menuBar_);
        letMenuScroll(menu);
        action = menu->menuAction();
        if (topLevel)
            QObject::connect(menu, &QMenu::aboutToShow,
                             [this] { Application::enableMenuItems(&window_); });
        addItems(menu, *item, false);
    } else if (item->kind() == MenuItem::Kind::Separator) {
        action = new QAction(menuBar_);
        action->setSeparator(true);
    } else {
        action = new QAction(latin1(item->text()), menuBar_);
        action->setShortcut(keyOf(item->shortcut()));
        action->setMenuRole(roleOf(item->kind()));
        QObject::connect(action, &QAction::triggered,
                         [this, item] { Application::choose(&window_, *item); });
    }
    action->setEnabled(item->enabled());
    action->setVisible(item->visible());
    // Keys are raw addresses, so forget must erase an item's entries before the item can be freed.
    actions_[item.get()] = action;
    return action;
}

void MenuBarView::addItems(QWidget* container, const MenuItem& menu, bool topLevel) {
    for (size_t i = 0; i < menu.count(); ++i)
        container->addAction(makeAction(menu.item(i), topLevel));
}

QWidget* MenuBarView::containerOf(const MenuItem& menu) const {
    if (&menu == bar_.get())
        return menuBar_;
    QAction* action = actionOf(menu);
    // A plain item has an action but no menu, so it has no container, and neither does an unknown
    // item.
    return action ? action->menu() : nullptr;
}

void MenuBarView::inserted(const MenuItem& menu, size_t position) {
    // This is the first item inserted into a plain item. insert() has already marked it as a menu,
    // so turnIntoSubmenu rebuilds it, and makeAction adds the new child as well; returning here
    // keeps the child from being added twice.
    if (&menu != bar_.get() && actionOf(menu) && !actionOf(menu)->menu()) {
        turnIntoSubmenu(menu);
        return;
    }
    QWidget* container = containerOf(menu);
    if (!container)
        return;
    // The new action goes before the action of the next item. Inserting at 2 into a menu that now
    // holds 4 items uses item 3's action; inserting at 3 gives nullptr, which appends.
    QAction* before = position + 1 < menu.count() ? actionOf(*menu.item(position + 1)) : nullptr;
    container->insertAction(before, makeAction(menu.item(position), &menu == bar_.get()));
}

void MenuBarView::turnIntoSubmenu(const MenuItem& item) {
    const MenuItem& parent = *item.parent();
    QWidget* container = containerOf(parent);
    if (!container)
        return;
    for (size_t i = 0; i < parent.count(); ++i) {
        if (parent.item(i).get() != &item)
            continue;
        QAction* old = actionOf(item);
        // makeAction replaces the map entry for the item, then the new menu action is placed just
        // before the old one, so it takes the old one's place.
        container->insertAction(old, makeAction(parent.item(i), false));
        container->removeAction(old);
        // The plain action may be the one being triggered right now.
        old->deleteLater();
        return;
    }
}

void MenuBarView::removed(const MenuItem& menu, const MenuItem& child) {
    QAction* action = actionOf(child);
    QWidget* container = containerOf(menu);
    // The child and its whole subtree leave the map even when no action was found, so no entry
    // outlives its item.
    forget(child);
    if (!action)
        return;
    if (container)
        container->removeAction(action);
    // Deleted from the event loop: the removed item's command may be running.
    if (QMenu* submenu = action->menu())
        submenu->deleteLater();
    else
        action->deleteLater();
}

void MenuBarView::forget(const MenuItem& item) {
    actions_.erase(&item);
    for (size_t i = 0; i < item.count(); ++i)
        forget(*item.item(i));
}

void MenuBarView::update(const MenuItem& item) {
    QAction* action = actionOf(item);
    if (!action)
        return;
    // Separators have no caption to show, and submenu actions get no shortcut.
    if (!action->isSeparator())
        action->setText(latin1(item.text()));
    if (!action->menu())
        action->setShortcut(keyOf(item.shortcut()));
    action->setEnabled(item.enabled());
    action->setVisible(item.visible());
}
