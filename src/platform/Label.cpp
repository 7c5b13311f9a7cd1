#include "platform/Label.h"
#include "platform/ControlImpl.h"
#include "platform/ShownText.h"
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace {

// A one-line text too wide for the label ends with "…" at the last whole letter that fits, as
// desktop labels show it; Qt would cut it where the edge falls, through a letter. The label's
// text stays whole: only the drawing is cut. Texts that fit, and texts that wrap, are drawn by
// Qt as they are.
class CutLabel : public QLabel {
  protected:
    void paintEvent(QPaintEvent* event) override {
        const QRect room = contentsRect();
        const QFontMetrics metrics = fontMetrics();
        if (wordWrap() || text().contains(u'\n') ||
            metrics.horizontalAdvance(text()) <= room.width()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        drawFrame(&painter);
        style()->drawItemText(&painter, room, alignment(), palette(), isEnabled(),
                              metrics.elidedText(text(), Qt::ElideRight, room.width()),
                              foregroundRole());
    }
};

} // namespace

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
