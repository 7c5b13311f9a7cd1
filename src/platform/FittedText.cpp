#include "platform/FittedText.h"
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace {

// The letters a caption shows: "&" marks the next letter as its mnemonic, "&&" shows one "&".
QString shownLetters(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

// Whether every pixel of the letters, drawn from x on, lies in the columns from 0 up to room.
// They are drawn to be sure: the painter places each glyph on the pixel grid in its own way, and
// a letter's pixels may stop short of its advance or reach past it.
bool inkWithin(const QFont& font, const QString& letters, qreal x, int room) {
    const QFontMetricsF metrics(font);
    const int margin = static_cast<int>(std::ceil(metrics.height()));
    const int start = static_cast<int>(std::floor(x));
    QImage image(static_cast<int>(std::ceil(metrics.horizontalAdvance(letters))) + 2 * margin + 1,
                 static_cast<int>(std::ceil(metrics.height())) + 2 * margin, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.drawText(QPointF(margin + x - start, margin + metrics.ascent()), letters);
    }
    const int first = margin - start;
    const int end = first + room;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int column = 0; column < image.width(); ++column)
            if (qAlpha(line[column]) != 0 && (column < first || column >= end))
                return false;
    }
    return true;
}

} // namespace

QString fittedText(const QFont& font, const QString& text, int room, Qt::Alignment alignment,
                   int flags) {
    const QString cut = QFontMetrics(font).elidedText(text, Qt::ElideRight, room, flags);
    if (cut == text)
        return text;
    const QString letters = flags & Qt::TextShowMnemonic ? shownLetters(text) : text;
    const qreal over = QFontMetricsF(font).horizontalAdvance(letters) - room;
    const qreal start = alignment & Qt::AlignRight     ? -over
                        : alignment & Qt::AlignHCenter ? -over / 2
                                                       : 0;
    return inkWithin(font, letters, start, room) ? text : cut;
}
