/*
 * Builds the main window's form. The constructor applies the layout and menu bar and creates the
 * controls. It then binds the list, field and map-canvas events and the menu handlers, and sets
 * what opening and closing the window do. Controls are made in two halves: the first places the
 * map tabs, the two side panels, the victory-location list and the edit-mode, battle and scenario
 * groups. The second adds the initial-side menu and help text and sets the focus order. Small
 * helpers place a control, give it a parent and set its text or alignment.
 */
#include "basedata/PictureResources.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/Application.h"

namespace {

// One width per column of the eight team-list columns; together they make 580 pixels, against a
// list 144 pixels wide.
const std::vector<int32_t> TeamColumnWidths = {140, 50, 50, 50, 50, 50, 50, 140};
// Light grey text, drawn over the dark blue and dark red side panels.
constexpr Color SidePanelText = rgb(0xe6, 0xe6, 0xe6);

// Positions are given in window coordinates: a label at 8 + dx sits 5 pixels inside its panel at 3
// + dx.
void label(Label& l, Control& parent, const char* text, int32_t left, int32_t top, int32_t width,
           int32_t height, int32_t textSize) {
    place(l, left, top, width, height, textSize);
    l.setParent(parent);
    l.setText(text);
}

// Every field uses text size 10; only the date fields of the scenario group ask for right
// alignment.
void field(EditField& f, Control& parent, int32_t left, int32_t top, int32_t width, int32_t height,
           bool rightAligned = false) {
    place(f, left, top, width, height, 10);
    f.setParent(parent);
    if (rightAligned)
        f.setAlignment(TextAlign::Right);
}

// A side's two team lists share top 449 and a size of 144 by 146, and differ only in left edge and
// first heading, Infantry or Support.
void teamList(ListBox& list, Control& parent, const char* firstHeading, int32_t left) {
    place(list, left, 449, 144, 146, 10);
    list.setParent(parent);
    list.setColumnCount(8);
    list.setHeadings({firstHeading, "Skill", "Mega-X", "Mega-Y", "Dir", "Map", "#", "Comment"});
    list.setColumnWidths(TeamColumnWidths);
    list.setGridLines(true, true);
    list.setScrollBars(true, true);
}

} // namespace

// Controls are built before their events and menu handlers are bound, and the layout that sets the
// menu bar comes first of all.
WindowRozuruRidiv::WindowRozuruRidiv() {
    Layout();
    CreateControls();
    BindListAndFieldEvents();
    BindMapCanvasEvents();
    AddMenuHandlers();
    Open = [this] { Event_Open(); };
    // The main window's menu bar is the application's: closing it ends the program as Quit does.
    Zevor = [] { Application::quit(); };
}

// 800 by 600 is both the starting and the smallest size; the rightmost control, the
// victory-location list, ends at 787 across, and the side panels end at 598 down.
void WindowRozuruRidiv::Layout() {
    setMenuBar(MenuBar1::instance());
    WindowLayout layout;
    layout.title = "Vorthane";
    layout.width = 800;
    layout.height = 600;
    layout.minWidth = 800;
    layout.minHeight = 600;
    layout.maxWidth = 32000;
    layout.maxHeight = 32000;
    layout.resizable = true;
    layout.frame = WindowFrame::Document;
    layout.visible = true;
    applyLayout(layout);
}

void WindowRozuruRidiv::CreateControls() {
    _CreateControls0();
    _CreateControls1();
}

void WindowRozuruRidiv::_CreateControls0() {
    place(TabPanelOVM, 3, 3, 605, 406, 12);
    TabPanelOVM.setCaptions({"Custom User Battle Setup / Blue Side Setup", "Red Side Setup"});
    // Both canvases take the same bounds, each on the tab page numbered by its side.
    for (int32_t side = 0; side < MaxSides; ++side) {
        place(CanvasOVM[side], 8, 35, 595, 370);
        CanvasOVM[side].setParent(TabPanelOVM, side);
    }

    // Dark blue for the blue side and dark red for the red, indexed by side just as the
    // nation-button pictures are.
    const Color panelColors[MaxSides] = {rgb(0x00, 0x00, 0x79), rgb(0x84, 0x02, 0x10)};
    const PicturePtr buttons[MaxSides] = {AlliesButton(), AxisButton()};
    for (int32_t side = 0; side < MaxSides; ++side) {
        // Panels sit at 3 and 308 across, each 300 wide, which leaves a 5-pixel gap between the
        // sides.
        const int32_t dx = side * 305;
        Rectangle& panel = RectangleSideBackground[side];
        place(panel, 3 + dx, 410, 300, 188);
        panel.setFillColor(panelColors[side]);
        panel.setBorderWidth(0);

        teamList(ListBoxInfTeams[side], panel, "Infantry", 8 + dx);
        // The blue side takes the blue labels and texts; every other side takes the red ones.
        Label& teams = side == SideBlue ? StaticTextAlliedTeams : StaticTextAxisTeams;
        label(teams, panel, side == SideBlue ? "Blue Side Teams:" : "Red Side Teams:", 8 + dx, 414,
              160, 20, 12);
        teams.setBold(true);
        teams.setTextColor(SidePanelText);
        Label& requisition =
            side == SideBlue ? StaticTextAlliedRequisition : StaticTextAxisRequisition;
        label(requisition, panel, "Requisition Points:", 8 + dx, 430, 110, 16, 10);
        requisition.setTextColor(SidePanelText);
        field(EditFieldRequisition[side], panel, 120 + dx, 428, 50, 18);
        CanvasNationButton[side].setBackdrop(buttons[side]);
        place(CanvasNationButton[side], 178 + dx, 420, 112, 24);
        CanvasNationButton[side].setParent(panel);
        // On the blue side the infantry list spans 8 to 152 across and the support list starts at
        // 155, both within the 300-pixel panel.
        teamList(ListBoxSupTeams[side], panel, "Support", 155 + dx);
    }

    place(ListBoxVL, 617, 3, 170, 190, 12);
    ListBoxVL.setColumnCount(4);
    ListBoxVL.setHeadings({"Victory Locations", "Value", "Mega-X", "Mega-Y"});
    ListBoxVL.setColumnWidths({170, 60, 60, 60});
    ListBoxVL.setGridLines(true, false);
    ListBoxVL.setScrollBars(true, true);
    ListBoxVL.setDragReorderRows(true);
    ListBoxVL.setHelpTag("you can re-order the list by mouse dragging");

    place(GroupBoxEditModes, 616, 212, 170, 110, 12, true);
    GroupBoxEditModes.setCaption("Deployment Edit Mode");
    auto radio = [&](RadioButton& r, const char* caption, int32_t top) {
        place(r, 631, top, 140, 20, 12);
        r.setParent(GroupBoxEditModes);
        r.setCaption(caption);
    };
    radio(RadioButtonEditModeVL, "Victory Locations", 230);
    radio(RadioButtonEditModeDeployment, "Deployment Zones", 252);
    place(PopupMenuEditDeployment, 650, 273, 108, 20, 12);
    PopupMenuEditDeployment.setParent(GroupBoxEditModes);
    // Row index equals the deployment value shown in parentheses, which a press in deployment mode
    // writes to the mesh; row 0, neutral, starts selected.
    for (const char* row :
         {"Neutral (0)", "Allied Deployment (1)", "Axis Deployment (2)", "Both (3)"})
        PopupMenuEditDeployment.addRow(row);
    PopupMenuEditDeployment.setListIndex(0);
    radio(RadioButtonTeamDeployment, "Team Deployment", 297);

    place(GroupBoxBattle, 616, 325, 170, 95, 12, true);
    GroupBoxBattle.setCaption("Battle");
    label(StaticTextBatName, GroupBoxBattle, "Name:", 621, 369, 41, 18, 10);
    label(StaticTextBatDesc, GroupBoxBattle, "Desc.:", 621, 393, 41, 18, 10);
    label(StaticTextMapSize, GroupBoxBattle, "", 721, 345, 55, 18, 10);
    label(StaticTextMapNumber, GroupBoxBattle, "Map #:", 621, 345, 41, 18, 10);
    field(EditFieldMapNumber, GroupBoxBattle, 666, 344, 50, 18);
    field(EditFieldBatName, GroupBoxBattle, 666, 368, 112, 18);
    field(EditFieldBatDesc, GroupBoxBattle, 666, 392, 112, 18);

    place(GroupBoxScenario, 615, 430, 170, 160, 12, true);
    GroupBoxScenario.setCaption("Scenario");
    label(StaticTextReinforcements, GroupBoxScenario, "Date of Reinforcements:", 620, 500, 160, 18,
          10);
    label(StaticTextYY, GroupBoxScenario, "YY", 666, 518, 18, 18, 10);
    label(StaticTextMM, GroupBoxScenario, "MM", 693, 518, 18, 18, 10);
    label(StaticTextDD, GroupBoxScenario, "DD", 725, 518, 18, 18, 10);
    label(StaticTextHH, GroupBoxScenario, "HH", 759, 518, 18, 18, 10);
    for (int32_t side = 0; side < MaxSides; ++side) {
        // Blue dates sit on the upper row at 536 and red dates on the lower row at 563; each row's
        // label is 2 pixels lower than its 20-pixel-high fields.
        const int32_t top = side == SideBlue ? 536 : 563;
        label(side == SideBlue ? StaticTextReinforceAlOOB : StaticTextReinforceAxOOB,
              GroupBoxScenario, side == SideBlue ? "AlOOB:" : "AxOOB:", 620, top + 2, 40, 18, 10);
        field(EditFieldOOByy[side], GroupBoxScenario, 661, top, 24, 20, true);
        field(EditFieldOOBmm[side], GroupBoxScenario, 691, top, 24, 20, true);
        field(EditFieldOOBdd[side], GroupBoxScenario, 721, top, 24, 20, true);
        field(EditFieldOOBhh[side], GroupBoxScenario, 755, top, 24, 20, true);
    }
    label(StaticTextBridgeBlowTime, GroupBoxScenario, "Bridge Blow Time:", 620, 451, 92, 18, 10);
    field(EditFieldBridgeBlowTime, GroupBoxScenario, 714, 451, 60, 18);
    label(StaticTextInitialSetup, GroupBoxScenario, "Initial Side:", 620, 477, 60, 18, 10);
}

void WindowRozuruRidiv::_CreateControls1() {
    place(PopupMenuInitialsetup, 681, 476, 93, 20, 10);
    PopupMenuInitialsetup.setParent(GroupBoxScenario);
    // The row index is the side number the row's text begins with, and blue starts selected.
    PopupMenuInitialsetup.addRow("0 - Blue Side initial setup");
    PopupMenuInitialsetup.addRow("1 - Red Side initial setup");
    PopupMenuInitialsetup.setListIndex(0);

    place(StaticTextHelpVL, 610, 195, 185, 15, 9);
    StaticTextHelpVL.setText("use mouse dragging for list re-order");
    StaticTextHelpVL.setAlignment(TextAlign::Center);
    StaticTextHelpVL.setMultiline(true);

    // Arrays are made a pair at a time; the focus runs side panel by side panel and, in the
    // scenario group, through a whole row of dates before the next.
    std::vector<Control*> order;
    for (int32_t side = 0; side < MaxSides; ++side)
        order.insert(order.end(),
                     {&ListBoxInfTeams[side], &EditFieldRequisition[side], &ListBoxSupTeams[side]});
    // After both side panels the focus passes to the victory-location list, the edit modes and the
    // battle fields.
    order.insert(order.end(), {&ListBoxVL, &RadioButtonEditModeVL, &RadioButtonEditModeDeployment,
                               &PopupMenuEditDeployment, &RadioButtonTeamDeployment,
                               &EditFieldMapNumber, &EditFieldBatName, &EditFieldBatDesc});
    for (int32_t side = 0; side < MaxSides; ++side)
        order.insert(order.end(), {&EditFieldOOByy[side], &EditFieldOOBmm[side],
                                   &EditFieldOOBdd[side], &EditFieldOOBhh[side]});
    order.insert(order.end(), {&EditFieldBridgeBlowTime, &PopupMenuInitialsetup});
    setFocusOrder(order);
}
