#include "platform/ControlImpl.h"
#include "support/GuiDriver.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <cmath>

namespace {

// Takes down every text drawn on it, with whether it lay whole inside the device and inside the
// painter's clip; everything else drawn is dropped.
class TextRecorder : public QPaintEngine {
  public:
    TextRecorder(int width, std::vector<Gui::PaintedText>& texts)
        : QPaintEngine(QPaintEngine::AllFeatures), width_(width), texts_(texts) {}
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
        const qreal left = t.map(at).x();
        const qreal right = t.map(at + QPointF(item.width(), 0)).x();
        qreal roomLeft = 0, roomRight = width_;
        if (painter()->hasClipping()) {
            const QRectF clip = t.mapRect(painter()->clipBoundingRect());
            roomLeft = std::max(roomLeft, clip.left());
            roomRight = std::min(roomRight, clip.right());
        }
        // Glyph positions are whole pixels apart; a fraction over is rounding, not a cut.
        const bool whole =
            std::floor(left) >= std::floor(roomLeft) && std::ceil(right) <= std::ceil(roomRight);
        texts_.push_back({item.text().toStdString(), whole});
    }

  private:
    int width_;
    std::vector<Gui::PaintedText>& texts_;
};

class TextRecordingDevice : public QPaintDevice {
  public:
    TextRecordingDevice(QSize size, std::vector<Gui::PaintedText>& texts)
        : size_(size), engine_(size.width(), texts) {}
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

std::vector<PaintedText> paintedRows(Control& popupMenu) {
    return textsOf(widgetOf<QComboBox>(popupMenu)->view()->viewport());
}

} // namespace Gui
