/*
 * Connects menu item names to the window's command methods, and enables or disables those items
 * from the battle's state. AddMenuHandlers registers one handler per name. The three battle
 * submenus get indexed handlers that receive the chosen item's index. It also installs
 * Event_EnableMenuItems as the EnableMenuItems callback. Event_EnableMenuItems works out each
 * item's state from the battle's meshes, its first team slots, and the victory-location mode and
 * selection, then applies the states by name through the menu bar.
 */
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/MenuItem.h"

void WindowRozuruRidiv::AddMenuHandlers() {
    // The index of the chosen submenu item is passed on unchanged to the action, and from there to
    // LoadCC2Battle.
    addIndexedMenuHandler("MenuBatnamesBattle",
                          [this](int32_t index) { return _MenuBatnamesBattle_Action(index); });
    addMenuHandler("MapSelectMap", [this] { return _MapSelectMap_Action(); });
    addMenuHandler("MapSelectScenario", [this] { return _MapSelectScenario_Action(); });
    addMenuHandler("ForcesLoadforcesfromAlOOBAxOOBfiles",
                   [this] { return _ForcesLoadforcesfromAlOOBAxOOBfiles_Action(); });
    addMenuHandler("ForcesEditForces", [this] { return _ForcesEditForces_Action(); });
    addMenuHandler("FileSaveAsUserBattle", [this] { return _FileSaveAsUserBattle_Action(); });
    addMenuHandler("MapExchangeSetup", [this] { return _MapExchangeSetup_Action(); });
    addMenuHandler("MapCopyToRed", [this] { return _MapCopyToRed_Action(); });
    addMenuHandler("MapCopyToBlue", [this] { return _MapCopyToBlue_Action(); });
    addMenuHandler("EditEnableScenarioEditing",
                   [this] { return _EditEnableScenarioEditing_Action(); });
    addMenuHandler("FileSaveAsFolderBattle", [this] { return _FileSaveAsFolderBattle_Action(); });
    addMenuHandler("FileSaveAsScenario", [this] { return _FileSaveAsScenario_Action(); });
    addMenuHandler("FileSaveAsAlOOB", [this] { return _FileSaveAsAlOOB_Action(); });
    addMenuHandler("FileSaveAsAxOOB", [this] { return _FileSaveAsAxOOB_Action(); });
    addIndexedMenuHandler("MenuSingleBattle",
                          [this](int32_t index) { return _MenuSingleBattle_Action(index); });
    addIndexedMenuHandler("MenuOpsBattle",
                          [this](int32_t index) { return _MenuOpsBattle_Action(index); });
    addMenuHandler("FileOpenBattleFromFolder",
                   [this] { return _FileOpenBattleFromFolder_Action(); });
    addMenuHandler("MapImportOVMapfile", [this] { return _MapImportOVMapfile_Action(); });
    addMenuHandler("EditClear", [this] { return _EditClear_Action(); });
    // It is stored rather than called, so the states are worked out afresh each time the callback
    // runs.
    EnableMenuItems = [this] { Event_EnableMenuItems(); };
}

void WindowRozuruRidiv::Event_EnableMenuItems() {
    BattleClass* b = myBattle.get();
    // For example, with a battle whose Red mesh is missing, meshes is false. The three mesh items,
    // the scenario save and the folder save are then disabled, while the user-battle save and the
    // overview-map import stay enabled.
    const bool meshes = b && b->BattleDeploy[SideBlue] && b->BattleDeploy[SideRed];
    // Only slot 0 of each side is tested for the AlOOB and AxOOB saves.
    const bool blueSlot = b && b->BattleTeams[SideBlue][0];
    const bool redSlot = b && b->BattleTeams[SideRed][0];
    // Clear needs the victory-location mode, a selected row, and the victory list as the active
    // list (0, the value that ListBoxVL_CellClick sets).
    const bool clear =
        b && RadioButtonEditModeVL.value() && ListBoxVL.listIndex() >= 0 && myActiveListbox == 0;
    const std::pair<const char*, bool> states[] = {
        {"MapExchangeSetup", meshes},
        {"MapCopyToBlue", meshes},
        {"MapCopyToRed", meshes},
        {"FileSaveAsAlOOB", blueSlot},
        {"FileSaveAsAxOOB", redSlot},
        {"FileSaveAsScenario", meshes},
        {"FileSaveAsFolderBattle", meshes && blueSlot && redSlot},
        {"FileSaveAsUserBattle", b != nullptr},
        {"MapImportOVMapfile", b != nullptr},
        {"EditClear", clear},
    };
    const MenuItemPtr& bar = menuBar();
    // Without a menu bar no item changes, and a name the bar does not hold is skipped.
    if (!bar)
        return;
    for (const auto& [name, enabled] : states)
        if (MenuItemPtr item = bar->find(name))
            item->setEnabled(enabled);
}
