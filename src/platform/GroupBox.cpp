#include "platform/GroupBox.h"
#include "platform/ControlImpl.h"
#include <QGroupBox>

namespace {
QGroupBox* group(const Control& c) {
    return widgetOf<QGroupBox>(c);
}
} // namespace

GroupBox::GroupBox(Window& window, int32_t index) : Control(window, index) {
    impl().widget = new QGroupBox;
    attach();
}

std::string GroupBox::caption() const {
    return toBytes(group(*this)->title().replace("&&", "&"));
}
void GroupBox::setCaption(const std::string& text) {
    group(*this)->setTitle(latin1(text).replace("&", "&&"));
}
