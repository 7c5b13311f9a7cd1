/*
 * Declares a control that shows only a dividing line.
 */
#pragma once
#include "platform/Control.h"

// A horizontal line.
class Separator : public Control {
  public:
    explicit Separator(Window& window, int32_t index = -1);
};
