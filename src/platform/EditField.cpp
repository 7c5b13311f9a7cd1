#include "platform/EditField.h"
#include "platform/ControlImpl.h"
#include <QLineEdit>

namespace {
QLineEdit* edit(const Control& c) {
    return widgetOf<QLineEdit>(c);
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
    return toBytes(edit(*this)->text());
}

void EditField::setText(const std::string& text) {
    edit(*this)->setText(latin1(text));
}

void EditField::setAlignment(TextAlign align) {
    alignment_ = align;
    edit(*this)->setAlignment(horizontalAlignment(align) | Qt::AlignVCenter);
}
