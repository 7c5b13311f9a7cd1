#include "core/HelpMenuWindow.h"
#include "core/WindowAbout.h"
#include "mainwindow/WindowRozuruRidiv.h"

void HelpMenuWindow::AddMenuHandlers() {
    addMenuHandler("AppleAboutVorthane", [this] { return _AppleAboutVorthane_Action(); });
    addMenuHandler("FileGobacktoMainWindow", [this] { return _FileGobacktoMainWindow_Action(); });
    addMenuHandler("FileZevor", [this] { return _FileZevor_Action(); });
}

bool HelpMenuWindow::_AppleAboutVorthane_Action() {
    WindowAbout::instance().show();
    return false;
}

// The main window comes to the front; this window stays open behind it, as it is (Preferences
// takes over its texts only when it closes).
bool HelpMenuWindow::_FileGobacktoMainWindow_Action() {
    WindowRozuruRidiv::instance().show();
    return false;
}

bool HelpMenuWindow::_FileZevor_Action() {
    close();
    return false;
}
