/*
 * Measures how Qt's text layout wraps and stacks lines, so tests can build texts that fill an
 * exact number of lines and can join drawn text runs into lines. Every measure goes through
 * heightOf, which takes a bounding rectangle at a given width.
 */
#include "support/WrappedLines.h"
#include <QFontMetrics>

namespace {

int heightOf(const QFont& font, int width, int flags, const QString& text) {
    // The 100000 height leaves the rectangle open downwards, so the result is the height the text
    // needs rather than a clipped one.
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, width, 100000), Qt::AlignLeft | Qt::AlignTop | flags, text)
        .height();
}

} // namespace

namespace Gui {

QString shortLines(int lines) {
    return QString("Battle\n").repeated(lines).chopped(1);
}

int heightOfLines(const QFont& font, int lines) {
    return heightOf(font, 1000, 0, shortLines(lines));
}

int linesInHeight(const QFont& font, int height) {
    int lines = 0;
    // Counts up from one line, so a height smaller than one line gives 0.
    while (heightOfLines(font, lines + 1) <= height)
        ++lines;
    return lines;
}

// The longest start of a long run of words, or of letters, that makes no more lines.
QString textOfLines(const QFont& font, int width, int lines, bool spaces) {
    const int flags = spaces ? Qt::TextWordWrap : Qt::TextWrapAnywhere;
    const QString word =
        spaces ? "Deployment zones of the Allied side " : "home:me:Deploymentzones.";
    const QString material = word.repeated(12 * lines);
    const int most = heightOfLines(font, lines);
    int fits = 0, over = static_cast<int>(material.size());
    // Bisects between fits, a length known to fit, and over; a probe that needs no more height
    // than most moves fits up, and any other moves over down.
    while (over - fits > 1) {
        const int length = (fits + over) / 2;
        (heightOf(font, width, flags, material.left(length)) <= most ? fits : over) = length;
    }
    return material.left(fits).trimmed();
}

std::vector<PaintedText> paintedLines(const std::vector<PaintedText>& texts) {
    std::vector<PaintedText> lines;
    for (const PaintedText& t : texts) {
        // Runs on one baseline join in order, and the joined line is whole only if each of its
        // runs is.
        if (!lines.empty() && lines.back().baseline == t.baseline) {
            lines.back().text += t.text;
            lines.back().whole = lines.back().whole && t.whole;
        } else {
            lines.push_back(t);
        }
    }
    return lines;
}

} // namespace Gui
