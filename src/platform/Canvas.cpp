/*
 * Canvas keeps a retained picture the size of the control and draws it through a CanvasWidget. A
 * paint event runs Paint into that picture only when paintDue_ is set (on show, resize or
 * refresh), then puts the backdrop and the retained picture on screen. Outside Paint, graphics()
 * hands out the same picture and schedules a screen update.
 */
#include "platform/Canvas.h"
#include "platform/ControlImpl.h"
#include "platform/Graphics.h"
#include "platform/PictureImpl.h"
#include <QPainter>

class CanvasWidget : public QWidget {
  public:
    explicit CanvasWidget(Canvas& c) : canvas(c) { setFocusPolicy(Qt::NoFocus); }
    Canvas& canvas;

  protected:
    // Shown anew (first show, tab page chosen, window shown again) or resized: Paint is due.
    void showEvent(QShowEvent*) override { canvas.paintDue_ = true; }
    void resizeEvent(QResizeEvent*) override { canvas.paintDue_ = true; }

    void paintEvent(QPaintEvent*) override {
        Picture& back = canvas.backing();
        // paintDue_ is cleared even when no Paint handler is set, so later updates only put the
        // retained picture on screen again.
        if (canvas.paintDue_ && canvas.Paint) {
            // During refresh() the picture was already cleared, or deliberately kept when
            // eraseBackground is false, so clearing it here would undo that choice.
            if (!canvas.refreshing_)
                back.impl().image.fill(Qt::transparent);
            canvas.painting_ = true;
            canvas.Paint(back.graphics());
            canvas.painting_ = false;
        }
        canvas.paintDue_ = false;
        QPainter p(this);
        // The backdrop goes down first, so transparent pixels of the retained picture let it show
        // through.
        if (canvas.backdrop_)
            p.drawImage(0, 0, drawableImage(*canvas.backdrop_));
        p.drawImage(0, 0, back.impl().image);
    }
};

Canvas::Canvas(Window& window, int32_t index) : Control(window, index) {
    impl().widget = new CanvasWidget(*this);
    attach();
}

Canvas::~Canvas() = default;

void Canvas::setBackdrop(const PicturePtr& picture) {
    backdrop_ = picture;
    impl().widget->update();
}

Picture& Canvas::backing() {
    // A control of zero width or height still gets a one-pixel picture.
    int w = std::max(1, width());
    int h = std::max(1, height());
    // On a resize the old pixels are kept. For example, going from 100x50 to 120x50 copies the old
    // 100x50 image to the top left and leaves the new 20 columns transparent.
    if (!backing_ || backing_->width() != w || backing_->height() != h) {
        auto fresh = std::make_unique<Picture>(w, h);
        fresh->impl().image.fill(Qt::transparent);
        if (backing_) {
            QPainter p(&fresh->impl().image);
            p.drawImage(0, 0, backing_->impl().image);
        }
        backing_ = std::move(fresh);
    }
    return *backing_;
}

Graphics& Canvas::graphics() {
    // Inside Paint the screen is drawn right after it anyway.
    if (!painting_)
        impl().widget->update();
    return backing().graphics();
}

void Canvas::refresh(bool eraseBackground) {
    if (eraseBackground)
        backing().impl().image.fill(Qt::transparent);
    paintDue_ = true;
    // refreshing_ is set only around the synchronous repaint(), so the paint event it causes skips
    // its own clear.
    refreshing_ = true;
    impl().widget->repaint();
    refreshing_ = false;
}
