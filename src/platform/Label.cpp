/*
 * Shows a static text on a CutLabel in plain-text format, top-aligned. The text, alignment and
 * wrap setting are kept in the Label's own fields, so the getters answer without reading the
 * widget back.
 */
#include "platform/Label.h"
#include "platform/ControlImpl.h"
#include "platform/CutLabel.h"
#include "platform/ShownText.h"

Label::Label(Window& window, int32_t index) : Control(window, index) {
    auto* label = new CutLabel;
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    impl().widget = label;
    attach();
}

void Label::setText(const std::string& text) {
    text_ = text;
    widgetOf<QLabel>(*this)->setText(latin1(text));
}

// text_ keeps the UTF-8 exactly as given, so text() returns it unchanged rather than the widget's
// converted form.
void Label::setShownText(const std::string& text) {
    text_ = text;
    widgetOf<QLabel>(*this)->setText(shownText(text));
}

void Label::setAlignment(TextAlign align) {
    alignment_ = align;
    widgetOf<QLabel>(*this)->setAlignment(horizontalAlignment(align) | Qt::AlignTop);
}

void Label::setMultiline(bool on) {
    multiline_ = on;
    widgetOf<QLabel>(*this)->setWordWrap(on);
}
