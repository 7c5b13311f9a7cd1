#pragma once
#include "platform/Control.h"

// A one-line text field. TextChange follows every change of its text, typed or set by code.
class EditField : public Control {
  public:
    explicit EditField(Window& window, int32_t index = -1);
    std::string text() const;
    void setText(const std::string& text);
    TextAlign alignment() const { return alignment_; }
    void setAlignment(TextAlign align);

    std::function<void()> TextChange;

  private:
    TextAlign alignment_ = TextAlign::Left;
};
