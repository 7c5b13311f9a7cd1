#include "battle/BattleClass.h"
#include "core/App.h"
#include "core/WindowAbout.h"
#include "core/WindowHelp.h"
#include "core/WindowKnownLimits.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/Host.h"
#include "preferences/KeptSideNations.h"
#include "preferences/WindowPreferences.h"

namespace {

// The main window takes the battle in place of its own and shows it; the shown side's canvas
// is drawn anew.
void takeBattle(WindowRozuruRidiv& w, const BattlePtr& battle) {
    w.myBattle = battle;
    w.InitWindowToBattle();
    w.CanvasOVM[w.TabPanelOVM.value()].refresh(true);
}

// Limits and problems are two tabs of one window.
void showKnownLimitsOnTab(int32_t tab) {
    WindowKnownLimits& limits = WindowKnownLimits::instance();
    limits.show();
    limits.TabPanel1.setValue(tab);
}

} // namespace

bool App::_FileMenuOpen_Action() {
    OpenCC2CustomBattleFile();
    return false;
}

void App::OpenCC2CustomBattleFile() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::OpenFile;
    request.title = "Select CC2 custom user battle file";
    request.filter = "any file";
    // A remembered folder that is gone opens the dialog where the battles folder lookup falls back.
    FolderItemPtr start = FolderItem::fromPath(gCC2BattleFolder);
    request.initialFolder = start && start->exists() && start->isFolder()
                                ? start
                                : FolderItem::fromPath(gmGetCC2BattleFolder());
    FolderItemPtr file = host().fileDialog(request);
    if (!isReadableFile(file))
        return;
    auto battle = std::make_shared<BattleClass>();
    battle->ReadFromFile(file);
    // A file in neither battle format gave nothing but its message: the battle being edited,
    // perhaps unsaved, stays rather than being swapped for an empty one.
    if (battle->VersionID.empty())
        return;
    WindowRozuruRidiv& w = WindowRozuruRidiv::instance();
    w.show();
    w.TitleFromFile(file);
    takeBattle(w, battle);
}

bool App::_FileMenuNew_Action() {
    auto battle = std::make_shared<BattleClass>();
    battle->Init();
    WindowRozuruRidiv& w = WindowRozuruRidiv::instance();
    w.show();
    w.setTitle("Vorthane");
    takeBattle(w, battle);
    return false;
}

bool App::_AppleMenuAbout_Action() {
    WindowAbout::instance().show();
    return false;
}

bool App::_MenuHelpKnownLimits_Action() {
    showKnownLimitsOnTab(0);
    return false;
}

bool App::_MenuHelpKnownProblems_Action() {
    showKnownLimitsOnTab(1);
    return false;
}

bool App::_MenuHelpTexts_Action() {
    WindowHelp::instance().show();
    return false;
}

// The user's side names and nation lists outlive the rebuilt nation table: the preferences file
// is not read again, and what is in force now is what the quit writes back.
bool App::_FileMenuSelectNewCC_Action() {
    KeptSideNations kept = KeptSideNations::take(*this);
    InitGlobalCCProperties();
    kept.applyTo(*this);
    loadCC2Installation();

    WindowRozuruRidiv& w = WindowRozuruRidiv::instance();
    if (w.visible())
        w.InitNationButtonsAndTexts();
    return false;
}

bool App::_FileMenuPreferences_Action() {
    WindowPreferences::instance().show();
    return false;
}
