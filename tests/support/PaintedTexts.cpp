#include "platform/ControlImpl.h"
#include "support/GuiDriver.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <cmath>

namespace {

// The pixels that the text's letters touch, drawn with the left end of their baseline at `at`:
// what a clip there would cut of them, whatever room their advance and line take.
QRect inkOf(const QTextItem& item, QPointF at) {
    const QFontMetricsF metrics(item.font());
    const int margin = static_cast<int>(std::ceil(metrics.height()));
    const QPoint start(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
    QImage image(static_cast<int>(std::ceil(item.width())) + 2 * margin + 1,
                 static_cast<int>(std::ceil(metrics.height())) + 2 * margin, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QPoint baseline(margin, margin + static_cast<int>(std::ceil(metrics.ascent())));
    {
        QPainter p(&image);
        p.setFont(item.font());
        p.drawText(QPointF(baseline) + (at - QPointF(start)), item.text());
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0)
                ink |= QRect(x, y, 1, 1);
    }
    return ink.translated(start - baseline);
}

// Takes down every text drawn on it, with whether every pixel of its letters lay inside the
// device and inside the painter's clip; everything else drawn is dropped.
class TextRecorder : public QPaintEngine {
  public:
    TextRecorder(QSize size, std::vector<Gui::PaintedText>& texts)
        : QPaintEngine(QPaintEngine::AllFeatures), size_(size), texts_(texts) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    // Qt's polygon calls for whole and for fractional points fall back on each other: one of
    // them has to be taken here.
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const QTransform& t = painter()->transform();
        QRectF room(QPointF(0, 0), size_);
        if (painter()->hasClipping())
            room &= t.mapRect(painter()->clipBoundingRect());
        const QPointF baseline = t.map(at);
        const QRect ink = inkOf(item, baseline);
        const QRect pixels(QPoint(static_cast<int>(std::floor(room.left())),
                                  static_cast<int>(std::floor(room.top()))),
                           QPoint(static_cast<int>(std::ceil(room.right())) - 1,
                                  static_cast<int>(std::ceil(room.bottom())) - 1));
        texts_.push_back(
            {item.text().toStdString(), ink.isEmpty() || pixels.contains(ink), baseline.y()});
    }

  private:
    QSize size_;
    std::vector<Gui::PaintedText>& texts_;
};

class TextRecordingDevice : public QPaintDevice {
  public:
    TextRecordingDevice(QSize size, std::vector<Gui::PaintedText>& texts)
        : size_(size), engine_(size, texts) {}
    ~TextRecordingDevice() override = default;
    QPaintEngine* paintEngine() const override { return &engine_; }

  protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 72;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        default:
            return QPaintDevice::metric(m);
        }
    }

  private:
    QSize size_;
    mutable TextRecorder engine_;
};

std::vector<Gui::PaintedText> textsOf(QWidget* w) {
    std::vector<Gui::PaintedText> texts;
    TextRecordingDevice device(w->size(), texts);
    w->render(&device);
    return texts;
}

} // namespace

namespace Gui {

std::vector<PaintedText> paintedTexts(Control& c) {
    return textsOf(c.impl().widget);
}

std::vector<PaintedText> paintedTexts(QWidget* widget) {
    return textsOf(widget);
}

std::vector<PaintedText> paintedRows(Control& popupMenu) {
    return textsOf(widgetOf<QComboBox>(popupMenu)->view()->viewport());
}

} // namespace Gui
