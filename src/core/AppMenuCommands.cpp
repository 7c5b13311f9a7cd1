#include "core/App.h"
#include "core/WindowAbout.h"
#include "core/WindowHelp.h"
#include "core/WindowKnownLimits.h"
#include "preferences/WindowPreferences.h"

bool App::_AppleMenuAbout_Action() {
    WindowAbout::instance().show();
    return false;
}

bool App::_MenuHelpKnownLimits_Action() {
    WindowKnownLimits& limits = WindowKnownLimits::instance();
    limits.show();
    limits.TabPanel1.setValue(0);
    return false;
}

bool App::_MenuHelpKnownProblems_Action() {
    WindowKnownLimits& limits = WindowKnownLimits::instance();
    limits.show();
    limits.TabPanel1.setValue(1);
    return false;
}

bool App::_MenuHelpTexts_Action() {
    WindowHelp::instance().show();
    return false;
}

bool App::_FileMenuPreferences_Action() {
    WindowPreferences::instance().show();
    return false;
}
