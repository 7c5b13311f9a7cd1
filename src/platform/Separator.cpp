/*
 * Builds a sunken horizontal QFrame line as the control's widget, then attaches it.
 */
#include "platform/Separator.h"
#include "platform/ControlImpl.h"
#include <QFrame>

Separator::Separator(Window& window, int32_t index) : Control(window, index) {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    impl().widget = line;
    attach();
}
