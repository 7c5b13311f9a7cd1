#include "platform/CutLabel.h"
#include "platform/FittedText.h"
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <vector>

namespace {

struct Line {
    int start = 0;
    QString text;
    qreal width = 0;
};

QString withoutTrailingBlanks(QString text) {
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// The text broken into the lines that a label of the room's width shows, the way Qt's wrapping
// label breaks it, or, when the wrap mode allows, also within words.
std::vector<Line> linesOf(const QString& text, const QFont& font, int width,
                          QTextOption::WrapMode wrap) {
    QString laidOut = text;
    laidOut.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(laidOut, font);
    QTextOption option;
    option.setWrapMode(wrap);
    layout.setTextOption(option);
    std::vector<Line> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.push_back({line.textStart(),
                         withoutTrailingBlanks(text.mid(line.textStart(), line.textLength())),
                         line.naturalTextWidth()});
    }
    layout.endLayout();
    return lines;
}

// How many lines fit whole into the height, one line spacing apart from the top.
int linesThatFit(const QFontMetrics& metrics, int height) {
    if (height < metrics.height())
        return 0;
    return 1 + (height - metrics.height()) / metrics.lineSpacing();
}

} // namespace

void CutLabel::paintEvent(QPaintEvent* event) {
    const QRect room = contentsRect();
    const QFontMetrics metrics = fontMetrics();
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
    const bool fits = static_cast<int>(lines.size()) <= linesThatFit(metrics, room.height()) &&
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
    const QFontMetrics metrics = fontMetrics();
    const std::vector<Line> lines =
        linesOf(text(), font(), room.width(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    const int shown =
        std::min(static_cast<int>(lines.size()), linesThatFit(metrics, room.height()));
    QPainter painter(this);
    drawFrame(&painter);
    const Qt::Alignment across = alignment() & Qt::AlignHorizontal_Mask;
    for (int i = 0; i < shown; ++i) {
        QString line = lines[i].text;
        if (i == shown - 1 && shown < static_cast<int>(lines.size())) {
            // The last line that fits takes the rest of the text, to end with "…".
            const QString rest = text().mid(lines[i].start).replace(u'\n', u' ');
            line = metrics.elidedText(rest, Qt::ElideRight, room.width());
        }
        // Down to the label's bottom: a rectangle a line high would clip accents and tails
        // that reach past the line's ascent and descent.
        const int top = room.top() + i * metrics.lineSpacing();
        const QRect at(room.left(), top, room.width(), room.bottom() + 1 - top);
        style()->drawItemText(&painter, at, across | Qt::AlignTop, palette(), isEnabled(), line,
                              foregroundRole());
    }
}
