#include "platform/PopupMenu.h"
#include "platform/ControlImpl.h"
#include "platform/FittedText.h"
#include <QComboBox>
#include <QSignalBlocker>
#include <QStylePainter>

namespace {

// A chosen row too wide for the field, where Qt would cut it through a letter, ends with "…" at
// the last whole letter that fits. The rows themselves stay whole: the open list shows them so,
// and code reads them back so.
class CutComboBox : public QComboBox {
  protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        // The style draws the text a pixel in from either side of the field.
        const int room =
            style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
                .width() -
            2;
        option.currentText = fittedText(font(), option.currentText, room);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

QComboBox* combo(const Control& c) {
    return widgetOf<QComboBox>(c);
}
} // namespace

PopupMenu::PopupMenu(Window& window, int32_t index) : Control(window, index) {
    auto* c = new CutComboBox;
    QObject::connect(c, &QComboBox::currentIndexChanged, [this] {
        if (Change)
            Change();
    });
    impl().widget = c;
    attach();
}

void PopupMenu::addRow(const std::string& text) {
    QComboBox* c = combo(*this);
    int chosen = c->currentIndex();
    {
        // Qt would choose the first row added; here adding rows chooses nothing.
        QSignalBlocker quiet(c);
        c->addItem(latin1(text));
        c->setCurrentIndex(chosen);
    }
}

void PopupMenu::removeAllRows() {
    // Rebuilding the rows is no change of the chosen row: forms choose again afterwards.
    QSignalBlocker quiet(combo(*this));
    combo(*this)->clear();
}
int32_t PopupMenu::rowCount() const {
    return combo(*this)->count();
}

std::string PopupMenu::list(int32_t row) const {
    if (row < 0 || row >= rowCount())
        return {};
    return toBytes(combo(*this)->itemText(row));
}

int32_t PopupMenu::listIndex() const {
    return combo(*this)->currentIndex();
}

void PopupMenu::setListIndex(int32_t row) {
    if (row < -1 || row >= rowCount())
        return;
    combo(*this)->setCurrentIndex(row);
}

std::string PopupMenu::text() const {
    return list(listIndex());
}
