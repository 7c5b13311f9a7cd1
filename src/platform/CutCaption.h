#pragma once
// Platform-internal: buttons whose caption ends with "…" where it is too wide for the button.
#include "platform/FittedText.h"
#include <QStyleOptionButton>
#include <QStylePainter>

// A Qt button drawn as Qt draws it, but with a caption too wide for the room beside its mark (or
// inside its bevel) cut at the last whole letter that leaves room for "…", as desktop controls
// show it; Qt itself would cut it wherever the edge falls, through a letter. The button's text
// stays whole: only the drawing is cut.
template <class QtButton, QStyle::ControlElement Drawn, QStyle::SubElement Room>
class CutCaption : public QtButton {
  protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        this->initStyleOption(&option);
        const int room = this->style()->subElementRect(Room, &option, this).width();
        // A push button centres its caption; check boxes and radio buttons start it after
        // their mark.
        const Qt::Alignment alignment =
            Drawn == QStyle::CE_PushButton ? Qt::AlignHCenter : Qt::AlignLeft;
        option.text = fittedText(this->font(), option.text, room, alignment, Qt::TextShowMnemonic);
        painter.drawControl(Drawn, option);
    }
};
