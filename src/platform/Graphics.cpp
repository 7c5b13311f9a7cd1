#include "platform/Graphics.h"
#include "platform/PictureImpl.h"
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace {

QColor qcolor(Color c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

QFont fontOf(const std::string& family, int32_t size, bool bold) {
    QFont f;
    if (!family.empty())
        f.setFamily(QString::fromLatin1(family.c_str()));
    // Sizes are pixels, as for the controls' fonts: a text drawn here at a list's or label's
    // size is the size of that control's own text.
    f.setPixelSize(size > 0 ? size : 12);
    f.setBold(bold);
    return f;
}

// One painter per drawing call: the picture's pixels stay directly writable in between.
struct Painter {
    explicit Painter(Picture& pic, Color c, int32_t penW) : p(&pic.impl().image) {
        QPen pen(qcolor(c));
        pen.setWidth(std::max(1, penW));
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
    }
    void filled(Color c) {
        p.setPen(Qt::NoPen);
        p.setBrush(qcolor(c));
    }
    QPainter p;
};

} // namespace

int32_t Graphics::width() const {
    return target_.width();
}
int32_t Graphics::height() const {
    return target_.height();
}

void Graphics::drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    Painter g(target_, foreColor_, penWidth_);
    g.p.drawLine(x1, y1, x2, y2);
}

void Graphics::drawRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (w <= 0 || h <= 0)
        return;
    Painter g(target_, foreColor_, penWidth_);
    int32_t pw = std::max(1, penWidth_);
    // Frames lie inside the rectangle, as in the drawing model the layouts assume.
    g.p.drawRect(QRectF(x + pw / 2.0, y + pw / 2.0, w - pw, h - pw));
}

void Graphics::fillRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (w <= 0 || h <= 0)
        return;
    Painter g(target_, foreColor_, penWidth_);
    g.p.fillRect(x, y, w, h, qcolor(foreColor_));
}

void Graphics::clearRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (w <= 0 || h <= 0)
        return;
    Painter g(target_, foreColor_, penWidth_);
    g.p.fillRect(x, y, w, h, Qt::white);
}

void Graphics::drawRoundRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t ow, int32_t oh) {
    if (w <= 0 || h <= 0)
        return;
    Painter g(target_, foreColor_, penWidth_);
    g.p.setRenderHint(QPainter::Antialiasing);
    g.p.drawRoundedRect(QRectF(x + 0.5, y + 0.5, w - 1, h - 1), ow / 2.0, oh / 2.0);
}

void Graphics::fillRoundRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t ow, int32_t oh) {
    if (w <= 0 || h <= 0)
        return;
    Painter g(target_, foreColor_, penWidth_);
    g.p.setRenderHint(QPainter::Antialiasing);
    g.filled(foreColor_);
    g.p.drawRoundedRect(QRectF(x, y, w, h), ow / 2.0, oh / 2.0);
}

void Graphics::drawOval(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (w <= 0 || h <= 0)
        return;
    Painter g(target_, foreColor_, penWidth_);
    g.p.setRenderHint(QPainter::Antialiasing);
    g.p.drawEllipse(QRectF(x + 0.5, y + 0.5, w - 1, h - 1));
}

void Graphics::fillOval(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (w <= 0 || h <= 0)
        return;
    Painter g(target_, foreColor_, penWidth_);
    g.p.setRenderHint(QPainter::Antialiasing);
    g.filled(foreColor_);
    g.p.drawEllipse(QRectF(x, y, w, h));
}

void Graphics::drawString(const std::string& text, int32_t x, int32_t y) {
    Painter g(target_, foreColor_, penWidth_);
    g.p.setFont(fontOf(textFont_, textSize_, bold_));
    g.p.drawText(x, y, QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

int32_t Graphics::stringWidth(const std::string& text) const {
    QFontMetrics m(fontOf(textFont_, textSize_, bold_));
    return m.horizontalAdvance(
        QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

int32_t Graphics::textHeight() const {
    return QFontMetrics(fontOf(textFont_, textSize_, bold_)).height();
}

int32_t Graphics::textAscent() const {
    return QFontMetrics(fontOf(textFont_, textSize_, bold_)).ascent();
}

void Graphics::drawPicture(const Picture& pic, int32_t x, int32_t y, int32_t w, int32_t h,
                           int32_t sx, int32_t sy, int32_t sw, int32_t sh) {
    if (sw < 0)
        sw = pic.width();
    if (sh < 0)
        sh = pic.height();
    if (w < 0)
        w = sw;
    if (h < 0)
        h = sh;
    if (w == 0 || h == 0 || sw == 0 || sh == 0)
        return;
    Painter g(target_, foreColor_, penWidth_);
    g.p.drawImage(QRect(x, y, w, h), drawableImage(pic), QRect(sx, sy, sw, sh));
}

Color Graphics::pixel(int32_t x, int32_t y) const {
    return target_.pixel(x, y);
}

void Graphics::setPixel(int32_t x, int32_t y, Color c) {
    target_.setPixel(x, y, c);
}
