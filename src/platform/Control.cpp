/*
 * Each Control owns a QWidget placed directly in its window's content widget, together with a
 * MouseFilter that turns Qt mouse events into the control's handlers, using PressCapture and
 * impl.captured to keep drags. Parent controls link to their children only through parent_ and
 * children_, because all widgets stay siblings. Shown and enabled states are therefore computed up
 * the parent chain and pushed down to every child, and setParent reorders the stacking so a child
 * stays above its parent.
 */
#include "platform/Control.h"
#include "platform/ControlImpl.h"
#include "platform/PictureImpl.h"
#include "platform/PressCapture.h"
#include "platform/TabPanel.h"
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <algorithm>

namespace {

// Turns the widget's mouse events into the control's events.
class MouseFilter : public QObject {
  public:
    explicit MouseFilter(Control& c) : control(c) {}
    Control& control;

  protected:
    // Returning true swallows the event, so the widget itself never sees it.
    bool eventFilter(QObject*, QEvent* e) override {
        auto& impl = control.impl();
        switch (e->type()) {
        // The second press of a double click is a press like any other.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* m = static_cast<QMouseEvent*>(e);
            noteMouseDown(m->button(), m->modifiers());
            QPoint p = m->position().toPoint();
            PressCapture::begin(control);
            // The press is captured only if the handler kept it and impl.pressed still holds after
            // the handler has run.
            bool keep = control.MouseDown && control.MouseDown(p.x(), p.y());
            // The handler may have opened a modal window, which took the press.
            impl.captured = keep && impl.pressed;
            return keep;
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            QPoint p = m->position().toPoint();
            // The release went elsewhere: a move with no button down is never a drag.
            if (m->buttons() == Qt::NoButton)
                PressCapture::end(control);
            // While captured, moves go only to MouseDrag and are swallowed, and MouseMove is not
            // called.
            if (impl.captured) {
                if (control.MouseDrag)
                    control.MouseDrag(p.x(), p.y());
                return true;
            }
            if (!impl.pressed && control.MouseMove)
                control.MouseMove(p.x(), p.y());
            return false;
        }
        case QEvent::MouseButtonRelease: {
            // captured is read before PressCapture::end, so MouseUp follows only a press that was
            // kept.
            bool wasCaptured = impl.captured;
            PressCapture::end(control);
            if (wasCaptured) {
                QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
                if (control.MouseUp)
                    control.MouseUp(p.x(), p.y());
            }
            return wasCaptured;
        }
        case QEvent::Enter:
            if (control.MouseEnter)
                control.MouseEnter();
            return false;
        case QEvent::Leave:
            // Leaving with a button still down keeps the capture, so a drag continues outside the
            // control.
            if (QGuiApplication::mouseButtons() == Qt::NoButton)
                PressCapture::end(control);
            if (control.MouseExit)
                control.MouseExit();
            return false;
        default:
            return false;
        }
    }
};

} // namespace

QFont layoutFont(int32_t size, bool bold) {
    QFont f;
    // Sizes of 0 or below use 12 pixels.
    f.setPixelSize(size > 0 ? size : 12);
    f.setBold(bold);
    return f;
}

QColor qcolor(Color c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

Control::Control(Window& window, int32_t index)
    : window_(window), index_(index), impl_(std::make_unique<Impl>()) {}

// Children are only unlinked, not deleted. Their widgets belong to the content widget, so deleting
// this widget leaves them in place.
Control::~Control() {
    PressCapture::end(*this);
    if (parent_)
        parent_->removeChild(this);
    for (Control* c : children_)
        c->parent_ = nullptr;
    delete impl_->mouseFilter;
    delete impl_->widget.data();
}

void Control::attach() {
    QWidget* w = impl_->widget;
    // Because every widget is a direct child of the content widget, positions are in content
    // coordinates even for controls inside a parent.
    w->setParent(contentWidget(window_));
    impl_->mouseFilter = new MouseFilter(*this);
    w->installEventFilter(impl_->mouseFilter);
    // Tracking delivers moves with no button down, which MouseMove needs.
    w->setMouseTracking(true);
    applyFont();
    w->show();
}

int32_t Control::left() const {
    return impl_->widget->x();
}
int32_t Control::top() const {
    return impl_->widget->y();
}
int32_t Control::width() const {
    return impl_->widget->width();
}
int32_t Control::height() const {
    return impl_->widget->height();
}
void Control::setLeft(int32_t v) {
    impl_->widget->move(v, top());
}
void Control::setTop(int32_t v) {
    impl_->widget->move(left(), v);
}
void Control::setWidth(int32_t v) {
    impl_->widget->resize(std::max(0, v), height());
}
void Control::setHeight(int32_t v) {
    impl_->widget->resize(width(), std::max(0, v));
}
void Control::setBounds(int32_t l, int32_t t, int32_t w, int32_t h) {
    impl_->widget->setGeometry(l, t, std::max(0, w), std::max(0, h));
}

void place(Control& c, int32_t left, int32_t top, int32_t width, int32_t height, int32_t textSize,
           bool bold) {
    c.setBounds(left, top, width, height);
    c.setTextSize(textSize);
    c.setBold(bold);
}

void Control::setVisible(bool on) {
    visible_ = on;
    updateShown();
}

void Control::setEnabled(bool on) {
    enabled_ = on;
    updateEnabled();
}

bool Control::isShown() const {
    if (!visible_)
        return false;
    if (!parent_)
        return true;
    // page_ is 0 or above only after setParent(TabPanel&, page), so the cast applies to tab panels
    // only. For example, a control on page 2 is hidden while the panel shows page 0, even if it is
    // visible itself.
    if (page_ >= 0 && static_cast<TabPanel*>(parent_)->value() != page_)
        return false;
    return parent_->isShown();
}

bool Control::isEnabledInParents() const {
    return enabled_ && (!parent_ || parent_->isEnabledInParents());
}

// The whole subtree is recomputed, since each child's state depends on this control's state.
void Control::updateShown() {
    impl_->widget->setVisible(isShown());
    for (Control* c : children_)
        c->updateShown();
}

void Control::updateEnabled() {
    impl_->widget->setEnabled(isEnabledInParents());
    for (Control* c : children_)
        c->updateEnabled();
}

void Control::setHelpTag(const std::string& text) {
    helpTag_ = text;
    impl_->widget->setToolTip(latin1(text));
}

void Control::setTextSize(int32_t size) {
    textSize_ = size;
    applyFont();
}

void Control::setBold(bool on) {
    bold_ = on;
    applyFont();
}

void Control::setTextColor(Color c) {
    textColor_ = c;
    // All three roles get the colour, so labels, edit fields and buttons all draw text in it.
    QPalette p = impl_->widget->palette();
    p.setColor(QPalette::WindowText, qcolor(c));
    p.setColor(QPalette::Text, qcolor(c));
    p.setColor(QPalette::ButtonText, qcolor(c));
    impl_->widget->setPalette(p);
}

void Control::applyFont() {
    impl_->widget->setFont(layoutFont(textSize_, bold_));
}

void Control::setParent(Control& parent) {
    if (parent_)
        parent_->removeChild(this);
    parent_ = &parent;
    // The page is reset so a plain parent is never treated as a tab page; the TabPanel overload
    // sets it afterwards.
    page_ = -1;
    parent.addChild(this);
    // A control made before the parent it lies in would be covered by it.
    const QObjectList& stack = contentWidget(window_)->children();
    // For example, if the control's widget is at index 3 among the content widget's children and
    // the parent's is at 7, the control and its children are raised above the parent.
    if (stack.indexOf(impl_->widget.data()) < stack.indexOf(parent.impl_->widget.data()))
        raiseWithChildren();
    // The new parent may be hidden or disabled.
    updateShown();
    updateEnabled();
}

void Control::setParent(TabPanel& panel, int32_t page) {
    setParent(static_cast<Control&>(panel));
    page_ = page;
    // Choosing a page can hide the control, so its shown state is computed again.
    updateShown();
}

void Control::raiseWithChildren() {
    impl_->widget->raise();
    // Each child is raised after its parent, so it ends up above it.
    for (Control* c : children_)
        c->raiseWithChildren();
}

void Control::addChild(Control* c) {
    children_.push_back(c);
}

void Control::removeChild(Control* c) {
    children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
}

PicturePtr Control::snapshot() {
    QImage image = impl_->widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    auto pic = std::make_shared<Picture>(image.width(), image.height());
    pic->impl().image = image;
    return pic;
}

void Control::drawInto(Picture& target) {
    // Drawn as onto the screen, which keeps no transparency: the picture's pixels come out
    // opaque.
    QImage& image = target.impl().image;
    // This QImage shares the target's pixel memory, so render() writes straight into the picture.
    QImage screen(image.bits(), image.width(), image.height(), image.bytesPerLine(),
                  QImage::Format_RGB32);
    impl_->widget->render(&screen);
}
