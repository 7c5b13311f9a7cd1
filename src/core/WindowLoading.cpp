/*
 * Builds the small borderless loading banner and drives the start-up loads. MakeLoadings announces
 * each game file before loading it through the App, so the message names the file being read, and
 * it ends with "Done.".
 */
#include "core/WindowLoading.h"
#include "core/App.h"

WindowLoading::WindowLoading() {
    Layout();
    CreateControls();
    Open = [this] { Event_Open(); };
}

void WindowLoading::Layout() {
    WindowLayout l;
    l.title = "Vorthane - loading file";
    l.width = 326;
    l.height = 36;
    l.minWidth = 326;
    l.minHeight = 36;
    // The size is fixed, because the minimum equals the size and resizing is off.
    l.resizable = false;
    l.frame = WindowFrame::PlainBox;
    l.hasBackColor = true;
    l.backColor = rgb(0x5c, 0x67, 0x1a);
    l.visible = false;
    applyLayout(l);
}

void WindowLoading::CreateControls() {
    RoundRectangle1.setBounds(5, 4, 316, 28);
    RoundRectangle1.setFillColor(rgb(0x4f, 0x64, 0x23));
    RoundRectangle1.setBorderWidth(0);
    RoundRectangle1.setCornerSize(16, 16);

    StaticText1.setBounds(20, 10, 286, 32);
    StaticText1.setTextSize(12);
    StaticText1.setBold(true);
    StaticText1.setTextColor(rgb(0xff, 0xef, 0x04));
    StaticText1.setMultiline(true);
    StaticText1.setAlignment(TextAlign::Center);
}

void WindowLoading::Event_Open() {
    StaticText1.setAlignment(TextAlign::Center);
}

void WindowLoading::announce(const std::string& text) {
    StaticText1.setText(text);
    // Redraws at once, so the new text is on screen before the load that follows it starts.
    refreshNow();
}

void WindowLoading::MakeLoadings() {
    // Labels show their text as it is: one "&" between the two file names.
    announce("Loading:  CC2 files 'Teams' & 'TeamDesc'...");
    app().LoadCC2FileTeams();
    announce("Loading:  CC2 file 'Gadget0'...");
    app().LoadCC2GadgetFile(GameVersion, 0);
    announce("Loading:  CC2 file 'Batnames'...");
    app().LoadCC2FileBatnames();
    announce("Done.");
}
