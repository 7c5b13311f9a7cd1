#include "platform/PressCapture.h"
#include "platform/ControlImpl.h"
#include <QApplication>
#include <QEvent>
#include <QPointer>

namespace {

Control* holder = nullptr;

// Watches the whole application, because the modal window that takes the release is not
// the control's: any window blocked while a press is held ends that press.
class ModalWatch : public QObject {
  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::WindowBlocked)
            PressCapture::endHeld();
        return false;
    }
};

} // namespace

namespace PressCapture {

void begin(Control& c) {
    static QPointer<ModalWatch> watch;
    if (!watch) {
        watch = new ModalWatch;
        watch->setParent(qApp);
        qApp->installEventFilter(watch);
    }
    if (holder && holder != &c)
        end(*holder);
    holder = &c;
    c.impl().pressed = true;
}

void end(Control& c) {
    c.impl().pressed = false;
    c.impl().captured = false;
    if (holder == &c)
        holder = nullptr;
}

void endHeld() {
    if (holder)
        end(*holder);
}

} // namespace PressCapture
