#pragma once
#include "platform/Control.h"

// A static text, shown as it is: an "&" is no keyboard mnemonic, and "&&" shows as two.
class Label : public Control {
  public:
    explicit Label(Window& window, int32_t index = -1);
    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    // A text for the user in UTF-8 rather than the files' letters, such as a path made shown by
    // HostText: every letter of it shows as itself.
    void setShownText(const std::string& text);
    TextAlign alignment() const { return alignment_; }
    void setAlignment(TextAlign align);
    bool multiline() const { return multiline_; }
    void setMultiline(bool on);

  private:
    std::string text_;
    TextAlign alignment_ = TextAlign::Left;
    bool multiline_ = false;
};
