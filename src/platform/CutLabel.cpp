#include "platform/CutLabel.h"
#include "platform/FittedText.h"
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Line {
    int start = 0;
    QString text;
    qreal width = 0;
    int top = 0; // from the top of the room
    qreal height = 0;
    qreal bottom() const { return top + height; }
};

QString withoutTrailingBlanks(QString text) {
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// The text broken into the lines that a label of the room's width shows, the way Qt's wrapping
// label breaks it, or, when the wrap mode allows, also within words. Each line lies where Qt's
// wrapping label draws it: on the first whole pixel below the previous line and the font's
// leading, which is not where the font's rounded line spacing would put it.
std::vector<Line> linesOf(const QString& text, const QFont& font, int width,
                          QTextOption::WrapMode wrap) {
    QString laidOut = text;
    laidOut.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(laidOut, font);
    QTextOption option;
    option.setWrapMode(wrap);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(font).leading();
    qreal y = -leading;
    std::vector<Line> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const int top = static_cast<int>(std::ceil(y + leading));
        const qreal height = line.ascent() + line.descent();
        lines.push_back({line.textStart(),
                         withoutTrailingBlanks(text.mid(line.textStart(), line.textLength())),
                         line.naturalTextWidth(), top, height});
        y = top + height;
    }
    layout.endLayout();
    return lines;
}

// How many of the lines lie whole inside a room that high.
int linesThatFit(const std::vector<Line>& lines, int height) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [height](const Line& line) {
        return line.bottom() <= height;
    }));
}

} // namespace

void CutLabel::paintEvent(QPaintEvent* event) {
    const QRect room = contentsRect();
    if (!wordWrap()) {
        const QString shown =
            text().contains(u'\n')
                ? text()
                : fittedText(font(), text(), room.width(), alignment() & Qt::AlignHorizontal_Mask);
        if (shown == text())
            QLabel::paintEvent(event);
        else
            drawOneLine(shown);
        return;
    }
    const std::vector<Line> lines = linesOf(text(), font(), room.width(), QTextOption::WordWrap);
    const bool fits = linesThatFit(lines, room.height()) == static_cast<int>(lines.size()) &&
                      std::all_of(lines.begin(), lines.end(),
                                  [&](const Line& line) { return line.width <= room.width(); });
    if (fits)
        QLabel::paintEvent(event);
    else
        drawWrapped(room);
}

void CutLabel::drawOneLine(const QString& shown) {
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, contentsRect(), alignment(), palette(), isEnabled(), shown,
                          foregroundRole());
}

void CutLabel::drawWrapped(const QRect& room) {
    const std::vector<Line> lines =
        linesOf(text(), font(), room.width(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    const int shown = linesThatFit(lines, room.height());
    QPainter painter(this);
    drawFrame(&painter);
    const Qt::Alignment across = alignment() & Qt::AlignHorizontal_Mask;
    for (int i = 0; i < shown; ++i) {
        QString line = lines[i].text;
        if (i == shown - 1 && shown < static_cast<int>(lines.size())) {
            // The last line shown takes the rest of the text, to end with "…".
            const QString rest = text().mid(lines[i].start).replace(u'\n', u' ');
            line = fittedText(font(), rest, room.width(), across);
        }
        // Down to the label's bottom: a rectangle a line high would clip accents and tails
        // that reach past the line's ascent and descent. A line alone in it lies at its top.
        const int top = room.top() + lines[i].top;
        const QRect at(room.left(), top, room.width(), room.bottom() + 1 - top);
        style()->drawItemText(&painter, at, across | Qt::AlignTop, palette(), isEnabled(), line,
                              foregroundRole());
    }
}
