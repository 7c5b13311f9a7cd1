#pragma once
#include "platform/Label.h"
#include "platform/Rectangle.h"
#include "platform/Window.h"

// The small box shown while the game's base data is read; it names each file before it is read.
class WindowLoading : public Window, public WindowInstance<WindowLoading> {
  public:
    WindowLoading();

    Rectangle RoundRectangle1{*this};
    Label StaticText1{*this};

    void Event_Open();
    // Announces and runs the three loads of the base data.
    void MakeLoadings();

  private:
    void Layout();
    void CreateControls();
    // The label's new text is on screen before the load that follows it starts.
    void announce(const std::string& text);
};
