/*
 * Makes a Qt push button for the control and keeps the window's default and cancel button pointers
 * in step with the button's own flags; clicks and code both reach Action through push.
 */
#include "platform/PushButton.h"
#include "platform/ControlImpl.h"
#include "platform/CutCaption.h"
#include "platform/WindowImpl.h"
#include <QPushButton>

namespace {
QPushButton* button(const Control& c) {
    return widgetOf<QPushButton>(c);
}
} // namespace

PushButton::PushButton(Window& window, int32_t index) : Control(window, index) {
    auto* b = new CutCaption<QPushButton, QStyle::CE_PushButton, QStyle::SE_PushButtonContents>;
    // Without auto-default, a button that takes focus does not become the Return button; only
    // setDefault makes one.
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, [this] { push(); });
    impl().widget = b;
    attach();
}

// Clears the window's pointers to this button, so they never point at a destroyed button.
PushButton::~PushButton() {
    auto& w = window().impl();
    if (w.defaultButton == this)
        w.defaultButton = nullptr;
    if (w.cancelButton == this)
        w.cancelButton = nullptr;
}

// setCaption doubles each "&" so Qt shows it instead of taking it as a shortcut mark; this undoes
// that.
std::string PushButton::caption() const {
    return toBytes(button(*this)->text().replace("&&", "&"));
}
void PushButton::setCaption(const std::string& text) {
    button(*this)->setText(latin1(text).replace("&", "&&"));
}

void PushButton::setDefault(bool on) {
    default_ = on;
    button(*this)->setDefault(on);
    auto& w = window().impl();
    if (on)
        w.defaultButton = this;
    else if (w.defaultButton == this)
        w.defaultButton = nullptr;
}

void PushButton::setCancel(bool on) {
    cancel_ = on;
    auto& w = window().impl();
    if (on)
        w.cancelButton = this;
    else if (w.cancelButton == this)
        w.cancelButton = nullptr;
}

void PushButton::push() {
    if (Action)
        Action();
}
