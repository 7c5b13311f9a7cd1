#include "platform/OneLineText.h"

namespace {
// The last character a byte of the files stands for (text crosses as Latin-1).
constexpr char16_t LastByteCharacter = 0xFF;
} // namespace

QValidator::State OneLineText::validate(QString& input, int& position) const {
    qsizetype kept = 0;
    int cursor = position;
    for (qsizetype i = 0; i < input.size(); ++i) {
        QChar c = input[i];
        if (c.unicode() > LastByteCharacter) {
            // The typing goes on where the user left it.
            if (i < position)
                --cursor;
            continue;
        }
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QChar(u' ');
        input[kept++] = c;
    }
    input.truncate(kept);
    position = cursor;
    return Acceptable;
}
