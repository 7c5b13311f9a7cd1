#pragma once
#include "platform/Control.h"
#include "platform/Picture.h"

class Graphics;

// A drawing area: its backdrop picture (drawn at its own size from the top left corner), and
// over it a retained picture that code may draw into at any time. With a Paint handler the
// retained picture is cleared and handed to Paint whenever the canvas is drawn.
class Canvas : public Control {
  public:
    explicit Canvas(Window& window, int32_t index = -1);
    ~Canvas() override;
    const PicturePtr& backdrop() const { return backdrop_; }
    void setBackdrop(const PicturePtr& picture);
    // The drawing context of the retained picture; what is drawn shows at the next repaint.
    Graphics& graphics();
    // Redraws now; with eraseBackground the retained picture is cleared first.
    void refresh(bool eraseBackground = true);

    std::function<void(Graphics& g)> Paint;

  private:
    friend class CanvasWidget;
    Picture& backing();
    PicturePtr backdrop_;
    std::unique_ptr<Picture> backing_;
};
