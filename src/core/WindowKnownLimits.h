/*
 * Declares the known-limits window with its tab panel, the labels of both tabs and the picture
 * canvas as public members. It also declares the handlers that the constructor binds to the
 * canvas's mouse-down and to the window's open and resize events.
 */
#pragma once
#include "core/HelpMenuWindow.h"
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/TabPanel.h"

// The system's limits, the game files it needs, and how it copes with damaged game files.
class WindowKnownLimits : public HelpMenuWindow, public WindowInstance<WindowKnownLimits> {
  public:
    WindowKnownLimits();

    TabPanel TabPanel1{*this};
    Label StaticTextHeading{*this};
    Label StaticTextSides{*this};
    Label StaticTextCC2TeamNumber{*this};
    Label StaticTextMaxTeams{*this};
    Label StaticTextMaxSoldiers{*this};
    Label StaticTextMaxVL{*this};
    Label StaticTextMainNations{*this};
    Label StaticTextMaxNations{*this};
    Label StaticTextHead2{*this};
    Label StaticTextNeededFiles{*this};
    Label StaticTextProblemsHeading{*this};
    Label StaticTextProblemsText{*this};
    Canvas Canvas1{*this};

    // Opens the Preferences window wherever the click lands, since the coordinates are ignored.
    bool Canvas1_MouseDown(int32_t x, int32_t y);
    void Event_Resized();
    void Event_Open();

  private:
    void Layout();
    void CreateControls();
};
