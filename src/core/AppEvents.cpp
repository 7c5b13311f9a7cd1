/*
 * Start-up and quit of the application: start-up gives the settings their defaults, lets the
 * preferences file override them, loads the game installation and then readies the windows; quit
 * writes the preferences back.
 */
#include "core/App.h"
#include "core/Startup.h"
#include "core/WindowAbout.h"
#include "core/WindowHelp.h"
#include "core/WindowKnownLimits.h"
#include "core/WindowLoading.h"
#include "mapedit/WindowTeamDeployEdit.h"
#include "mapedit/WindowVLEdit.h"
#include "preferences/WindowPreferences.h"
#include "requisitionwindow/WindowRequisition.h"

void App::Event_Open() {
    InitDefaultSettings();
    InitGlobalCCProperties();
    // The preferences are read after the defaults and global properties, so that the file's values
    // override them.
    ReadPreferencesFile();
    if (gAskForNewFolderOnStart)
        clearCC2Folders();
    loadCC2Installation();

    // The requisition window builds its pool from the loaded team types when it is made.
    WindowRequisition::instance().hide();
    WindowHelp::instance().hide();
    WindowAbout::instance().hide();
    WindowKnownLimits::instance().hide();
    WindowPreferences::instance().hide();
    WindowTeamDeployEdit::instance().hide();
    WindowVLEdit::instance().hide();

    MakeDefaultView();
}

void App::loadCC2Installation() {
    gmCheckValidCC2Folders();

    WindowLoading& loading = WindowLoading::instance();
    loading.show();
    loading.MakeLoadings();
    loading.close();

    InitBatnamesBattleMenu();
}

void App::Event_Zevor() {
    WritePreferencesFile();
}

void App::Event_EnableMenuItems() {}
