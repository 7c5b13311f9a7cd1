#pragma once
#include "platform/Window.h"

// A window under the help menu bar (help, known limits, Preferences): besides the items the
// application answers, it answers About, going back to the main window and closing itself.
class HelpMenuWindow : public Window {
  public:
    void AddMenuHandlers();
    bool _AppleAboutVorthane_Action();
    bool _FileGobacktoMainWindow_Action();
    bool _FileZevor_Action();

  protected:
    HelpMenuWindow() = default;
};
