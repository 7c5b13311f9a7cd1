/*
 * Declares the battle editor's main window. It keeps the loaded battle, the map's on-screen
 * geometry, the cell under the pointer and the picked team, alongside every control of the form.
 * Per-side controls live in PerSide arrays indexed by side number, so one handler with a side
 * argument serves both sides. A press on a map canvas edits the cell held in myXDeploy and
 * myYDeploy, and redraws paint the shown tab's canvas from the same state.
 */
#pragma once
#include "battle/BattleClass.h"
#include "platform/Canvas.h"
#include "platform/ControlArray.h"
#include "platform/EditField.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/PopupMenu.h"
#include "platform/RadioButton.h"
#include "platform/Rectangle.h"
#include "platform/TabPanel.h"
#include "platform/Window.h"

// The battle editor's main window: one overview-map canvas per side, each side's team lists,
// the victory-location list, the edit modes and the battle's and scenario's fields.
class WindowRozuruRidiv : public Window, public WindowInstance<WindowRozuruRidiv> {
  public:
    // One control per side, indexed by the side number; the form places the red side's copy 305
    // pixels right of the blue side's.
    template <class C> using PerSide = ControlArray<C, MaxSides>;

    // With no battle, a press on the map and a map redraw do nothing beyond applying a pending
    // list reorder.
    BattlePtr myBattle;
    // Pixel size of one map cell: cell (x, y) starts at map pixel (x * s, y * s), so with s = 10
    // cell (3, 2) covers pixels 30 to 39 across and 20 to 29 down; 0 or less draws no map.
    int32_t mySquareSize = 0;
    // Canvas pixel on which the map's pixel (0, 0) lies, top then left.
    int32_t myOVMTop = 0;
    int32_t myOVMLeft = 0;
    // The map's pixel extent; the picture and grid are drawn one pixel wider and taller, so the
    // closing grid lines at the width and height show.
    int32_t myOVMWidth = 0;
    int32_t myOVMHeight = 0;
    // Cell under the pointer: the cell a press edits and the cursor frame marks. A press edits it
    // only when both lie in 0 to MaxMegaTilesPerAxis - 1.
    int32_t myXDeploy = 0;
    int32_t myYDeploy = 0;
    // Set while the victory-location list waits to be rebuilt; the next map press or map redraw
    // calls ReArrangeVLsToListBox and clears it.
    bool myReorderVL = false;
    PicturePtr myOriginalOVM;
    // Picture copied under the grid; when null, the map area is left blank.
    PicturePtr myAdjustedOVM;
    // Team slot a press places in team-deployment mode; it is checked against MaxSides and
    // MaxTeamsPerSide, and an out-of-range slot makes the press do nothing.
    int32_t myTeamSide = 0;
    int32_t myTeamNumber = 0;
    int32_t myActiveListbox = 0;

    // One page per side, each holding that side's CanvasOVM; its value picks the canvas that
    // CanvasOVMRePaint draws on.
    TabPanel TabPanelOVM{*this};
    PerSide<Canvas> CanvasOVM{*this};
    PerSide<Rectangle> RectangleSideBackground{*this};
    PerSide<ListBox> ListBoxInfTeams{*this};
    Label StaticTextAlliedTeams{*this};
    Label StaticTextAlliedRequisition{*this};
    PerSide<EditField> EditFieldRequisition{*this};
    PerSide<Canvas> CanvasNationButton{*this};
    PerSide<ListBox> ListBoxSupTeams{*this};
    Label StaticTextAxisTeams{*this};
    Label StaticTextAxisRequisition{*this};
    ListBox ListBoxVL{*this};
    GroupBox GroupBoxEditModes{*this};
    RadioButton RadioButtonEditModeVL{*this};
    RadioButton RadioButtonEditModeDeployment{*this};
    // Its row index, 0 to 3, is the deployment value a press writes into the side's mesh.
    PopupMenu PopupMenuEditDeployment{*this};
    RadioButton RadioButtonTeamDeployment{*this};
    GroupBox GroupBoxBattle{*this};
    Label StaticTextBatName{*this};
    Label StaticTextBatDesc{*this};
    Label StaticTextMapSize{*this};
    Label StaticTextMapNumber{*this};
    EditField EditFieldMapNumber{*this};
    EditField EditFieldBatName{*this};
    EditField EditFieldBatDesc{*this};
    GroupBox GroupBoxScenario{*this};
    Label StaticTextReinforcements{*this};
    Label StaticTextYY{*this};
    Label StaticTextMM{*this};
    Label StaticTextDD{*this};
    Label StaticTextHH{*this};
    Label StaticTextReinforceAlOOB{*this};
    PerSide<EditField> EditFieldOOByy{*this};
    PerSide<EditField> EditFieldOOBmm{*this};
    PerSide<EditField> EditFieldOOBdd{*this};
    PerSide<EditField> EditFieldOOBhh{*this};
    Label StaticTextReinforceAxOOB{*this};
    Label StaticTextBridgeBlowTime{*this};
    EditField EditFieldBridgeBlowTime{*this};
    Label StaticTextInitialSetup{*this};
    PopupMenu PopupMenuInitialsetup{*this};
    Label StaticTextHelpVL{*this};

    WindowRozuruRidiv();

    // --- Battle into the form and back, side names, opening --------------------------
    void Event_Open();
    void InitMapNumberEditField();
    void InitListBoxTeams(int32_t side);
    void InitNationButtonsAndTexts();
    void ToggleModdingFeatures(bool on);
    void PrepareForSaving();

    // --- Team lists, victory-location list, edit modes and field events --------------
    void InitListBoxVL();
    void ReArrangeVLsToListBox();
    // Binds the events of the lists, side panels, edit modes and fields to their handlers.
    void BindListAndFieldEvents();

    bool ListBoxInfTeams_CellClick(int32_t side, int32_t row, int32_t column, int32_t x, int32_t y);
    bool ListBoxInfTeams_CellBackgroundPaint(int32_t side, Graphics& g, int32_t row,
                                             int32_t column);
    bool ListBoxSupTeams_CellClick(int32_t side, int32_t row, int32_t column, int32_t x, int32_t y);
    bool ListBoxSupTeams_CellBackgroundPaint(int32_t side, Graphics& g, int32_t row,
                                             int32_t column);
    bool StaticTextAlliedTeams_MouseDown(int32_t x, int32_t y);
    bool StaticTextAxisTeams_MouseDown(int32_t x, int32_t y);
    bool CanvasNationButton_MouseDown(int32_t side, int32_t x, int32_t y);
    void EditFieldRequisition_TextChange(int32_t side);

    bool ListBoxVL_HeaderPressed(int32_t column);
    bool ListBoxVL_DragReorderRows(int32_t newPosition, int32_t parentRow);
    void ListBoxVL_CellTextChange(int32_t row, int32_t column);
    bool ListBoxVL_CellClick(int32_t row, int32_t column, int32_t x, int32_t y);
    bool ListBoxVL_CellBackgroundPaint(Graphics& g, int32_t row, int32_t column);
    bool ListBoxVL_CellTextPaint(Graphics& g, int32_t row, int32_t column, int32_t x, int32_t y);

    bool GroupBoxEditModes_MouseDown(int32_t x, int32_t y);
    bool GroupBoxBattle_MouseDown(int32_t x, int32_t y);
    bool GroupBoxScenario_MouseDown(int32_t x, int32_t y);
    void RadioButtonEditModeVL_Action();
    void RadioButtonEditModeDeployment_Action();
    void RadioButtonTeamDeployment_Action();
    void PopupMenuEditDeployment_Change();
    void EditFieldMapNumber_TextChange();
    void EditFieldBatName_TextChange();
    void EditFieldBatDesc_TextChange();
    void EditFieldOOByy_TextChange();
    void EditFieldOOBmm_TextChange();
    void EditFieldOOBdd_TextChange();
    void EditFieldOOBhh_TextChange();
    void EditFieldBridgeBlowTime_TextChange();
    void PopupMenuInitialsetup_Change();

    // --- Map canvas geometry, drawing and click editing ------------------------------
    void InitOVMtoMapDimensions(bool askFile);
    void DetectDeployCursorPosition(int32_t x, int32_t y);
    void InitWindowToBattle();
    // Draws onto the canvas of the shown tab, with the zones of `side`; when the tab's value is no
    // side, it only applies a pending list reorder.
    void CanvasOVMRePaint(int32_t side, int32_t mouseX, int32_t mouseY, bool clearFirst);
    // The pointer coordinates go unused: the press acts on myXDeploy and myYDeploy, which must
    // already hold the cell under the pointer.
    void CanvasOVMMouseDownAction(int32_t side, int32_t x, int32_t y);
    // Slot of the victory location on cell (x, y), or -1 when there is none or no battle.
    int32_t DetectVictoryLocation(int32_t x, int32_t y);
    // First slot with value 0 lying on (0, 0), or -1 when every slot is taken or there is no
    // battle.
    int32_t GetFirstFreeVL();
    bool CanvasOVM_MouseDown(int32_t side, int32_t x, int32_t y);
    void CanvasOVM_MouseDrag(int32_t side, int32_t x, int32_t y);
    void CanvasOVM_MouseMove(int32_t side, int32_t x, int32_t y);
    void CanvasOVM_Paint(int32_t side);
    void BindMapCanvasEvents();
    void ListBoxInfTeams_DoubleClick(int32_t side);
    void ListBoxSupTeams_DoubleClick(int32_t side);
    // The map of the given side's mesh drawn onto one canvas (the shown one, or the one
    // being painted).
    void DrawOVMOnto(Canvas& target, int32_t side, int32_t mouseX, int32_t mouseY, bool clearFirst);

    // --- Battle loads and saves, menu commands and their enabling --------------------
    void LoadMapByMapFile();
    void LoadMapByScenarioFile();
    void LoadOOB();
    void LoadCC2Battle(int32_t index, bool singleBattle);
    void LoadBattleFromAnyFolder();
    void SaveAsCC2UserBattle();
    // The title shows the end of the file's path, as many characters as the settings say.
    void TitleFromFile(const FolderItemPtr& file);

    void AddMenuHandlers();
    void Event_EnableMenuItems();
    bool _MenuBatnamesBattle_Action(int32_t index);
    bool _MapSelectMap_Action();
    bool _MapSelectScenario_Action();
    bool _ForcesLoadforcesfromAlOOBAxOOBfiles_Action();
    bool _ForcesEditForces_Action();
    bool _FileSaveAsUserBattle_Action();
    bool _MapExchangeSetup_Action();
    bool _MapCopyToRed_Action();
    bool _MapCopyToBlue_Action();
    bool _EditEnableScenarioEditing_Action();
    bool _FileSaveAsFolderBattle_Action();
    bool _FileSaveAsScenario_Action();
    bool _FileSaveAsAlOOB_Action();
    bool _FileSaveAsAxOOB_Action();
    bool _MenuSingleBattle_Action(int32_t index);
    bool _MenuOpsBattle_Action(int32_t index);
    bool _FileOpenBattleFromFolder_Action();
    bool _MapImportOVMapfile_Action();
    bool _EditClear_Action();
    // The requisition window on that side's tab, its rosters loaded from this battle.
    void ShowForcesRequisitionScreen(int32_t side);

  private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();

    // A drag repeats the press's action on every move: a refusal told by a beep is told once.
    bool beepedThisPress_ = false;
};
