#pragma once
#include "battle/BattleClass.h"
#include "platform/Canvas.h"
#include "platform/CheckBox.h"
#include "platform/ControlArray.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/PushButton.h"
#include "platform/TabPanel.h"
#include "platform/Window.h"
#include <array>

class Graphics;
class TeamClass;
class WindowRozuruRidiv;

// The forces requisition window: the pool of team types on the right with the info panel
// under it, each side's roster of 9 infantry and 6 support places on a tab of its own.
class WindowRequisition : public Window, public WindowInstance<WindowRequisition> {
  public:
    // Upper bounds (side 2, requisition type 2, slot 15); only (0..1, 0..1, 0..14) is used.
    using Roster = std::array<std::array<std::array<FighterPtr, 16>, 3>, 3>;
    // Roster places of a side: infantry slots 0..8, then support slots 0..5.
    static constexpr int32_t PlacesPerSide = MaxTeamsPerSide;
    static constexpr int32_t RosterPlaces = MaxSides * PlacesPerSide;

    Roster myTeams;
    BattlePtr myReturnBattle;
    bool myZevorWithoutSaving = false;
    WindowRozuruRidiv* myReturnWindow = nullptr;
    bool myAllowAxisCapturedTeams = false;
    std::array<std::string, 11> myMsgText;

    ListBox ListBoxPool{*this};
    Label StaticTextMouseOverName{*this};
    Label StaticTextMouseOverDesc{*this};
    Label StaticTextMouseOverLongDesc{*this};
    TabPanel TabPanelForces{*this};
    ControlArray<Label, MaxSides> StaticTextForcesInfantry{*this};
    ControlArray<Label, RosterPlaces> StaticTextForcesName{*this};
    ControlArray<Label, RosterPlaces> StaticTextForcesDesc{*this};
    ControlArray<Label, MaxSides> StaticTextForcesSupport{*this};
    ControlArray<Canvas, RosterPlaces> CanvasForcesIcon{*this};
    PushButton PushButtonCancel{*this};
    PushButton PushButtonSave{*this};
    Canvas CanvasMouseOverIcon{*this};
    CheckBox CheckBoxAxisAllowCaptured{*this};
    PushButton PushButtonRestore{*this};
    PushButton PushButtonShowHelp{*this};

    WindowRequisition();

    // --- Pool list ---------------------------------------------------------------------
    bool ListBoxPool_CellTextPaint(Graphics& g, int32_t row, int32_t column, int32_t x, int32_t y);
    void ListBoxPool_ExpandRow(int32_t row);
    void ListBoxPool_CollapseRow(int32_t row);
    bool ListBoxPool_CellBackgroundPaint(Graphics& g, int32_t row, int32_t column);
    void ListBoxPool_DoubleClick();
    void ListBoxPool_Change();

    // --- Roster places, buttons and check box --------------------------------------------
    bool StaticTextForcesName_MouseDown(int32_t index, int32_t x, int32_t y);
    void StaticTextForcesName_MouseEnter(int32_t index);
    void StaticTextForcesName_MouseExit(int32_t index);
    bool CanvasForcesIcon_MouseDown(int32_t index, int32_t x, int32_t y);
    void CanvasForcesIcon_MouseEnter(int32_t index);
    void CanvasForcesIcon_MouseExit(int32_t index);
    void PushButtonCancel_Action();
    void PushButtonSave_Action();
    void CheckBoxAxisAllowCaptured_Action();
    void PushButtonRestore_Action();
    void PushButtonShowHelp_Action();

    // --- Window events and menu commands -----------------------------------------------
    void AddMenuHandlers();
    void Event_Zevor();
    void Event_Open();
    void Event_Resized();
    bool _AppleMenuAboutVorthane_Action();
    bool _FileMenuAccept_Action();
    bool _FileMenuZevorCancel_Action();
    bool _FileMenuRestore_Action();

    // --- Pool and rosters ----------------------------------------------------------------
    void InitForcesPool();
    void AdjustTextsToMyTeams();
    // The main window is only kept: Accept refreshes it while it is still the main window.
    void InitMyTeams(const BattlePtr& battle, WindowRozuruRidiv* window);
    void StoreChangesBack();
    void DeleteMyTeamsEntry(int32_t side, int32_t reqType, int32_t slot);
    void AddMyTeamsEntry(int32_t side, int32_t classNumber);
    void InitNationButtonsAndTexts();
    void ShowALittleHelpText();

  private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();

    // The info panel shows a team type: the pool's selected team and a roster team alike.
    void ShowTeamInInfoPanel(const TeamClass& team);
    // A warning of the load, or a refusal or limit of the roster rules: its title, the text
    // and the attention icon, shown; the short description is the caller's.
    void ShowInfoPanelAttention(const std::string& title, const std::string& text);
    // A group row has a blank at the start of its class column; a team row has its number.
    bool IsPoolGroupRow(int32_t row) const;
    // Roster place of a roster index: its slot, or none for an index outside 0..29.
    FighterPtr RosterSlotOfPlace(int32_t index) const;
    void RetireAtPlace(int32_t index);
    void ShowTeamAtPlace(int32_t index);
    void Accept();
    void Cancel();
    void Restore();
};
