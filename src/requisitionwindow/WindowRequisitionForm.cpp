/*
 * Builds the requisition window's controls and connects their events to handler methods. The
 * constructor sets the window's menu bar and layout, creates the controls in three passes, and
 * then attaches the window's own events. Controls sit at fixed pixel positions: the pool list on
 * the right, an info panel under it, and a tab panel with one tab per side on the left. Each
 * roster place's labels and icon are parented to its side's tab. Their handlers receive the
 * place's flat index, so one method serves every place.
 */
#include "requisitionwindow/MenuBarRequisition.h"
#include "requisitionwindow/WindowRequisition.h"

namespace {

constexpr Color Black = rgb(0, 0, 0);
constexpr Color Orange = rgb(0xff, 0x80, 0x00);
constexpr Color DarkGrey = rgb(0x19, 0x19, 0x19);

// Places a label and sets its text and colour in one call; every static text in the window is made
// through it.
void label(Label& l, const char* text, int32_t left, int32_t top, int32_t width, int32_t height,
           int32_t textSize, bool bold, Color colour) {
    place(l, left, top, width, height, textSize, bold);
    l.setText(text);
    l.setTextColor(colour);
}

// Every button shares one column at x 320 with a 60 by 20 box and 12-point text, so only the top
// and the bold flag differ.
void button(PushButton& b, const char* caption, int32_t top, bool bold = false) {
    place(b, 320, top, 60, 20, 12, bold);
    b.setCaption(caption);
}

// Top of roster place k on its tab: nine infantry places, then six support places.
int32_t placeTop(int32_t k) {
    // Infantry places are 30 pixels apart from 60, so k = 2 gives 120. Support places restart at
    // 360, so the first support place gives 360 and the next gives 390.
    return k < MaxInfantryTeams ? 60 + 30 * k : 360 + 30 * (k - MaxInfantryTeams);
}

} // namespace

WindowRequisition::WindowRequisition() {
    // Layout runs first so the window has its menu bar and size before any control is placed in
    // it.
    Layout();
    CreateControls();
    AddMenuHandlers();
    Open = [this] { Event_Open(); };
    Zevor = [this] { Event_Zevor(); };
    Resized = [this] { Event_Resized(); };
}

void WindowRequisition::Layout() {
    setMenuBar(MenuBarRequisition::instance());
    WindowLayout layout;
    layout.title = "Forces Requisition";
    layout.width = 750;
    layout.height = 560;
    // The minimum width equals the starting width, so the window can only grow sideways. Height
    // can shrink from 560 to 500, and the 32000 limits leave growth practically unbounded.
    layout.minWidth = 750;
    layout.minHeight = 500;
    layout.maxWidth = 32000;
    layout.maxHeight = 32000;
    layout.resizable = true;
    // Made hidden at start-up without showing first; the main window's forces commands show it.
    layout.visible = false;
    applyLayout(layout);
}

void WindowRequisition::CreateControls() {
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    // Only these seven controls take part in the focus order. The roster labels, icons and info
    // texts are not in it. The order is set only after all three passes, because it names controls
    // made in each of them.
    setFocusOrder({&ListBoxPool, &TabPanelForces, &PushButtonCancel, &PushButtonSave,
                   &CheckBoxAxisAllowCaptured, &PushButtonRestore, &PushButtonShowHelp});
}

// The pool list, the info panel texts and the side tabs.
void WindowRequisition::_CreateControls0() {
    ListBox& pool = ListBoxPool;
    place(pool, 370, 14, 360, 370, 12);
    pool.setColumnCount(8);
    // There are eight widths for the eight columns. They add up to 638 pixels, more than the
    // 360-pixel list, so the horizontal scroll bar set below is needed.
    pool.setColumnWidths({18, 250, 40, 60, 60, 60, 50, 100});
    pool.setHeadings({" ", "Team", "Value", "Nationality", "Style", "Req.-Type", "Class", "Side"});
    pool.setHasHeading(true);
    // Hierarchical rows can be opened and closed, which reaches the window through the ExpandRow
    // and CollapseRow handlers below.
    pool.setHierarchical(true);
    // The pool is always in ascending order of its groups and, inside a group, of the values;
    // its headings only name the columns.
    pool.setHeadingPressSorts(false);
    pool.setGridLines(false, false);
    pool.setScrollBars(true, true);
    pool.setDefaultRowHeight(25);
    // The two paint callbacks pass the handler's return value straight back to the list.
    pool.CellTextPaint = [this](Graphics& g, int32_t row, int32_t column, int32_t x, int32_t y) {
        return ListBoxPool_CellTextPaint(g, row, column, x, y);
    };
    pool.ExpandRow = [this](int32_t row) { ListBoxPool_ExpandRow(row); };
    pool.CollapseRow = [this](int32_t row) { ListBoxPool_CollapseRow(row); };
    pool.CellBackgroundPaint = [this](Graphics& g, int32_t row, int32_t column) {
        return ListBoxPool_CellBackgroundPaint(g, row, column);
    };
    pool.DoubleClick = [this] { ListBoxPool_DoubleClick(); };
    pool.Change = [this] { ListBoxPool_Change(); };

    // The name sits at 416, and its description 13 pixels lower at 429. The long multiline text
    // starts at 451, next to the icon placed at 389, 418 in the third pass.
    label(StaticTextMouseOverName, "", 440, 416, 300, 18, 12, true, Black);
    label(StaticTextMouseOverDesc, "", 440, 429, 300, 18, 10, false, Orange);
    label(StaticTextMouseOverLongDesc, "", 389, 451, 337, 89, 10, false, DarkGrey);
    StaticTextMouseOverLongDesc.setMultiline(true);

    place(TabPanelForces, 15, 9, 296, 540, 12);
    // The side loop in the second pass uses its side number as the tab index, so tab 0 holds the
    // blue side and tab 1 the red side.
    TabPanelForces.setCaptions({"Blue side", "Red side"});
}

// Each side's roster places on its tab: the captions, then name, description and icon of
// every place.
void WindowRequisition::_CreateControls1() {
    for (int32_t side = 0; side < MaxSides; ++side) {
        Label& infantry = StaticTextForcesInfantry[side];
        label(infantry, "Infantry Teams:", 20, 40, 200, 20, 12, true, Black);
        infantry.setParent(TabPanelForces, side);
        Label& support = StaticTextForcesSupport[side];
        label(support, "Support Teams:", 20, 340, 200, 20, 12, true, Black);
        support.setParent(TabPanelForces, side);

        for (int32_t k = 0; k < PlacesPerSide; ++k) {
            // Flat index into the name, description and icon arrays. For example, the second
            // side's first place is PlacesPerSide.
            const int32_t i = side * PlacesPerSide + k;
            const int32_t y = placeTop(k);
            // The last two places on each tab get labels two pixels taller than the others.
            const bool tall = k >= PlacesPerSide - 2;
            Label& name = StaticTextForcesName[i];
            label(name, "Team0", 65, y, 230, tall ? 20 : 18, 12, false, Black);
            name.setParent(TabPanelForces, side);
            // Capturing i by value gives each place's handler its own index. A reference would
            // point at a loop local that no longer exists once the loop moves on.
            name.MouseDown = [this, i](int32_t x, int32_t yy) {
                return StaticTextForcesName_MouseDown(i, x, yy);
            };
            name.MouseEnter = [this, i] { StaticTextForcesName_MouseEnter(i); };
            name.MouseExit = [this, i] { StaticTextForcesName_MouseExit(i); };

            Label& desc = StaticTextForcesDesc[i];
            // The description starts 13 pixels below the name's top, inside the name's 18-pixel
            // box.
            label(desc, "Desc0", 65, y + 13, 230, tall ? 16 : 14, 10, false, Orange);
            desc.setParent(TabPanelForces, side);

            Canvas& icon = CanvasForcesIcon[i];
            place(icon, 20, y, 40, 25);
            icon.setParent(TabPanelForces, side);
            icon.MouseDown = [this, i](int32_t x, int32_t yy) {
                return CanvasForcesIcon_MouseDown(i, x, yy);
            };
            icon.MouseEnter = [this, i] { CanvasForcesIcon_MouseEnter(i); };
            icon.MouseExit = [this, i] { CanvasForcesIcon_MouseExit(i); };
        }
    }
}

// The buttons, the info panel's icon and the captured-teams check box.
void WindowRequisition::_CreateControls2() {
    // Buttons are stacked 32 pixels apart: Restore at 435, Cancel at 467, Accept at 499 and the
    // help button at 531.
    button(PushButtonCancel, "Cancel", 467);
    PushButtonCancel.Action = [this] { PushButtonCancel_Action(); };
    button(PushButtonSave, "Accept", 499);
    PushButtonSave.Action = [this] { PushButtonSave_Action(); };
    place(CanvasMouseOverIcon, 389, 418, 44, 25);
    // The check box sits at 389, just below the pool list, which ends at 384.
    place(CheckBoxAxisAllowCaptured, 370, 389, 378, 20, 10);
    CheckBoxAxisAllowCaptured.setCaption("allow the 'Red side' to have 'captured Blue side' teams");
    CheckBoxAxisAllowCaptured.Action = [this] { CheckBoxAxisAllowCaptured_Action(); };
    button(PushButtonRestore, "Restore", 435);
    PushButtonRestore.Action = [this] { PushButtonRestore_Action(); };
    button(PushButtonShowHelp, "?", 531, true);
    PushButtonShowHelp.Action = [this] { PushButtonShowHelp_Action(); };
}
