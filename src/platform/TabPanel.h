#pragma once
#include "platform/Control.h"
#include <vector>

// A tab panel whose pages are parents of controls; its value is the page shown.
class TabPanel : public Control {
  public:
    explicit TabPanel(Window& window, int32_t index = -1);
    void setCaptions(const std::vector<std::string>& captions);
    int32_t pageCount() const;
    std::string caption(int32_t page) const;
    void setCaption(int32_t page, const std::string& text);
    int32_t value() const { return value_; }
    // Shows the page; Change follows when the page shown changes.
    void setValue(int32_t page);

    std::function<void()> Change;

  protected:
    void applyFont() override;

  private:
    int32_t value_ = 0;
};
