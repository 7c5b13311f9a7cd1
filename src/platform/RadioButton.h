#pragma once
#include "platform/Control.h"

// A radio button. Selecting one clears the other radio buttons of the same parent; Action
// follows its selection, clicked or set by code.
class RadioButton : public Control {
  public:
    explicit RadioButton(Window& window, int32_t index = -1);
    ~RadioButton() override;
    std::string caption() const;
    void setCaption(const std::string& text);
    bool value() const;
    void setValue(bool on);

    std::function<void()> Action;

  private:
    void selected();
};
