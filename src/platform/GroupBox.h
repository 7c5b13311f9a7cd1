#pragma once
#include "platform/Control.h"

// A framed group with a caption; hiding or disabling it does the same to the controls inside.
class GroupBox : public Control {
  public:
    explicit GroupBox(Window& window, int32_t index = -1);
    std::string caption() const;
    void setCaption(const std::string& text);
};
