#pragma once
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/Window.h"

// The About box: the program's icon, name, version and credits.
class WindowAbout : public Window, public WindowInstance<WindowAbout> {
  public:
    WindowAbout();

    Label StaticText1{*this};
    Canvas Canvas1{*this};
    Label StaticText2{*this};
    Label StaticTextVersion{*this};

    void Event_Open();

  private:
    void Layout();
    void CreateControls();
};
