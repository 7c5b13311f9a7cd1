#include "platform/KeptStyle.h"
#include "platform/FittedText.h"
#include <QApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPointer>
#include <QStyleOption>
#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// A few lists on screen, each with two scroll bars and a few heading sections.
constexpr size_t MaxKept = 24;
// The painter hands a copy of more rows than about 96 at once to other threads when the area it
// copies to is not a plain rectangle; a kept picture is copied in bands that it does at once.
constexpr int BandRows = 32;

qint64 bits(qreal value) {
    return std::bit_cast<qint64>(static_cast<double>(value));
}

void addOption(std::vector<qint64>& key, const QStyleOption& o, const QWidget* widget) {
    key.insert(key.end(), {o.type, o.version, static_cast<qint64>(o.state.toInt()), o.direction,
                           o.rect.x(), o.rect.y(), o.rect.width(), o.rect.height(),
                           static_cast<qint64>(o.palette.cacheKey()), o.palette.currentColorGroup(),
                           static_cast<qint64>(reinterpret_cast<quintptr>(widget))});
}

// The rectangle widened by `reach` on the side or sides where a text of that alignment runs
// over, so that a text that fits keeps its place.
QRect intoTheMargin(const QRect& rect, Qt::Alignment alignment, int reach) {
    if (reach <= 0)
        return rect;
    if (alignment & Qt::AlignHCenter)
        return rect.adjusted(-reach, 0, reach, 0);
    if (alignment & Qt::AlignRight)
        return rect.adjusted(-reach, 0, 0, 0);
    return rect.adjusted(0, 0, reach, 0);
}

void addText(std::vector<qint64>& key, const QString& text) {
    key.push_back(text.size());
    for (QChar c : text)
        key.push_back(c.unicode());
}

// Only a painter that is moved by whole pixels draws a picture exactly as the style would.
bool keepable(const QPainter& p) {
    const QTransform& t = p.transform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::round(t.dx()) &&
           t.dy() == std::round(t.dy()) && p.opacity() == 1.0 &&
           p.compositionMode() == QPainter::CompositionMode_SourceOver;
}

// Where every pixel is opaque, the picture covers whatever lay below as the style's own
// drawing does.
bool opaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(line, line + image.width(), [](QRgb c) { return qAlpha(c) == 255; }))
            return false;
    }
    return true;
}

void drawInBands(QPainter& painter, const QPoint& at, const QImage& picture) {
    const qreal ratio = picture.devicePixelRatio();
    const int band = std::max(1, static_cast<int>(BandRows / ratio));
    const QSize size = picture.deviceIndependentSize().toSize();
    for (int y = 0; y < size.height(); y += band) {
        const int rows = std::min(band, size.height() - y);
        painter.drawImage(QRectF(at.x(), at.y() + y, size.width(), rows), picture,
                          QRectF(0, y * ratio, picture.width(), rows * ratio));
    }
}

} // namespace

KeptStyle::KeptStyle() : QProxyStyle(QApplication::style()->name()) {}

KeptStyle* KeptStyle::instance() {
    static QPointer<KeptStyle> style;
    if (!style) {
        style = new KeptStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

void KeptStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // A scroll bar that fades in and out is drawn anew every time.
    if (control != CC_ScrollBar || !bar || styleHint(SH_ScrollBar_Transient, option, widget)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    std::vector<qint64> key{control};
    addOption(key, *bar, widget);
    key.insert(key.end(), {static_cast<qint64>(bar->subControls.toInt()),
                           static_cast<qint64>(bar->activeSubControls.toInt()), bar->orientation,
                           bar->minimum, bar->maximum, bar->tickPosition, bar->tickInterval,
                           bar->upsideDown, bar->sliderPosition, bar->sliderValue, bar->singleStep,
                           bar->pageStep, bits(bar->notchTarget), bar->dialWrapping,
                           static_cast<qint64>(bar->keyboardModifiers.toInt())});
    drawKept(std::move(key), bar->rect, painter,
             [&](QPainter* p) { QProxyStyle::drawComplexControl(control, option, p, widget); });
}

void KeptStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (element == CE_HeaderLabel && header) {
        // A heading too wide for its column ends with "…", as the cells below it do, rather than
        // being cut through a letter at the column's edge.
        QStyleOptionHeader cut = *header;
        QFont font = painter->font();
        // The style draws the heading of the column the list is sorted by in bold.
        if (cut.state & State_On)
            font.setBold(true);
        const Qt::Alignment alignment = visualAlignment(cut.direction, cut.textAlignment);
        // The label stands a margin inside its column. Letters that run into that margin but
        // end before the line at the column's edge are still inside the column: the heading
        // is drawn whole there, where Qt would clip it at the label's edge.
        const int reach =
            cut.sortIndicator == QStyleOptionHeader::None && cut.orientation == Qt::Horizontal
                ? pixelMetric(PM_HeaderMargin, header, widget) - 1
                : 0;
        cut.text = fittedText(font, cut.text, intoTheMargin(cut.rect, alignment, reach).width(),
                              alignment);
        // Qt clips a text wider than its rectangle at the rectangle's every edge, so a font
        // whose tails reach below its descent would lose them too: the rectangle holds the text
        // that is shown, which stays in its place.
        const qreal shown = QFontMetricsF(font).boundingRect(QRectF(), 0, cut.text).width();
        const int over = static_cast<int>(std::ceil(shown)) - cut.rect.width();
        cut.rect = intoTheMargin(cut.rect, alignment, std::max(reach, over));
        QProxyStyle::drawControl(element, &cut, painter, widget);
        return;
    }
    if (element != CE_HeaderSection || !header) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    std::vector<qint64> key{element};
    addOption(key, *header, widget);
    key.insert(key.end(), {header->section, static_cast<qint64>(header->textAlignment.toInt()),
                           static_cast<qint64>(header->iconAlignment.toInt()),
                           header->icon.cacheKey(), header->position, header->selectedPosition,
                           header->sortIndicator, header->orientation});
    if (const auto* v2 = qstyleoption_cast<const QStyleOptionHeaderV2*>(option))
        key.insert(key.end(), {v2->textElideMode, v2->isSectionDragTarget});
    addText(key, header->text);
    drawKept(std::move(key), header->rect, painter,
             [&](QPainter* p) { QProxyStyle::drawControl(element, option, p, widget); });
}

void KeptStyle::drawKept(std::vector<qint64> key, const QRect& rect, QPainter* painter,
                         const std::function<void(QPainter*)>& draw) const {
    if (rect.isEmpty() || !keepable(*painter)) {
        draw(painter);
        return;
    }
    // The style draws with whatever the painter was left with as much as with the option.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const QPointF origin = painter->brushOrigin() - QPointF(rect.topLeft());
    key.insert(key.end(),
               {bits(ratio), bits(origin.x()), bits(origin.y()),
                static_cast<qint64>(painter->renderHints().toInt()), painter->backgroundMode(),
                static_cast<qint64>(painter->background().color().rgba64()),
                painter->background().style(), painter->layoutDirection()});
    auto same = [&](const Kept& k) {
        return k.key == key && k.pen == painter->pen() && k.brush == painter->brush() &&
               k.font == painter->font();
    };
    auto found = std::find_if(kept_.begin(), kept_.end(), same);
    if (found != kept_.end()) {
        std::rotate(kept_.begin(), found, found + 1);
        drawInBands(*painter, rect.topLeft(), kept_.front().picture);
        return;
    }

    QImage picture((QSizeF(rect.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.translate(-rect.topLeft());
        p.setPen(painter->pen());
        p.setBrush(painter->brush());
        p.setFont(painter->font());
        p.setBrushOrigin(painter->brushOrigin());
        p.setRenderHints(painter->renderHints());
        p.setBackground(painter->background());
        p.setBackgroundMode(painter->backgroundMode());
        p.setLayoutDirection(painter->layoutDirection());
        draw(&p);
    }
    // Translucent pixels would come out differently over what lies below: such a drawing is
    // not kept.
    if (!opaque(picture)) {
        draw(painter);
        return;
    }
    if (kept_.size() >= MaxKept)
        kept_.pop_back();
    kept_.insert(kept_.begin(), Kept{std::move(key), painter->pen(), painter->brush(),
                                     painter->font(), std::move(picture)});
    drawInBands(*painter, rect.topLeft(), kept_.front().picture);
}
