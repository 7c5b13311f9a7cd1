#include "mainwindow/WindowRozuruRidiv.h"
#include <string>

namespace {

void showDate(WindowRozuruRidiv& w, size_t side, const DateTimePtr& date) {
    auto text = [&](int32_t n) { return date ? std::to_string(n) : std::string(); };
    w.EditFieldOOByy[side].setText(text(date ? date->Year : 0));
    w.EditFieldOOBmm[side].setText(text(date ? date->Month : 0));
    w.EditFieldOOBdd[side].setText(text(date ? date->Day : 0));
    w.EditFieldOOBhh[side].setText(text(date ? date->Hour : 0));
}

} // namespace

// The texts go through the fields' own setters, so their change handling stores the map number
// and the initial side back and puts "0" in place of a negative blow time.
void WindowRozuruRidiv::InitMapNumberEditField() {
    if (!myBattle) {
        EditFieldMapNumber.setText("");
        StaticTextMapSize.setText("");
        EditFieldBatName.setText("");
        EditFieldBatDesc.setText("");
        EditFieldBridgeBlowTime.setText("0");
        PopupMenuInitialsetup.setListIndex(-1);
        for (size_t side = 0; side < MaxSides; ++side)
            showDate(*this, side, nullptr);
        return;
    }
    BattleClass& battle = *myBattle;
    EditFieldMapNumber.setText(std::to_string(battle.CC2Map));
    // A battle without a map shows no size rather than the size of the battle shown before.
    StaticTextMapSize.setText(battle.AssociatedMap
                                  ? std::to_string(battle.AssociatedMap->WidthDeploy) + "x" +
                                        std::to_string(battle.AssociatedMap->HeightDeploy)
                                  : std::string());
    EditFieldBatName.setText(battle.Name);
    EditFieldBatDesc.setText(battle.Description);
    EditFieldBridgeBlowTime.setText(std::to_string(battle.BridgeBlowTime));
    int32_t side = battle.SideToUseForInitialSetup;
    PopupMenuInitialsetup.setListIndex(side >= 0 && side < PopupMenuInitialsetup.rowCount() ? side
                                                                                            : -1);
    for (size_t s = 0; s < MaxSides; ++s)
        showDate(*this, s, battle.ReinforcementDates[s]);
}
