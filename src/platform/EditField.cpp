#include "platform/EditField.h"
#include "platform/ControlImpl.h"
#include <QLineEdit>

namespace {
QLineEdit* edit(Control& c) {
    return static_cast<QLineEdit*>(c.impl().widget.data());
}
} // namespace

EditField::EditField(Window& window, int32_t index) : Control(window, index) {
    auto* field = new QLineEdit;
    QObject::connect(field, &QLineEdit::textChanged, [this] {
        if (TextChange)
            TextChange();
    });
    impl().widget = field;
    attach();
}

std::string EditField::text() const {
    return toBytes(
        static_cast<QLineEdit*>(const_cast<EditField*>(this)->impl().widget.data())->text());
}

void EditField::setText(const std::string& text) {
    edit(*this)->setText(latin1(text));
}

void EditField::setAlignment(TextAlign align) {
    alignment_ = align;
    Qt::Alignment h = align == TextAlign::Center  ? Qt::AlignHCenter
                      : align == TextAlign::Right ? Qt::AlignRight
                                                  : Qt::AlignLeft;
    edit(*this)->setAlignment(h | Qt::AlignVCenter);
}
