/*
 * Runs the program's start-up in a fixed order. File types are registered first, then the App is
 * created and given the main menu bar and the Zevor handler. The menu handlers are bound to that
 * App next, and only then does the App's open event run.
 */
#include "core/Startup.h"
#include "core/App.h"
#include "core/FileTypes.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/Application.h"

void Startup() {
    InitFileTypes();
    // NewAppInstance must come before ApplicationAddMenuHandlers, whose lambdas capture a
    // reference to the App that createApp makes.
    NewAppInstance();
    ApplicationAddMenuHandlers();
    // The main window is made in the open event's last step: its own open handling needs the
    // settings, tables and battle menus that the open event sets up first.
    app().Event_Open();
}

void InitFileTypes() {
    FileTypes::_Initialize();
}

void NewAppInstance() {
    createApp();
    Application::setMenuBar(MenuBar1::instance());
    Application::setZevor([] { app().Event_Zevor(); });
}

void ApplicationAddMenuHandlers() {
    // Each handler holds this reference rather than looking the App up again, so the App must
    // outlive every menu choice.
    App& a = app();
    Application::addMenuHandler("FileMenuOpen", [&a] { return a._FileMenuOpen_Action(); });
    Application::addMenuHandler("FileMenuNew", [&a] { return a._FileMenuNew_Action(); });
    Application::addMenuHandler("AppleMenuAbout", [&a] { return a._AppleMenuAbout_Action(); });
    Application::addMenuHandler("MenuHelpKnownLimits",
                                [&a] { return a._MenuHelpKnownLimits_Action(); });
    Application::addMenuHandler("FileMenuPreferences",
                                [&a] { return a._FileMenuPreferences_Action(); });
    Application::addMenuHandler("FileMenuSelectNewCC",
                                [&a] { return a._FileMenuSelectNewCC_Action(); });
    Application::addMenuHandler("MenuHelpTexts", [&a] { return a._MenuHelpTexts_Action(); });
    Application::addMenuHandler("MenuHelpKnownProblems",
                                [&a] { return a._MenuHelpKnownProblems_Action(); });
}

// Shows the single instance of the main window.
void MakeDefaultView() {
    WindowRozuruRidiv::instance().show();
}
