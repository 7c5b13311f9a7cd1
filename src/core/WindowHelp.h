#pragma once
#include "core/HelpMenuWindow.h"
#include "platform/Canvas.h"
#include "platform/ControlArray.h"
#include "platform/TabPanel.h"

// The help screens: one picture per topic, the topic being the tab panel's value.
class WindowHelp : public HelpMenuWindow, public WindowInstance<WindowHelp> {
  public:
    WindowHelp();

    TabPanel TabPanelHelp{*this};
    ControlArray<Canvas, 6> CanvasHelp{*this};

  private:
    void Layout();
    void CreateControls();
};
