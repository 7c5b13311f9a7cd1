/*
 * Paints the Rectangle control from its fields with a QPainter; each setter stores its value,
 * clamped where it must not be negative, and asks the widget to paint again.
 */
#include "platform/Rectangle.h"
#include "platform/ControlImpl.h"
#include <QPainter>

class RectangleWidget : public QWidget {
  public:
    explicit RectangleWidget(Rectangle& r) : rect(r) {}
    Rectangle& rect;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Smoothing only for rounded corners; square edges stay on whole pixels.
        p.setRenderHint(QPainter::Antialiasing, rect.cornerWidth_ > 0);
        int bw = rect.borderWidth_;
        if (bw > 0)
            p.setPen(QPen(qcolor(rect.borderColor_), bw));
        else
            p.setPen(Qt::NoPen);
        p.setBrush(qcolor(rect.fillColor_));
        // Qt draws the pen centred on the outline, so the shape is moved in by half the pen.
        // Example: a 100-pixel-wide widget with bw = 4 gets a 96-wide shape at 2, and its stroke
        // covers 0 .. 100.
        QRectF area(bw / 2.0, bw / 2.0, width() - bw, height() - bw);
        if (rect.cornerWidth_ > 0)
            p.drawRoundedRect(area, rect.cornerWidth_ / 2.0, rect.cornerHeight_ / 2.0);
        else
            p.drawRect(area);
    }
};

Rectangle::Rectangle(Window& window, int32_t index) : Control(window, index) {
    impl().widget = new RectangleWidget(*this);
    attach();
}

void Rectangle::setFillColor(Color c) {
    fillColor_ = c;
    impl().widget->update();
}

void Rectangle::setBorderColor(Color c) {
    borderColor_ = c;
    impl().widget->update();
}

void Rectangle::setBorderWidth(int32_t w) {
    borderWidth_ = std::max(0, w);
    impl().widget->update();
}

void Rectangle::setCornerSize(int32_t w, int32_t h) {
    cornerWidth_ = std::max(0, w);
    cornerHeight_ = std::max(0, h);
    impl().widget->update();
}
