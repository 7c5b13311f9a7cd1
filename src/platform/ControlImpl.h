#pragma once
// Platform-internal: the Qt side of controls and windows. Included only inside src/platform
// and by the GUI test driver in tests/support.
#include "platform/Control.h"
#include "platform/Window.h"
#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>

struct Control::Impl {
    QPointer<QWidget> widget;
    QObject* mouseFilter = nullptr;
    bool pressed = false;
    bool captured = false;
};

// The control's widget as the Qt class the control made it of.
template <class W> W* widgetOf(const Control& c) {
    return static_cast<W*>(const_cast<Control&>(c).impl().widget.data());
}

// A text alignment as Qt's horizontal alignment flag.
inline Qt::Alignment horizontalAlignment(TextAlign align) {
    return align == TextAlign::Center  ? Qt::AlignHCenter
           : align == TextAlign::Right ? Qt::AlignRight
                                       : Qt::AlignLeft;
}

inline QString latin1(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string toBytes(const QString& s) {
    return s.toLatin1().toStdString();
}

// The widget that holds a window's controls, and the window's top-level widget.
QWidget* contentWidget(Window& w);
QWidget* topLevelWidget(Window& w);
// The window of a top-level widget, if it is one of ours.
Window* windowOfWidget(const QWidget* w);

// The layouts give sizes in pixels of a 72-dpi screen: a size n becomes n pixels.
QFont layoutFont(int32_t size, bool bold);
QColor qcolor(Color c);

// Remembers whether the mouse-down being handled is a contextual click.
void noteMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
