#include "platform/FittedText.h"
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QString Ellipsis(u'\u2026');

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

// Where a caption may be cut: between its letters, never between a mnemonic's "&" and the
// letter it marks. The last place is the caption's end.
std::vector<qsizetype> cutPlaces(const QString& caption, bool mnemonics) {
    std::vector<qsizetype> places{0};
    for (qsizetype i = 0; i < caption.size();) {
        i += mnemonics && caption[i] == u'&' && i + 1 < caption.size() ? 2 : 1;
        places.push_back(i);
    }
    return places;
}

// The columns that the letters' pixels take, drawn from x on. They are drawn to be sure: the
// painter places each glyph on the pixel grid in its own way, and a letter's pixels may stop
// short of its advance or reach past it.
InkColumns inkOf(const QFont& font, const QString& letters, qreal x) {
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
    const InkColumns ink = inkColumns(image);
    return ink.first < ink.end ? InkColumns{ink.first - margin + start, ink.end - margin + start}
                               : ink;
}

// Whether every pixel of the letters shows in the room, where the alignment places them. Qt
// clips a text at the room's edges only where its advance is wider than the room, unless told
// not to clip; a text placed inside the room that is not clipped keeps what its first letter
// reaches left of its place, as Qt always draws it.
bool fitsIn(const QFont& font, const QString& letters, int room, Qt::Alignment alignment,
            int flags) {
    const qreal advance = QFontMetricsF(font).horizontalAdvance(letters);
    const qreal over = advance - room;
    const qreal start = alignment & Qt::AlignRight     ? -over
                        : alignment & Qt::AlignHCenter ? -over / 2
                                                       : 0;
    const bool clipped = over > 0 && !(flags & Qt::TextDontClip);
    const InkColumns ink = inkOf(font, letters, start);
    return ink.end <= room && (ink.first >= 0 || (start >= 0 && !clipped));
}

} // namespace

InkColumns inkColumns(const QImage& image) {
    InkColumns ink{image.width(), 0};
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int column = 0; column < image.width(); ++column)
            if (qAlpha(line[column]) != 0) {
                ink.first = std::min(ink.first, column);
                ink.end = std::max(ink.end, column + 1);
            }
    }
    return ink.first < ink.end ? ink : InkColumns{};
}

QString fittedText(const QFont& font, const QString& text, int room, Qt::Alignment alignment,
                   int flags) {
    const QString cut = QFontMetrics(font).elidedText(text, Qt::ElideRight, room, flags);
    if (cut == text)
        return text;
    const bool mnemonics = flags & Qt::TextShowMnemonic;
    const auto fits = [&](const QString& caption) {
        return fitsIn(font, mnemonics ? shownLetters(caption) : caption, room, alignment, flags);
    };
    if (fits(text))
        return text;
    // Qt keeps the letters whose advances leave room for the advance of "…", but the dots end
    // short of that advance, so a letter more often fits: from Qt's cut on, a letter more while
    // it fits, or a letter less until one fits.
    const std::vector<qsizetype> places = cutPlaces(text, mnemonics);
    const auto shortened = [&](size_t place) { return text.left(places[place]) + Ellipsis; };
    const qsizetype kept = cut.endsWith(Ellipsis) ? cut.size() - 1 : 0;
    size_t place = 0;
    while (place + 1 < places.size() && places[place + 1] <= kept)
        ++place;
    bool fitting = fits(shortened(place));
    if (fitting) {
        while (place + 2 < places.size() && fits(shortened(place + 1)))
            ++place;
    } else {
        while (place > 0 && !fitting)
            fitting = fits(shortened(--place));
    }
    return fitting ? shortened(place) : cut;
}
