#include "platform/OneLineText.h"

QValidator::State OneLineText::validate(QString& input, int&) const {
    for (QChar& c : input)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QChar(u' ');
    return Acceptable;
}
