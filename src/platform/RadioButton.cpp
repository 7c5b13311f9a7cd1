/*
 * Makes radio buttons with Qt's exclusivity turned off and does the grouping itself. Every live
 * button is listed in one static list; selected() unchecks the listed buttons in the same window
 * with the same parent control and page, then runs Action. Both a click that checks the button and
 * setValue(true) on a cleared button go through selected().
 */
#include "platform/RadioButton.h"
#include "platform/ControlImpl.h"
#include "platform/CutCaption.h"
#include <QRadioButton>
#include <algorithm>
#include <vector>

namespace {
QRadioButton* button(const Control& c) {
    return widgetOf<QRadioButton>(c);
}
std::vector<RadioButton*>& allButtons() {
    // The constructor adds each button and the destructor removes it, so selected() reaches only
    // live buttons.
    static std::vector<RadioButton*> all;
    return all;
}
} // namespace

RadioButton::RadioButton(Window& window, int32_t index) : Control(window, index) {
    auto* b = new CutCaption<QRadioButton, QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents>;
    // Groups follow our parents, not Qt's: every control is a child of the content widget.
    b->setAutoExclusive(false);
    // Without Qt's exclusivity a click toggles: a click on the selected button keeps it selected.
    QObject::connect(b, &QRadioButton::clicked, [this](bool checked) {
        if (!checked)
            button(*this)->setChecked(true);
        else
            selected();
    });
    impl().widget = b;
    attach();
    // Registered after attach(), so parentControl() is set before another button's selected()
    // compares it.
    allButtons().push_back(this);
}

RadioButton::~RadioButton() {
    auto& all = allButtons();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

std::string RadioButton::caption() const {
    return toBytes(button(*this)->text().replace("&&", "&"));
}
void RadioButton::setCaption(const std::string& text) {
    button(*this)->setText(latin1(text).replace("&", "&&"));
}
bool RadioButton::value() const {
    return button(*this)->isChecked();
}

void RadioButton::setValue(bool on) {
    bool was = value();
    button(*this)->setChecked(on);
    // Action runs only when the button goes from cleared to selected; setting false, or true
    // again, raises nothing.
    if (on && !was)
        selected();
}

void RadioButton::selected() {
    // Looks through every radio button of the program, not only those of this window.
    for (RadioButton* other : allButtons())
        if (other != this && &other->window() == &window() &&
            other->parentControl() == parentControl() && other->parentPage() == parentPage())
            button(*other)->setChecked(false);
    if (Action)
        Action();
}
