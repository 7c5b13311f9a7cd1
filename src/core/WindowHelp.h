#pragma once
#include "platform/Canvas.h"
#include "platform/ControlArray.h"
#include "platform/TabPanel.h"
#include "platform/Window.h"

// The help screens: one picture per topic, the topic being the tab panel's value.
class WindowHelp : public Window, public WindowInstance<WindowHelp> {
  public:
    WindowHelp();

    TabPanel TabPanelHelp{*this};
    ControlArray<Canvas, 6> CanvasHelp{*this};

    void AddMenuHandlers();
    bool _AppleAboutVorthane_Action();
    bool _FileGobacktoMainWindow_Action();
    bool _FileZevor_Action();

  private:
    void Layout();
    void CreateControls();
};
