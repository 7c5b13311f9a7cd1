#include "platform/EditField.h"
#include "platform/ControlImpl.h"
#include "platform/OneLineText.h"
#include <QLineEdit>

namespace {
QLineEdit* edit(const Control& c) {
    return widgetOf<QLineEdit>(c);
}
} // namespace

EditField::EditField(Window& window, int32_t index) : Control(window, index) {
    auto* field = new QLineEdit;
    field->setValidator(new OneLineText(field));
    // A key whose character the field does not take leaves the text as it was: no change.
    QObject::connect(field, &QLineEdit::textChanged,
                     [this, last = QString()](const QString& text) mutable {
                         if (text == last)
                             return;
                         last = text;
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
    QLineEdit* field = edit(*this);
    field->setText(latin1(text));
    // A text too long for the field would otherwise show only its end (the cursor follows the
    // new text); a battle name filled in from a file reads from its start. While the user is
    // typing in the field, the cursor stays where the typing goes on.
    if (!field->hasFocus())
        field->home(false);
}

void EditField::setAlignment(TextAlign align) {
    alignment_ = align;
    edit(*this)->setAlignment(horizontalAlignment(align) | Qt::AlignVCenter);
}
