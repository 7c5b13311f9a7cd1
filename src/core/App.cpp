/*
 * Holds the single App, made by app() on first use or replaced by createApp(), and sets its
 * default settings. The constructor sizes gTeams to MaxTeams + 1 entries, so any id from 0 to
 * MaxTeams indexes it.
 */
#include "core/App.h"

namespace {
std::unique_ptr<App>& instance() {
    static std::unique_ptr<App> a;
    return a;
}
} // namespace

App::App()
    : gTeams(MaxTeams + 1), gMainFourNations(MaxNationalityIDs + 1), gUIstrings(UIstringCount) {}

App::~App() = default;

App& app() {
    if (!instance())
        createApp();
    return *instance();
}

App& createApp() {
    // An existing instance is replaced, and the old one is destroyed.
    instance() = std::make_unique<App>();
    return *instance();
}

// Only the settings listed here are reset; any other member keeps its value.
void App::InitDefaultSettings() {
    gPreferencesFileAbsolutePath.clear();
    gLastErrorCode = 0;
    gAskForNewFolderOnStart = false;
    gDeleteThisFileString = ".DS_Store";
    gDeleteSpecialFileEnabled = true;
    gDeleteHiddenFileEnabled = false;
    gEnableScenarioEditing = true;
    gSaveWithComments = true;
    gEditTitleLength = 80;
    gCC2CDTitle = "Zevor Combat";
    gEliminateEmptyInputColumns = true;
    gUIstrings[UIstringArmy] = "Army";
    gUIstrings[UIstringAirborne] = "Airborne";
    gUIstrings[UIstringSpecial] = "Special";
    gUIstrings[UIstringInfantry] = "Infantry";
    gUIstrings[UIstringSupport] = "Support";
    gBatnamesBattleMenuCount = 1;
    gOpsBattleMenuCount = 1;
    gSingleBattleMenuCount = 1;
}
