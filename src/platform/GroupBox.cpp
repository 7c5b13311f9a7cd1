#include "platform/GroupBox.h"
#include "platform/ControlImpl.h"
#include "platform/FittedText.h"
#include <QGroupBox>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace {

// A caption that would run past the box's right edge, where Qt would cut it through a letter,
// ends with "…" at the last whole letter that fits. The caption itself stays whole: only the
// drawing is cut.
class CutGroupBox : public QGroupBox {
  protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        const QRect caption =
            style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
        option.text = fittedText(font(), option.text, width() - caption.left(), Qt::AlignLeft,
                                 Qt::TextShowMnemonic);
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
    }
};

QGroupBox* group(const Control& c) {
    return widgetOf<QGroupBox>(c);
}
} // namespace

GroupBox::GroupBox(Window& window, int32_t index) : Control(window, index) {
    impl().widget = new CutGroupBox;
    attach();
}

std::string GroupBox::caption() const {
    return toBytes(group(*this)->title().replace("&&", "&"));
}
void GroupBox::setCaption(const std::string& text) {
    group(*this)->setTitle(latin1(text).replace("&", "&&"));
}
