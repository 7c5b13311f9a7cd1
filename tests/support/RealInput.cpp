#include "support/RealInput.h"
#include "platform/ControlImpl.h"
#include "platform/MenuBarView.h"
#include "platform/PictureImpl.h"
#include "platform/WindowImpl.h"
#include "support/GuiDriver.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QResizeEvent>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// What xdotool printed; a failure fails the test.
QByteArray xdotool(const QStringList& args) {
    QProcess p;
    p.start("xdotool", args);
    if (!p.waitForFinished(Gui::WaitLimitMs) || p.exitCode() != 0) {
        ADD_FAILURE() << "xdotool " << args.join(' ').toStdString()
                      << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}

bool exposedAndActive(QWidget* top) {
    QWindow* handle = top->windowHandle();
    return handle && handle->isExposed() && top->isActiveWindow();
}

PicturePtr grabScreen(QWidget* w) {
    QPoint at = w->mapToGlobal(QPoint(0, 0));
    QImage image = QGuiApplication::primaryScreen()
                       ->grabWindow(0, at.x(), at.y(), w->width(), w->height())
                       .toImage()
                       .convertToFormat(QImage::Format_ARGB32);
    auto pic = std::make_shared<Picture>(image.width(), image.height());
    pic->impl().image = image;
    return pic;
}

// A window of the tests' own, never shown. The server answers a change of its size with an event
// on the stream that brings the input, behind every event it sent before; Qt reads that stream in
// a thread of its own, so a mere round trip to the server would not tell that Qt has them all.
class Fence : public QWindow {
  public:
    Fence() {
        setGeometry(0, 0, 1, 1);
        create();
    }
    // Returns once the server's answer, and so everything it sent before, has been handled.
    void pass() {
        const int asked = width() + 1;
        resize(asked, 1);
        if (!Gui::waitFor([this, asked] { return answeredWidth_ == asked; }))
            ADD_FAILURE() << "the X server did not answer a change of a window's size";
    }

  protected:
    void resizeEvent(QResizeEvent* e) override { answeredWidth_ = e->size().width(); }

  private:
    int answeredWidth_ = 0;
};

} // namespace

namespace RealInput {

PicturePtr onScreen(Control& c) {
    return grabScreen(c.impl().widget);
}

PicturePtr onScreen(Window& w) {
    return grabScreen(contentWidget(w));
}

double shownShare(Window& w, const std::vector<Window*>& others) {
    QWidget* content = contentWidget(w);
    QImage drawn = content->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QImage shown = grabScreen(content)->impl().image;
    if (drawn.isNull() || drawn.size() != shown.size())
        return 0;
    struct Other {
        QImage drawn;
        QPoint offset;
    };
    std::vector<Other> around;
    for (Window* o : others) {
        QWidget* c = contentWidget(*o);
        around.push_back({c->grab().toImage().convertToFormat(QImage::Format_ARGB32),
                          content->mapToGlobal(QPoint(0, 0)) - c->mapToGlobal(QPoint(0, 0))});
    }
    qint64 counted = 0;
    qint64 same = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            QRgb mine = drawn.pixel(x, y);
            bool told = true;
            for (const Other& o : around) {
                QPoint there = QPoint(x, y) + o.offset;
                told = told && (!o.drawn.valid(there) || o.drawn.pixel(there) != mine);
            }
            if (!told)
                continue;
            ++counted;
            same += mine == shown.pixel(x, y);
        }
    return counted ? static_cast<double>(same) / static_cast<double>(counted) : 0;
}

std::string windowName(Window& w) {
    QByteArray name = xdotool({"getwindowname", QString::number(topLevelWidget(w)->winId())});
    if (name.endsWith('\n'))
        name.chop(1);
    return name.toStdString();
}

void showExposed(Window& w) {
    w.show();
    QWidget* top = topLevelWidget(w);
    top->raise();
    top->activateWindow();
    if (!waitFor([top] { return exposedAndActive(top); }))
        ADD_FAILURE() << "window not exposed and active: " << w.title();
    // The first expose may come before the position the server settled on reaches Qt.
    settle();
}

void moveTo(Control& c, int x, int y) {
    QPoint p = c.impl().widget->mapToGlobal(QPoint(x, y));
    moveToScreen(p.x(), p.y());
}

void moveToScreen(int x, int y) {
    xdotool({"mousemove", QString::number(x), QString::number(y)});
}

void press(int button) {
    xdotool({"mousedown", QString::number(button)});
}

void release(int button) {
    xdotool({"mouseup", QString::number(button)});
}

void click(int button) {
    xdotool({"click", QString::number(button)});
}

void doubleClick(int button) {
    // xdotool gives the second click 60 ms after the first, but a busy machine may hold it back
    // past the double-click interval: the interval is wide until both clicks have been handled.
    QStyleHints* hints = QGuiApplication::styleHints();
    const int interval = hints->mouseDoubleClickInterval();
    hints->setMouseDoubleClickInterval(Gui::WaitLimitMs);
    xdotool({"click", "--repeat", "2", "--delay", "60", QString::number(button)});
    settle();
    hints->setMouseDoubleClickInterval(interval);
}

void wheel(int notches) {
    const char* button = notches > 0 ? "5" : "4";
    xdotool({"click", "--repeat", QString::number(std::abs(notches)), "--delay", "1", button});
}

void key(const std::string& keys) {
    xdotool({"key", QString::fromStdString(keys)});
}

void type(const std::string& text) {
    xdotool({"type", "--delay", "1", QString::fromStdString(text)});
}

bool openMenuHolding(Window& w, const MenuItem& item) {
    MenuBarView& view = *w.impl().menuBarView;
    auto* bar = static_cast<QMenuBar*>(view.widget());
    QPoint title = bar->mapToGlobal(bar->actionGeometry(view.actionOf(*item.parent())).center());
    moveToScreen(title.x(), title.y());
    click();
    return waitFor([] { return QApplication::activePopupWidget() != nullptr; });
}

void clickInOpenMenu(Window& w, const MenuItem& item) {
    auto* menu = static_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* action = w.impl().menuBarView->actionOf(item);
    QPoint at = menu->mapToGlobal(menu->actionGeometry(action).center());
    moveToScreen(at.x(), at.y());
    click();
}

bool waitFor(const std::function<bool()>& done, int limitMs) {
    return Gui::waitFor(done, limitMs);
}

void settle() {
    // The second pass brings back what the server sent for the requests that handling the input
    // made (a window mapped, a pointer grabbed).
    Fence fence;
    for (int pass = 0; pass < 2; ++pass) {
        fence.pass();
        Gui::handlePending();
    }
}

void whileModal(std::function<void()> steps) {
    auto* poll = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, steps = std::move(steps)] {
        QWidget* modal = QApplication::activeModalWidget();
        bool ready = modal && exposedAndActive(modal);
        if (!ready && clock->elapsed() < Gui::WaitLimitMs)
            return;
        poll->stop();
        poll->deleteLater();
        if (ready)
            steps();
        else
            ADD_FAILURE() << "no modal window came up";
    });
    poll->start(10);
}

} // namespace RealInput
