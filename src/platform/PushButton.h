#pragma once
#include "platform/Control.h"

// A push button; the window's default button answers Return, its cancel button Escape.
class PushButton : public Control {
  public:
    explicit PushButton(Window& window, int32_t index = -1);
    ~PushButton() override;
    std::string caption() const;
    void setCaption(const std::string& text);
    bool isDefault() const { return default_; }
    void setDefault(bool on);
    bool isCancel() const { return cancel_; }
    void setCancel(bool on);
    // Presses the button: Action runs.
    void push();

    std::function<void()> Action;

  private:
    bool default_ = false;
    bool cancel_ = false;
};
