#include "platform/Window.h"
#include "platform/Application.h"
#include "platform/ControlImpl.h"
#include "platform/MenuBarView.h"
#include "platform/MenuItem.h"
#include "platform/PictureImpl.h"
#include "platform/PushButton.h"
#include "platform/ShownText.h"
#include "platform/WindowImpl.h"
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace {

// Every window that exists, the front one last. Never destroyed: window instances live in
// statics whose destruction order against this one is unknown.
std::vector<Window*>& windowOrder() {
    static auto* all = new std::vector<Window*>;
    return *all;
}

// Window instances live in statics that outlast the QApplication of main(); their widgets must
// end while it still exists, whichever way the program ends (Quit, closing the main window, or
// main returning without either).
void endWindowsWithTheApplication() {
    static const QCoreApplication* registeredFor = nullptr;
    if (registeredFor == QCoreApplication::instance())
        return;
    registeredFor = QCoreApplication::instance();
    qAddPostRoutine(&Window::destroyAll);
}

// Keeps a closed window until control is back in the event loop that closed it.
class ClosedWindow : public QObject {
  public:
    explicit ClosedWindow(std::unique_ptr<Window> w) : window(std::move(w)) {}
    std::unique_ptr<Window> window;
};

void toFront(Window* w) {
    auto& order = windowOrder();
    order.erase(std::remove(order.begin(), order.end(), w), order.end());
    order.push_back(w);
}

void forget(Window* w) {
    auto& order = windowOrder();
    order.erase(std::remove(order.begin(), order.end(), w), order.end());
}

// A window just shown is not on screen yet: the window system maps and exposes it later, and
// what is painted before that never shows (a black box on a real display). Waits for the
// exposure, handling no user input meanwhile, for a limited time: a window the system never
// exposes must not stop the program.
void waitUntilExposed(QWidget* top) {
    QWindow* handle = top->windowHandle();
    QElapsedTimer waited;
    waited.start();
    while (handle && !handle->isExposed() && waited.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!handle->isExposed())
            QThread::msleep(2);
    }
}

// Centres a dialog that has not been on screen yet over its parent, keeping its title bar on
// the screen. Its frame is taken to be as thick as the parent's, drawn by the same window
// manager (none at all on a bare display).
void centreOver(QWidget* dialog, const QWidget* parent) {
    QRect outer = parent->frameGeometry();
    QRect inner = parent->geometry();
    QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                   outer.right() - inner.right(), outer.bottom() - inner.bottom());
    QSize size = dialog->size().grownBy(frame);
    QPoint at(outer.x() + (outer.width() - size.width()) / 2,
              outer.y() + (outer.height() - size.height()) / 2);
    if (const QScreen* screen = parent->screen()) {
        QRect room = screen->availableGeometry();
        at.setX(std::clamp(at.x(), room.left(),
                           std::max(room.left(), room.x() + room.width() - size.width())));
        at.setY(std::clamp(at.y(), room.top(),
                           std::max(room.top(), room.y() + room.height() - size.height())));
    }
    // Moving places the frame that is known so far; before a window manager has framed the
    // dialog none is, and the area inside the frame goes where the frame should.
    QPoint known = dialog->geometry().topLeft() - dialog->frameGeometry().topLeft();
    dialog->move(at + QPoint(frame.left(), frame.top()) - known);
}

} // namespace

// Lets the frame widget reach the window's private steps.
struct WindowEvents {
    static void resized(Window& w) { w.userResized(); }
};

WindowFrameWidget::WindowFrameWidget(Window& w) : owner(w) {
    content = new QWidget(this);
    content->setAutoFillBackground(true);
}

int WindowFrameWidget::menuHeight() const {
    return menuBarWidget ? menuBarWidget->sizeHint().height() : 0;
}

void WindowFrameWidget::placeChildren() {
    int mh = menuHeight();
    if (menuBarWidget)
        menuBarWidget->setGeometry(0, 0, width(), mh);
    content->setGeometry(0, mh, width(), height() - mh);
}

void WindowFrameWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    placeChildren();
    WindowEvents::resized(owner);
}

void WindowFrameWidget::closeEvent(QCloseEvent* e) {
    // Closing cannot be refused; the window ends itself.
    e->accept();
    owner.close();
}

void WindowFrameWidget::keyPressEvent(QKeyEvent* e) {
    auto& impl = owner.impl();
    bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    PushButton* target = enter                        ? impl.defaultButton
                         : e->key() == Qt::Key_Escape ? impl.cancelButton
                                                      : nullptr;
    if (target && target->isShown() && target->isEnabledInParents()) {
        target->push();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool WindowFrameWidget::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        toFront(&owner);
    return QWidget::event(e);
}

QWidget* contentWidget(Window& w) {
    return w.impl().frame->content;
}
QWidget* topLevelWidget(Window& w) {
    return w.impl().frame;
}

Window* windowOfWidget(const QWidget* widget) {
    for (Window* w : windowOrder())
        if (w->impl().frame == widget)
            return w;
    return nullptr;
}

Window::Window() : impl_(std::make_unique<Impl>()) {
    endWindowsWithTheApplication();
    impl_->frame = new WindowFrameWidget(*this);
    impl_->frame->setAttribute(Qt::WA_DeleteOnClose, false);
    windowOrder().insert(windowOrder().begin(), this);
}

Window::~Window() {
    forget(this);
    impl_->menuBarView.reset();
    delete impl_->frame;
}

void Window::applyLayout(const WindowLayout& layout) {
    layout_ = layout;
    QWidget* f = impl_->frame;
    Qt::WindowFlags flags = Qt::Window;
    switch (layout.frame) {
    case WindowFrame::Document:
        flags |= Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint;
        break;
    case WindowFrame::MovableModal:
        // Every window of this program with a title bar has the minimise and maximise boxes.
        flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                Qt::WindowMinMaxButtonsHint;
        f->setWindowModality(Qt::ApplicationModal);
        break;
    case WindowFrame::PlainBox:
        flags |= Qt::FramelessWindowHint;
        break;
    }
    f->setWindowFlags(flags);
    setTitle(layout.title);
    if (layout.hasBackColor) {
        QPalette p = impl_->frame->content->palette();
        p.setColor(QPalette::Window, qcolor(layout.backColor));
        impl_->frame->content->setPalette(p);
    }
    fitFrame(layout.width, layout.height);
}

void Window::fitFrame(int32_t contentWidth, int32_t contentHeight) {
    QWidget* f = impl_->frame;
    impl_->settingSize = true;
    int mh = impl_->frame->menuHeight();
    if (layout_.resizable) {
        f->setMinimumSize(layout_.minWidth, layout_.minHeight + mh);
        f->setMaximumSize(layout_.maxWidth, layout_.maxHeight + mh);
    } else {
        f->setFixedSize(contentWidth, contentHeight + mh);
    }
    f->resize(contentWidth, contentHeight + mh);
    impl_->frame->placeChildren();
    impl_->settingSize = false;
}

void Window::setTitle(const std::string& title) {
    title_ = title;
    impl_->frame->setWindowTitle(shownText(title));
}

int32_t Window::width() const {
    return impl_->frame->content->width();
}
int32_t Window::height() const {
    return impl_->frame->content->height();
}

void Window::setSize(int32_t w, int32_t h) {
    w = std::clamp(w, layout_.minWidth, std::max(layout_.minWidth, layout_.maxWidth));
    h = std::clamp(h, layout_.minHeight, std::max(layout_.minHeight, layout_.maxHeight));
    impl_->frame->resize(w, h + impl_->frame->menuHeight());
    // A hidden window gets its resize event only when shown; the size counts now.
    impl_->frame->placeChildren();
    userResized();
}

void Window::userResized() {
    if (!made_ || impl_->settingSize || closed_)
        return;
    if (width() == reportedWidth_ && height() == reportedHeight_)
        return;
    reportedWidth_ = width();
    reportedHeight_ = height();
    if (Resized)
        Resized();
}

bool Window::visible() const {
    return impl_->frame->isVisible();
}

void Window::show() {
    if (closed_)
        return;
    QWidget* f = impl_->frame;
    if (layout_.frame == WindowFrame::MovableModal && !f->isVisible())
        takeParent();
    if (ownsAnOpenDialog()) {
        comeBackUnderDialogs();
        return;
    }
    joinModalStack();
    f->show();
    f->raise();
    f->activateWindow();
    toFront(this);
}

void Window::hide() {
    impl_->frame->hide();
    leaveModalStack();
}

// A dialog belongs to the window it is opened from, the one in front: a window manager keeps it
// above that window, and a dialog placed over its parent is centred over it, on the screen.
void Window::takeParent() {
    Window* parent = nullptr;
    for (Window* w : windowOrder())
        if (w != this && w->visible() && !w->isClosed() && !w->impl_->frame->isModal())
            parent = w;
    QWidget* f = impl_->frame;
    impl_->parent = parent ? parent->impl_->frame : nullptr;
    f->winId();
    f->windowHandle()->setTransientParent(parent ? parent->impl_->frame->windowHandle() : nullptr);
    if (!parent || layout_.placement != WindowPlacement::OverParent)
        return;
    centreOver(f, parent->impl_->frame);
}

bool Window::ownsAnOpenDialog() const {
    if (impl_->frame->isModal())
        return false;
    for (Window* w : windowOrder())
        if (w->impl_->parent == impl_->frame && w->visible() && w->impl_->frame->isModal())
            return true;
    return false;
}

// A window a dialog belongs to, shown while the dialog is open ("go back" to it from a window
// shown over the dialog): it comes in front of the other windows, but the dialog stays above it
// and keeps the input, so that it can be finished. The windows that were shown over the dialog
// give the input back to it and stay open behind this window.
void Window::comeBackUnderDialogs() {
    std::vector<Window*> order = windowOrder();
    for (Window* w : order)
        if (w->impl_->overModal && w->visible()) {
            // Shown again where it stood: a window manager would place it anew unless told
            // that the program chose its place.
            QWindow* handle = w->impl_->frame->windowHandle();
            QPoint at = handle->position();
            w->hide();
            handle->setPosition(at);
            w->impl_->frame->show();
        }
    impl_->frame->show();
    impl_->frame->raise();
    toFront(this);
    Window* top = nullptr;
    for (Window* w : order)
        if (w->layout_.frame == WindowFrame::MovableModal && w->visible()) {
            w->impl_->frame->raise();
            toFront(w);
            top = w;
        }
    if (top)
        top->impl_->frame->activateWindow();
}

// A window shown while a modal dialog is open (the help that a dialog's Help button opens)
// would be blocked by that dialog and could not even be closed: it joins the modal windows
// above the dialog for as long as it is shown.
void Window::joinModalStack() {
    QWidget* f = impl_->frame;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == f || f->isModal())
        return;
    f->hide();
    f->setWindowModality(Qt::ApplicationModal);
    impl_->overModal = true;
}

void Window::leaveModalStack() {
    if (!impl_->overModal)
        return;
    impl_->overModal = false;
    impl_->frame->setWindowModality(Qt::NonModal);
}

void Window::close() {
    if (closing_ || closed_)
        return;
    closing_ = true;
    if (Zevor)
        Zevor();
    closed_ = true;
    impl_->frame->hide();
    forget(this);
    if (releaseInstance_) {
        auto release = std::move(releaseInstance_);
        releaseInstance_ = nullptr;
        std::unique_ptr<Window> self = release();
        // Handlers of this window may still be on the stack: free it from the event loop.
        if (self)
            (new ClosedWindow(std::move(self)))->deleteLater();
    }
}

void Window::finishMaking() {
    made_ = true;
    reportedWidth_ = width();
    reportedHeight_ = height();
    if (Open)
        Open();
    if (layout_.visible && !closed_)
        show();
}

void Window::setInstanceEnd(std::function<std::unique_ptr<Window>()> release) {
    releaseInstance_ = std::move(release);
}

void Window::destroyAll() {
    std::vector<Window*> all = windowOrder();
    for (Window* w : all) {
        if (!w->releaseInstance_)
            continue;
        auto release = std::move(w->releaseInstance_);
        w->releaseInstance_ = nullptr;
        w->closed_ = true;
        std::unique_ptr<Window> self = release();
        self.reset();
    }
    freeClosed();
}

void Window::freeClosed() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Window::setMenuBar(const MenuItemPtr& bar) {
    int32_t contentWidth = width();
    int32_t contentHeight = height();
    menuBar_ = bar;
    impl_->menuBarView.reset();
    impl_->frame->menuBarWidget = nullptr;
    if (bar) {
        impl_->menuBarView = std::make_unique<MenuBarView>(*this, bar);
        QWidget* barWidget = impl_->menuBarView->widget();
        impl_->frame->menuBarWidget = barWidget;
        // A child made after its window was shown stays hidden until it is shown itself, and
        // then neither its menus nor their shortcuts work.
        barWidget->show();
        barWidget->raise();
    }
    // The content area keeps its size: the window grows or shrinks by the menu bar.
    fitFrame(contentWidth, contentHeight);
}

void Window::addMenuHandler(const std::string& itemName, std::function<bool()> handler) {
    menuHandlers_[itemName] = [h = std::move(handler)](int32_t) { return h(); };
}

void Window::addIndexedMenuHandler(const std::string& itemName, MenuHandler handler) {
    menuHandlers_[itemName] = std::move(handler);
}

const Window::MenuHandler* Window::menuHandler(const std::string& itemName) const {
    auto it = menuHandlers_.find(itemName);
    return it == menuHandlers_.end() ? nullptr : &it->second;
}

void Window::setFocusOrder(const std::vector<Control*>& order) {
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->impl().widget, order[i]->impl().widget);
}

void Window::setBusyCursor(bool busy) {
    if (busy)
        impl_->frame->setCursor(Qt::WaitCursor);
    else
        impl_->frame->unsetCursor();
}

void Window::refreshNow() {
    QWidget* f = impl_->frame;
    if (!f->isVisible())
        return;
    waitUntilExposed(f);
    f->repaint();
}

PicturePtr Window::snapshot() {
    QWidget* c = impl_->frame->content;
    QImage image = c->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    auto pic = std::make_shared<Picture>(image.width(), image.height());
    pic->impl().image = image;
    return pic;
}

Window* frontWindowInOrder() {
    auto& order = windowOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if ((*it)->visible() && !(*it)->isClosed())
            return *it;
    return nullptr;
}

std::vector<Window*> allWindows() {
    return windowOrder();
}
