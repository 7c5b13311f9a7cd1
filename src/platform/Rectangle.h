/*
 * Holds the look of a Rectangle control: fill colour, border colour and width, and corner oval
 * size; the widget that paints it reads these fields directly as a friend.
 */
#pragma once
#include "platform/Control.h"

// A filled rectangle with an optional border; a corner size above 0 rounds its corners.
class Rectangle : public Control {
  public:
    explicit Rectangle(Window& window, int32_t index = -1);
    Color fillColor() const { return fillColor_; }
    void setFillColor(Color c);
    Color borderColor() const { return borderColor_; }
    void setBorderColor(Color c);
    int32_t borderWidth() const { return borderWidth_; }
    void setBorderWidth(int32_t w);
    int32_t cornerWidth() const { return cornerWidth_; }
    int32_t cornerHeight() const { return cornerHeight_; }
    // Negative sizes become 0, which gives square corners.
    void setCornerSize(int32_t w, int32_t h);

  private:
    friend class RectangleWidget;
    Color fillColor_ = rgb(255, 255, 255);
    Color borderColor_ = rgb(0, 0, 0);
    // A new rectangle is white with a black border 1 pixel wide and square corners.
    int32_t borderWidth_ = 1;
    int32_t cornerWidth_ = 0;
    int32_t cornerHeight_ = 0;
};
