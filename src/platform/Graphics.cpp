/*
 * Draws into a Picture, target_, using the pen size, colors and text settings held in state_ until
 * reset(). Lines, frames, fills and rounded shapes write opaque pixels straight into the picture
 * through PixelRaster, with no antialiasing. Text is shaped into glyph runs and painted with a
 * QPainter made for that one call, and a text too wide for its room is first shortened by
 * fittedText. Pictures of unchanged size are copied pixel for pixel; scaled ones go through a
 * QPainter.
 */
#include "platform/Graphics.h"
#include "platform/ControlImpl.h"
#include "platform/FittedText.h"
#include "platform/PictureImpl.h"
#include "platform/PixelRaster.h"
#include "platform/ShapedText.h"
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

// A painter for text and scaled pictures, one per drawing call: the picture's pixels stay
// directly writable in between. Shapes go straight into the pixels (PixelRaster).
struct Painter {
    // The painter holds the picture's image only while this object lives, so it must go out of
    // scope before pixels are written directly again.
    explicit Painter(Picture& pic, Color c) : p(&pic.impl().image) { p.setPen(qcolor(c)); }
    QPainter p;
};

void drawShaped(Picture& target, Color c, const ShapedText& shaped, int32_t x, int32_t y) {
    Painter g(target, c);
    for (const QGlyphRun& run : shaped.runs)
        g.p.drawGlyphRun(QPointF(x, y - shaped.ascent), run);
}

} // namespace

int32_t Graphics::width() const {
    return target_.width();
}
int32_t Graphics::height() const {
    return target_.height();
}

void Graphics::reset() {
    // Pen, colors and font all return to their defaults together.
    state_ = State{};
}

int32_t Graphics::penW() const {
    // A pen of width 0 or less still draws one pixel wide.
    return std::max(1, state_.penWidth);
}
int32_t Graphics::penH() const {
    return std::max(1, state_.penHeight);
}

// The pen is a penWidth x penHeight block whose top left corner follows the line from one end
// point to the other, both included.
void Graphics::drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    PixelRaster(target_).line(x1, y1, x2, y2, penW(), penH(), opaquePixel(state_.foreColor));
}

// A frame is the band just inside its rectangle, penWidth wide at the sides and penHeight at
// top and bottom; where the bands meet the rectangle is filled whole.
void Graphics::drawRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    // A rectangle of zero or negative width or height draws nothing; the same holds for every
    // shape below.
    if (w > 0 && h > 0)
        PixelRaster(target_).frame(x, y, w, h, penW(), penH(), opaquePixel(state_.foreColor));
}

void Graphics::fillRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (w > 0 && h > 0)
        PixelRaster(target_).fill(x, y, w, h, opaquePixel(state_.foreColor));
}

void Graphics::clearRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (w > 0 && h > 0)
        PixelRaster(target_).fill(x, y, w, h, opaquePixel(rgb(255, 255, 255)));
}

void Graphics::drawRoundRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t ow, int32_t oh) {
    if (w > 0 && h > 0)
        PixelRaster(target_).frameRounded(x, y, w, h, ow, oh, penW(), penH(),
                                          opaquePixel(state_.foreColor));
}

void Graphics::fillRoundRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t ow, int32_t oh) {
    if (w > 0 && h > 0)
        PixelRaster(target_).fillRounded(x, y, w, h, ow, oh, opaquePixel(state_.foreColor));
}

void Graphics::drawOval(int32_t x, int32_t y, int32_t w, int32_t h) {
    // An oval is a rounded rectangle whose corner ovals span the whole width and height.
    drawRoundRect(x, y, w, h, w, h);
}

void Graphics::fillOval(int32_t x, int32_t y, int32_t w, int32_t h) {
    fillRoundRect(x, y, w, h, w, h);
}

void Graphics::drawString(const std::string& text, int32_t x, int32_t y) {
    drawShaped(target_, state_.foreColor,
               shapedText(state_.textFont, state_.textSize, state_.bold, latin1(text)), x, y);
}

void Graphics::drawString(const std::string& text, int32_t x, int32_t y, int32_t room) {
    const QString whole = latin1(text);
    const ShapedText& shaped = shapedText(state_.textFont, state_.textSize, state_.bold, whole);
    // Lists draw their texts on every update, nearly all of them short enough for their room.
    if (shaped.advance <= room) {
        drawShaped(target_, state_.foreColor, shaped, x, y);
        return;
    }
    // The shaping above is only a quick check; fitting measures with the matching font,
    // left-aligned and unclipped, so a text of advance 62 in a room of 50 comes back cut at a
    // whole letter with "…".
    const QString shown = fittedText(contextFont(state_.textFont, state_.textSize, state_.bold),
                                     whole, room, Qt::AlignLeft, Qt::TextDontClip);
    drawShaped(target_, state_.foreColor,
               shapedText(state_.textFont, state_.textSize, state_.bold, shown), x, y);
}

void Graphics::drawStringInside(const std::string& text, int32_t x, int32_t y) {
    ShapedText& shaped = shapedText(state_.textFont, state_.textSize, state_.bold, latin1(text));
    // Placement goes by where the drawn ink ends, not by the advance: with a width of 100, ink
    // ending at 30 and x of 80, the text is drawn at 70 so its last pixel stays inside.
    const int32_t end = inkEnd(shaped);
    if (end > width())
        drawString(text, 0, y, width());
    else
        drawShaped(target_, state_.foreColor, shaped, std::min(x, width() - end), y);
}

int32_t Graphics::stringWidth(const std::string& text) const {
    QFontMetrics m(contextFont(state_.textFont, state_.textSize, state_.bold));
    // The width is the advance, which may differ from where the letters' pixels end.
    return m.horizontalAdvance(
        QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

int32_t Graphics::textHeight() const {
    return QFontMetrics(contextFont(state_.textFont, state_.textSize, state_.bold)).height();
}

int32_t Graphics::textAscent() const {
    return QFontMetrics(contextFont(state_.textFont, state_.textSize, state_.bold)).ascent();
}

void Graphics::drawPicture(const Picture& pic, int32_t x, int32_t y, int32_t w, int32_t h,
                           int32_t sx, int32_t sy, int32_t sw, int32_t sh) {
    // A negative source size takes the picture's size, and a negative destination size then takes
    // the source size, so passing neither leads to the unscaled copy.
    if (sw < 0)
        sw = pic.width();
    if (sh < 0)
        sh = pic.height();
    if (w < 0)
        w = sw;
    if (h < 0)
        h = sh;
    // Any zero size draws nothing.
    if (w == 0 || h == 0 || sw == 0 || sh == 0)
        return;
    if (w == sw && h == sh) {
        PixelRaster(target_).copy(pic, x, y, sx, sy, w, h, pic.transparent() == 1);
        return;
    }
    Painter g(target_, state_.foreColor);
    // A scaled picture is resampled by Qt into the destination rectangle.
    g.p.drawImage(QRect(x, y, w, h), drawableImage(pic), QRect(sx, sy, sw, sh));
}

Color Graphics::pixel(int32_t x, int32_t y) const {
    return target_.pixel(x, y);
}

void Graphics::setPixel(int32_t x, int32_t y, Color c) {
    target_.setPixel(x, y, c);
}
