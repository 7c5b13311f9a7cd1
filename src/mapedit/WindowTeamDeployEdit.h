#pragma once
#include "battle/BattleRecords.h"
#include "platform/CheckBox.h"
#include "platform/ControlArray.h"
#include "platform/EditField.h"
#include "platform/Label.h"
#include "platform/PushButton.h"
#include "platform/RadioButton.h"
#include "platform/Separator.h"
#include "platform/Window.h"

// The dialog "Deploying a team to a fixed position": one team's mega-tile, its place inside
// the mega-tile and whether the fixing belongs to the battle's map. It edits a copy; Set and
// Remove Position-Fixing write it into the battle's own record and refill both team lists.
class WindowTeamDeployEdit : public Window, public WindowInstance<WindowTeamDeployEdit> {
  public:
    // Index of the "not fixed" button of RadioButtonDirection; 0..7 run clockwise from "top".
    static constexpr int32_t DirectionNotFixed = 8;

    WindowTeamDeployEdit();

    FighterPtr myTeam;
    FighterPtr myGiveBackPointer;
    int32_t myMapNumber = 0;

    Label StaticTextTeam{*this};
    ControlArray<RadioButton, 9> RadioButtonDirection{*this};
    Separator Separator1{*this};
    Label StaticTextDirection{*this};
    Label StaticTextDirectionAdd{*this};
    Label StaticTextMapFixing{*this};
    CheckBox CheckBoxMap{*this};
    Label StaticTextMapAdd{*this};
    Separator Separator2{*this};
    Separator Separator3{*this};
    Label StaticTextDeployX{*this};
    EditField EditFieldDeployX{*this};
    Label StaticTextDeployY{*this};
    EditField EditFieldDeployY{*this};
    PushButton PushButtonDelete{*this};
    PushButton PushButtonCancel{*this};
    PushButton PushButtonSave{*this};
    Label StaticText1{*this};
    PushButton PushButtonHelp{*this};

    void PushButtonDelete_Action();
    void PushButtonCancel_Action();
    void PushButtonSave_Action();
    void PushButtonHelp_Action();
    void StoreBackTeam();
    void InitWithFighterTeam(const FighterPtr& team, int32_t x, int32_t y, int32_t mapNumber);
    void SaveFighterTeam();
    void RemoveFixingTheTeam();

  private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
};
