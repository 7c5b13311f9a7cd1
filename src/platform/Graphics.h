#pragma once
#include "platform/Color.h"
#include <cstdint>
#include <string>

class Picture;

// The drawing context of a picture. Coordinates are pixels from the top left corner;
// text is drawn with its baseline at y.
class Graphics {
  public:
    explicit Graphics(Picture& target) : target_(target) {}

    int32_t width() const;
    int32_t height() const;

    Color foreColor() const { return state_.foreColor; }
    void setForeColor(Color c) { state_.foreColor = c; }
    int32_t penWidth() const { return state_.penWidth; }
    void setPenWidth(int32_t w) { state_.penWidth = w; }
    int32_t penHeight() const { return state_.penHeight; }
    void setPenHeight(int32_t h) { state_.penHeight = h; }
    bool bold() const { return state_.bold; }
    void setBold(bool on) { state_.bold = on; }
    int32_t textSize() const { return state_.textSize; }
    void setTextSize(int32_t pt) { state_.textSize = pt; }
    const std::string& textFont() const { return state_.textFont; }
    void setTextFont(const std::string& family) { state_.textFont = family; }

    void drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void drawRect(int32_t x, int32_t y, int32_t w, int32_t h);
    void fillRect(int32_t x, int32_t y, int32_t w, int32_t h);
    void clearRect(int32_t x, int32_t y, int32_t w, int32_t h); // to white
    void drawRoundRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t ovalW, int32_t ovalH);
    void fillRoundRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t ovalW, int32_t ovalH);
    void drawOval(int32_t x, int32_t y, int32_t w, int32_t h);
    void fillOval(int32_t x, int32_t y, int32_t w, int32_t h);

    void drawString(const std::string& text, int32_t x, int32_t y);
    // The text on one line from x, as far as the room from x on: a text whose letters reach past
    // it ends with its last whole letters and "…" instead of being cut through a letter.
    void drawString(const std::string& text, int32_t x, int32_t y, int32_t room);
    // The text on one line from x, kept inside the picture: a text whose letters would reach past
    // its right edge is drawn as far left as they need, but not left of its left edge; only a
    // text wider than the whole picture is drawn from there and ends with "…".
    void drawStringInside(const std::string& text, int32_t x, int32_t y);
    int32_t stringWidth(const std::string& text) const;
    int32_t textHeight() const;
    int32_t textAscent() const;

    // Draws the picture at x, y; a width or height below 0 takes the picture's own size,
    // and the source rectangle (sw or sh below 0: the whole picture) is scaled to fit.
    void drawPicture(const Picture& pic, int32_t x, int32_t y, int32_t w = -1, int32_t h = -1,
                     int32_t sx = 0, int32_t sy = 0, int32_t sw = -1, int32_t sh = -1);

    Color pixel(int32_t x, int32_t y) const;
    void setPixel(int32_t x, int32_t y, Color c);

    Picture& target() { return target_; }
    // Back to the state of a new picture's context: black, pen 1 by 1, plain text of the
    // system's font and size.
    void reset();

  private:
    // Pen sizes below 1 draw as 1.
    int32_t penW() const;
    int32_t penH() const;

    Picture& target_;
    // What a drawing call takes from the context; reset() gives a new context's.
    struct State {
        Color foreColor = 0;
        int32_t penWidth = 1;
        int32_t penHeight = 1;
        bool bold = false;
        int32_t textSize = 0; // 0: the system's size
        std::string textFont;
    };
    State state_;
};
