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
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void letMenuScroll(QMenu* menu) {
    // One style for all menus, ending with the application.
    static QPointer<ScrollingMenuStyle> style;
    if (!style) {
        style = new ScrollingMenuStyle;
        style->setParent(QCoreApplication::instance());
    }
    menu->setStyle(style);
}
