#pragma once
#include "platform/Control.h"

// A check box. Action follows every change of its value, clicked or set by code.
class CheckBox : public Control {
  public:
    explicit CheckBox(Window& window, int32_t index = -1);
    std::string caption() const;
    void setCaption(const std::string& text);
    bool value() const;
    void setValue(bool on);

    std::function<void()> Action;
};
