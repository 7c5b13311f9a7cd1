#include "core/App.h"
#include "core/Text.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/Host.h"
#include "platform/HostText.h"

namespace {

// The item at the path when it is a usable file of that name (in any letter case).
FolderItemPtr usableFileNamed(const std::string& path, const std::string& name) {
    FolderItemPtr item = FolderItem::fromPath(path);
    return isReadableFile(item) && Text::equalsIgnoreCase(item->name(), name) ? item : nullptr;
}

FolderItemPtr askForFile(FileDialogRequest::Kind kind, const std::string& title,
                         const std::string& prompt, const std::string& filter,
                         const std::string& startFolder) {
    FileDialogRequest request;
    request.kind = kind;
    request.title = title;
    request.prompt = prompt;
    request.filter = filter;
    request.initialFolder = FolderItem::fromPath(startFolder);
    return host().fileDialog(request);
}

FolderItemPtr askForGameFile(const std::string& title, const std::string& startFolder) {
    FolderItemPtr file =
        askForFile(FileDialogRequest::Kind::OpenFile, title, {}, "special/CC2TXT", startFolder);
    return isReadableFile(file) ? file : nullptr;
}

void setMapNumber(BattleClass& battle, int32_t number) {
    battle.CC2Map = number;
    battle.CC2Index = number % 10;
    battle.CC2MiniMap = number;
    battle.CC2Operation = number / 10;
    battle.CC2Sector = battle.CC2Operation / 10;
}

void copyListEntry(BattleClass& battle, const BattleClass& entry) {
    battle.Name = entry.Name;
    battle.CC2Index = entry.CC2Index;
    battle.CC2MiniMap = entry.CC2MiniMap;
    battle.CC2Operation = entry.CC2Operation;
    battle.CC2Sector = entry.CC2Sector;
    battle.Available = entry.Available;
}

// Reads the AlOOB file, then the AxOOB file, of one battle folder; a missing AlOOB file is told
// instead of the AxOOB one, which is then not looked for.
void readBothForces(BattleClass& battle, const std::string& alPath, const std::string& axPath,
                    const std::string& alMissing, const std::string& axMissing) {
    FolderItemPtr al = usableFileNamed(alPath, "ALOOB");
    if (!al) {
        host().messageBox(alMissing);
        return;
    }
    battle.ReadFromOOBFile(al, SideBlue);
    if (FolderItemPtr ax = usableFileNamed(axPath, "AXOOB"))
        battle.ReadFromOOBFile(ax, SideRed);
    else
        host().messageBox(axMissing);
}

// An order-of-battle file is the side its name says; any other name is no forces file.
int32_t forcesSideOf(const FolderItemPtr& file) {
    std::string name = Text::upper(file->name());
    if (name == "ALOOB")
        return SideBlue;
    if (name == "AXOOB")
        return SideRed;
    return SideNeutral;
}

void refresh(WindowRozuruRidiv& w) {
    w.InitWindowToBattle();
    const int32_t shown = w.TabPanelOVM.value();
    // A battle without a map draws nothing; its canvas is emptied through its own paint rather
    // than left showing the map of the battle loaded before.
    if (!w.myBattle->AssociatedMap && shown >= 0 && shown < MaxSides)
        w.CanvasOVM[static_cast<size_t>(shown)].refresh(true);
    else
        w.CanvasOVMRePaint(shown, -1, -1, true);
}

std::string battlesFolder() {
    return app().gmGetCC2DataBattlesFolder("", "");
}

} // namespace

void WindowRozuruRidiv::TitleFromFile(const FolderItemPtr& file) {
    int32_t length = app().gEditTitleLength;
    setTitle(HostText::lastLetters(HostText::shown(file->absolutePath()),
                                   length > 0 ? static_cast<size_t>(length) : 0));
}

void WindowRozuruRidiv::LoadMapByMapFile() {
    if (!myBattle)
        return;
    FolderItemPtr file =
        askForGameFile("Select a CC2 'Map###' file", app().gmGetCC2DataMapsFolder(""));
    if (!file)
        return;
    auto map = std::make_shared<MapClass>();
    map->Name = file->name();
    map->DataAbsolutePathOnLoad = file->absolutePath();
    map->GetMapDimensionsFromFile();
    if (!myBattle->AssociatedMap) {
        myBattle->AssociatedMap = map;
    } else {
        myBattle->AssociatedMap->Name = map->Name;
        myBattle->AssociatedMap->WidthDeploy = map->WidthDeploy;
        myBattle->AssociatedMap->HeightDeploy = map->HeightDeploy;
    }
    const std::string& name = myBattle->AssociatedMap->Name;
    setMapNumber(*myBattle, Text::toInt32(name.size() > 3 ? name.substr(3, 3) : std::string()));
    refresh(*this);
}

void WindowRozuruRidiv::LoadMapByScenarioFile() {
    if (!myBattle)
        return;
    FolderItemPtr file = askForGameFile("Select a CC2 Scenario file", battlesFolder());
    if (!file)
        return;
    // Read aside first: a file that holds no battle gives its messages and leaves the battle
    // being edited, perhaps unsaved, as it was. A battle read replaces it in the same record,
    // which the requisition window may hold.
    BattleClass read;
    read.ReadFromFile(file);
    if (!read.AssociatedMap)
        return;
    *myBattle = read;
    TitleFromFile(file);
    refresh(*this);
}

void WindowRozuruRidiv::LoadOOB() {
    if (!myBattle)
        return;
    FolderItemPtr file = askForGameFile("Select a CC2 AlOOB or AxOOB file", battlesFolder());
    if (!file)
        return;
    int32_t side = forcesSideOf(file);
    if (side != SideNeutral) {
        myBattle->ReadFromOOBFile(file, side);
        std::string path = file->absolutePath();
        std::string other = path.substr(0, path.size() - 4) + (side == SideBlue ? "xOOB" : "lOOB");
        FolderItemPtr sibling = FolderItem::fromPath(other);
        if (isReadableFile(sibling)) {
            int32_t siblingSide = forcesSideOf(sibling);
            if (siblingSide != SideNeutral)
                myBattle->ReadFromOOBFile(sibling, siblingSide);
        }
    }
    InitWindowToBattle();
}

void WindowRozuruRidiv::LoadCC2Battle(int32_t index, bool singleBattle) {
    BattlePtr entry = app().gBatNames;
    for (int32_t steps = 0; entry && steps < index; ++steps)
        entry = entry->successor;
    if (!entry || !myBattle)
        return;

    App& a = app();
    std::string folderName = (singleBattle ? "1" : "") + std::to_string(entry->CC2Operation) +
                             std::to_string(entry->CC2Index);
    // Both are looked for before the battle is touched: a failed load leaves the battle as the
    // form still shows it, so the next save cannot mix the two.
    FolderItemPtr folder = FolderItem::fromPath(a.gmGetCC2DataBattlesFolder(folderName, ""));
    if (!folder || !folder->exists() || !folder->isFolder() ||
        !Text::equalsIgnoreCase(folder->name(), folderName)) {
        host().messageBox("Battle folder '" + folderName + "' not found.");
        return;
    }
    FolderItemPtr scenario =
        usableFileNamed(a.gmGetCC2DataBattlesFolder(folderName, "Scenario"), "SCENARIO");
    if (!scenario) {
        host().messageBox("Scenario file for '" + folderName + "' not found.");
        return;
    }

    myBattle->Init();
    copyListEntry(*myBattle, *entry);
    myBattle->ReadFromFile(scenario);
    TitleFromFile(scenario);
    readBothForces(*myBattle, a.gmGetCC2DataBattlesFolder(folderName, "AlOOB"),
                   a.gmGetCC2DataBattlesFolder(folderName, "AxOOB"),
                   "AlOOB file '" + folderName + "' not found.",
                   "AxOOB file '" + folderName + "' not found.");
    myBattle->Description = myBattle->Name;
    copyListEntry(*myBattle, *entry);
    refresh(*this);
}

void WindowRozuruRidiv::LoadBattleFromAnyFolder() {
    if (!myBattle) {
        myBattle = std::make_shared<BattleClass>();
        myBattle->Init();
    }
    FolderItemPtr folder = askForFile(
        FileDialogRequest::Kind::ChooseFolder, "Load your CC2-Battle from a Folder",
        "Select a folder for loading the CC2-Scenario/AlOOB/AxOOB files", {}, battlesFolder());
    if (!folder || !folder->exists() || !folder->isFolder())
        return;
    std::string path = folder->absolutePath();
    if (path.empty() || path.back() != ':')
        path += ':';
    FolderItemPtr scenario = usableFileNamed(path + "Scenario", "SCENARIO");
    if (!scenario) {
        host().messageBox("Scenario file for not found.");
        return;
    }
    myBattle->ReadFromFile(scenario);
    TitleFromFile(scenario);
    readBothForces(*myBattle, path + "AlOOB", path + "AxOOB", "AlOOB file not found.",
                   "AxOOB file not found.");
    const std::string map = std::to_string(myBattle->CC2Map);
    myBattle->Description = "Battle on Map" + map;
    myBattle->Name = "Battle" + map;
    setMapNumber(*myBattle, myBattle->CC2Map);
    refresh(*this);
}
