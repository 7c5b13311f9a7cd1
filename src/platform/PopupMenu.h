#pragma once
#include "platform/Control.h"

// A drop-down menu of text rows. Change follows every change of the chosen row, picked or set
// by code; adding or removing rows raises nothing, also when removing them leaves no row
// chosen. listIndex -1 means no row is chosen.
class PopupMenu : public Control {
  public:
    explicit PopupMenu(Window& window, int32_t index = -1);
    void addRow(const std::string& text);
    void removeAllRows();
    int32_t rowCount() const;
    std::string list(int32_t row) const;
    int32_t listIndex() const;
    void setListIndex(int32_t row);
    // The text of the chosen row, empty when none.
    std::string text() const;

    std::function<void()> Change;
};
