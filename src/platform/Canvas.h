#pragma once
#include "platform/Control.h"
#include "platform/Picture.h"

class Graphics;

// A drawing area: its backdrop picture (drawn at its own size from the top left corner), and
// over it a retained picture that code may draw into at any time.
// Paint runs only when the canvas must be drawn anew: when it is shown (first show, its tab
// page chosen), resized, or refreshed; it draws into the retained picture, which is cleared
// first unless a refresh asks otherwise. Drawing from any other handler only puts the retained
// picture on screen again, without Paint.
class Canvas : public Control {
  public:
    explicit Canvas(Window& window, int32_t index = -1);
    ~Canvas() override;
    const PicturePtr& backdrop() const { return backdrop_; }
    void setBackdrop(const PicturePtr& picture);
    // The drawing context of the retained picture; what is drawn reaches the screen soon after
    // (inside Paint, with Paint's own drawing).
    Graphics& graphics();
    // Draws anew now through Paint; with eraseBackground the retained picture is cleared first.
    void refresh(bool eraseBackground = true);

    std::function<void(Graphics& g)> Paint;

  private:
    friend class CanvasWidget;
    Picture& backing();
    PicturePtr backdrop_;
    std::unique_ptr<Picture> backing_;
    bool paintDue_ = true;
    bool painting_ = false;
    bool refreshing_ = false;
};
