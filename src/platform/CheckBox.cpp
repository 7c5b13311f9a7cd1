/*
 * Wraps a QCheckBox in a CutCaption, passes each toggle to Action, and converts captions between
 * byte strings and Qt text, doubling "&" so it is never taken as a mnemonic.
 */
#include "platform/CheckBox.h"
#include "platform/ControlImpl.h"
#include "platform/CutCaption.h"
#include <QCheckBox>

namespace {
QCheckBox* box(const Control& c) {
    return widgetOf<QCheckBox>(c);
}
// Captions show "&" as it stands.
QString literal(const std::string& s) {
    return latin1(s).replace("&", "&&");
}
} // namespace

CheckBox::CheckBox(Window& window, int32_t index) : Control(window, index) {
    auto* b = new CutCaption<QCheckBox, QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents>;
    // toggled also fires for setChecked, but only when the state actually changes.
    QObject::connect(b, &QCheckBox::toggled, [this] {
        if (Action)
            Action();
    });
    impl().widget = b;
    attach();
}

std::string CheckBox::caption() const {
    // Undoes the doubling done by literal(), so the text given to setCaption comes back unchanged.
    return toBytes(box(*this)->text().replace("&&", "&"));
}
void CheckBox::setCaption(const std::string& text) {
    box(*this)->setText(literal(text));
}
bool CheckBox::value() const {
    return box(*this)->isChecked();
}
void CheckBox::setValue(bool on) {
    box(*this)->setChecked(on);
}
