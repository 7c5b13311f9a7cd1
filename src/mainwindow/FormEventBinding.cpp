/*
 * Connects each control's event slot to the member handler of the same name, through a lambda that
 * forwards the arguments and returns the handler's result. The team lists, requisition fields,
 * nation buttons and date fields exist once per side and are bound in one loop; the single
 * controls are bound after it.
 */
#include "mainwindow/WindowRozuruRidiv.h"

// Both members of an array share a handler, which is told the member's index as its side.
void WindowRozuruRidiv::BindListAndFieldEvents() {
    for (size_t s = 0; s < MaxSides; ++s) {
        // Each lambda keeps its own copy of the side, so every control reports the index it was
        // bound at, not the loop's last value.
        const auto side = static_cast<int32_t>(s);
        ListBoxInfTeams[s].CellClick = [this, side](int32_t row, int32_t column, int32_t x,
                                                    int32_t y) {
            return ListBoxInfTeams_CellClick(side, row, column, x, y);
        };
        ListBoxInfTeams[s].CellBackgroundPaint = [this, side](Graphics& g, int32_t row,
                                                              int32_t column) {
            return ListBoxInfTeams_CellBackgroundPaint(side, g, row, column);
        };
        ListBoxSupTeams[s].CellClick = [this, side](int32_t row, int32_t column, int32_t x,
                                                    int32_t y) {
            return ListBoxSupTeams_CellClick(side, row, column, x, y);
        };
        ListBoxSupTeams[s].CellBackgroundPaint = [this, side](Graphics& g, int32_t row,
                                                              int32_t column) {
            return ListBoxSupTeams_CellBackgroundPaint(side, g, row, column);
        };
        EditFieldRequisition[s].TextChange = [this, side] {
            EditFieldRequisition_TextChange(side);
        };
        CanvasNationButton[s].MouseDown = [this, side](int32_t x, int32_t y) {
            return CanvasNationButton_MouseDown(side, x, y);
        };
        // The date fields of every side share one handler per field, with no side argument; each
        // handler only resets myActiveListbox.
        EditFieldOOByy[s].TextChange = [this] { EditFieldOOByy_TextChange(); };
        EditFieldOOBmm[s].TextChange = [this] { EditFieldOOBmm_TextChange(); };
        EditFieldOOBdd[s].TextChange = [this] { EditFieldOOBdd_TextChange(); };
        EditFieldOOBhh[s].TextChange = [this] { EditFieldOOBhh_TextChange(); };
    }
    StaticTextAlliedTeams.MouseDown = [this](int32_t x, int32_t y) {
        return StaticTextAlliedTeams_MouseDown(x, y);
    };
    StaticTextAxisTeams.MouseDown = [this](int32_t x, int32_t y) {
        return StaticTextAxisTeams_MouseDown(x, y);
    };

    // The VL list's paint, click and reorder handlers pass their return values straight back to
    // the list.
    ListBoxVL.HeaderPressed = [this](int32_t column) { return ListBoxVL_HeaderPressed(column); };
    ListBoxVL.CellTextChange = [this](int32_t row, int32_t column) {
        ListBoxVL_CellTextChange(row, column);
    };
    ListBoxVL.DragReorderRows = [this](int32_t newPosition, int32_t parentRow) {
        return ListBoxVL_DragReorderRows(newPosition, parentRow);
    };
    ListBoxVL.CellTextPaint = [this](Graphics& g, int32_t row, int32_t column, int32_t x,
                                     int32_t y) {
        return ListBoxVL_CellTextPaint(g, row, column, x, y);
    };
    ListBoxVL.CellBackgroundPaint = [this](Graphics& g, int32_t row, int32_t column) {
        return ListBoxVL_CellBackgroundPaint(g, row, column);
    };
    ListBoxVL.CellClick = [this](int32_t row, int32_t column, int32_t x, int32_t y) {
        return ListBoxVL_CellClick(row, column, x, y);
    };

    // A group-box press shows its help topic only on a CMM click, and it always returns false.
    GroupBoxEditModes.MouseDown = [this](int32_t x, int32_t y) {
        return GroupBoxEditModes_MouseDown(x, y);
    };
    // Each mode button runs setEditMode with only its own mode on, which also sets the other
    // buttons and enables the deployment popup only in deployment mode.
    RadioButtonEditModeVL.Action = [this] { RadioButtonEditModeVL_Action(); };
    RadioButtonEditModeDeployment.Action = [this] { RadioButtonEditModeDeployment_Action(); };
    PopupMenuEditDeployment.Change = [this] { PopupMenuEditDeployment_Change(); };
    RadioButtonTeamDeployment.Action = [this] { RadioButtonTeamDeployment_Action(); };
    GroupBoxBattle.MouseDown = [this](int32_t x, int32_t y) {
        return GroupBoxBattle_MouseDown(x, y);
    };
    // InitMapNumberEditField relies on this binding: its setText call runs this handler, which
    // writes the parsed number into the battle's CC2Map.
    EditFieldMapNumber.TextChange = [this] { EditFieldMapNumber_TextChange(); };
    EditFieldBatName.TextChange = [this] { EditFieldBatName_TextChange(); };
    EditFieldBatDesc.TextChange = [this] { EditFieldBatDesc_TextChange(); };
    GroupBoxScenario.MouseDown = [this](int32_t x, int32_t y) {
        return GroupBoxScenario_MouseDown(x, y);
    };
    // Resetting a negative value to "0" fires this handler again; that second run sees 0, which is
    // not negative, and stops.
    EditFieldBridgeBlowTime.TextChange = [this] { EditFieldBridgeBlowTime_TextChange(); };
    // While a battle is set, the popup's list index goes straight into SideToUseForInitialSetup.
    PopupMenuInitialsetup.Change = [this] { PopupMenuInitialsetup_Change(); };
}
