/*
 * Builds the About box. The constructor lays out the window, places the labels and the icon
 * canvas, and hooks the Open event, which fills in the version text only when the window opens.
 */
#include "core/WindowAbout.h"
#include "basedata/PictureResources.h"
#include "core/Constants.h"

WindowAbout::WindowAbout() {
    Layout();
    CreateControls();
    Open = [this] { Event_Open(); };
}

void WindowAbout::Layout() {
    WindowLayout l;
    l.title = "About Vorthane";
    l.width = 375;
    l.height = 146;
    l.visible = true;
    applyLayout(l);
}

void WindowAbout::CreateControls() {
    StaticText1.setBounds(147, 14, 145, 32);
    StaticText1.setTextSize(10);
    StaticText1.setAlignment(TextAlign::Center);
    StaticText1.setMultiline(true);
    StaticText1.setText("Vorthane\nbattle editor for CC2");

    Canvas1.setBounds(12, 8, 128, 128);
    // The icon is drawn as the backdrop of a 128 by 128 canvas.
    Canvas1.setBackdrop(VorthaneIcon());

    StaticText2.setBounds(147, 58, 225, 60);
    StaticText2.setTextSize(9);
    StaticText2.setMultiline(true);
    StaticText2.setTextColor(rgb(0x40, 0x80, 0x00));
    StaticText2.setText("Builds custom battles from the game's own data: maps, victory locations, "
                        "deployment zones and the forces of both sides.");

    StaticTextVersion.setBounds(236, 120, 100, 20);
    StaticTextVersion.setTextSize(10);
    StaticTextVersion.setAlignment(TextAlign::Right);
}

// The version label is left without text in CreateControls and filled here from ProgramVersion.
void WindowAbout::Event_Open() {
    StaticTextVersion.setText(ProgramVersion);
}
