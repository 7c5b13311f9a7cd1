#include "platform/MenuBarView.h"
#include "platform/Application.h"
#include "platform/ControlImpl.h"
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
    s.replace("Cmd+", "Ctrl+", Qt::CaseInsensitive);
    return QKeySequence(s);
}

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
    bool eventFilter(QObject* receiver, QEvent* e) override {
        if (e->type() != QEvent::ShortcutOverride || !receiver->isWidgetType())
            return false;
        // Plain typing matches no menu shortcut.
        auto mods = static_cast<QKeyEvent*>(e)->modifiers();
        if (!(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        if (Window* w = windowOfWidget(static_cast<QWidget*>(receiver)->window()))
            if (w->menuBar())
                Application::enableMenuItems(w);
        return false;
    }
};

void enableBeforeShortcuts() {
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
    observer_ = bar_->observe([this](const MenuItem& item, bool itemsChanged) {
        if (itemsChanged)
            rebuild();
        else
            update(item);
    });
    rebuild();
    enableBeforeShortcuts();
}

MenuBarView::~MenuBarView() {
    bar_->unobserve(observer_);
    delete holder_.data();
    delete menuBar_;
}

QWidget* MenuBarView::widget() const {
    return menuBar_;
}

QAction* MenuBarView::actionOf(const MenuItem& item) const {
    auto it = actions_.find(&item);
    return it == actions_.end() ? nullptr : it->second;
}

void MenuBarView::rebuild() {
    menuBar_->clear();
    actions_.clear();
    // The old actions may be the one being triggered right now.
    if (holder_)
        holder_->deleteLater();
    holder_ = new QWidget;
    build(menuBar_, bar_, true);
}

void MenuBarView::build(QWidget* container, const MenuItemPtr& parent, bool topLevel) {
    for (size_t i = 0; i < parent->count(); ++i) {
        const MenuItemPtr& item = parent->item(i);
        QAction* action = nullptr;
        if (item->isMenu() || topLevel) {
            auto* menu = new QMenu(latin1(item->text()), holder_);
            action = menu->menuAction();
            if (topLevel)
                QObject::connect(menu, &QMenu::aboutToShow,
                                 [this] { Application::enableMenuItems(&window_); });
            build(menu, item, false);
        } else if (item->kind() == MenuItem::Kind::Separator) {
            action = new QAction(holder_);
            action->setSeparator(true);
        } else {
            action = new QAction(latin1(item->text()), holder_);
            action->setShortcut(keyOf(item->shortcut()));
            action->setMenuRole(roleOf(item->kind()));
            QObject::connect(action, &QAction::triggered,
                             [this, item] { Application::choose(&window_, *item); });
        }
        action->setEnabled(item->enabled());
        action->setVisible(item->visible());
        container->addAction(action);
        actions_[item.get()] = action;
    }
}

void MenuBarView::update(const MenuItem& item) {
    QAction* action = actionOf(item);
    if (!action)
        return;
    if (!action->isSeparator())
        action->setText(latin1(item.text()));
    if (!action->menu())
        action->setShortcut(keyOf(item.shortcut()));
    action->setEnabled(item.enabled());
    action->setVisible(item.visible());
}
