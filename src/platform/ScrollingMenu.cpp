#include "platform/ScrollingMenu.h"
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>

namespace {

// The application's style in every respect but one: menus scroll.
class ScrollingMenuStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == QStyle::SH_Menu_Scrollable)
            return widget == rewinding_ ? 0 : 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // Qt keeps how far a menu was scrolled after it closes, and a parent menu places a submenu
    // by where the submenu's first item was scrolled to: a submenu left scrolled far down pops up
    // again far below the screen, with no height, and its window is never mapped. Qt has no call
    // that scrolls a closed menu back; it starts a menu's scrolling afresh, at its top, when the
    // menu's style turns from one that does not scroll to one that does.
    void rewind(QMenu* menu) {
        rewinding_ = menu;
        menu->setStyle(this);
        rewinding_ = nullptr;
        menu->setStyle(this);
    }

  private:
    const QWidget* rewinding_ = nullptr;
};

// One style for all menus, ending with the application.
ScrollingMenuStyle* scrollingStyle() {
    static QPointer<ScrollingMenuStyle> style;
    if (!style) {
        style = new ScrollingMenuStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

} // namespace

void letMenuScroll(QMenu* menu) {
    menu->setStyle(scrollingStyle());
    // Every menu opens at its top, wherever it was scrolled to when it last closed.
    QObject::connect(menu, &QMenu::aboutToHide, menu, [menu] { scrollingStyle()->rewind(menu); });
}
