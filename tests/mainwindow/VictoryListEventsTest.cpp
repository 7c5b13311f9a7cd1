/*
 * Tests the victory location list: how InitListBoxVL fills it, how cell edits write every row back
 * into the battle's slots and move the map cursor, and how drags and header sorts only set
 * myReorderVL. That flag stays set until a later write-back, which PrepareForSaving, a click's
 * redraw or an edit performs. Further tests cover contextual help, cursor drawing on the shown
 * canvas, row backgrounds by parity and selection, text colour by the value cell, and names
 * shortened with an ellipsis. Pictures are compared with the alpha byte masked off.
 */
#include "core/WindowHelp.h"
#include "platform/Graphics.h"
#include "platform/ShapedText.h"
#include "support/CellText.h"
#include "support/GuiDriver.h"
#include "support/MainWindowTest.h"
#include "support/SamePixels.h"

namespace {

// Fixture whose helper puts three locations in slots 0 to 2 and builds the list from them.
class VictoryListEventsTest : public MainWindowTest {
  protected:
    // Church (slot 0), Mill (slot 1) and Farm (slot 2) shown in the list.
    BattleClass& battleWithLocations() {
        // Each location is given as name, column, row and value. For example, Mill sits at 3, 4
        // with value 20, which the click test reads back as the cursor.
        BattleClass& b = holdNewBattle();
        *b.VictoryLocation[0] = VictoryLocationClass{"Church", 1, 2, 40};
        *b.VictoryLocation[1] = VictoryLocationClass{"Mill", 3, 4, 20};
        *b.VictoryLocation[2] = VictoryLocationClass{"Farm", 5, 6, 10};
        window().InitListBoxVL();
        return b;
    }
};

// Slot 3 is set while slots 0 to 2 stay at their defaults. If the build wrote back, slot 3 would
// be cleared.
TEST_F(VictoryListEventsTest, BuildingTheListFromCodeWritesNothingBack) {
    BattleClass& b = holdNewBattle();
    *b.VictoryLocation[3] = VictoryLocationClass{"Late", 7, 7, 10};
    window().InitListBoxVL();
    EXPECT_EQ(b.VictoryLocation[3]->Name, "Late");
    EXPECT_EQ(b.VictoryLocation[0]->Name, "None");
}

// The edit writes all rows back: slot 2's x becomes 7, and the cursor goes to Farm's 7, 6. Slot 5,
// which has no row, is reset to value 0 and name None.
TEST_F(VictoryListEventsTest, EditingACellWritesTheWholeListAndMovesTheCursor) {
    BattleClass& b = battleWithLocations();
    b.VictoryLocation[5]->Value = 10;
    WindowRozuruRidiv& w = window();
    w.myActiveListbox = -1;
    Gui::typeIntoCell(w.ListBoxVL, 2, 2, "7");
    EXPECT_EQ(b.VictoryLocation[2]->xDeploy, 7);
    EXPECT_EQ(w.myXDeploy, 7);
    EXPECT_EQ(w.myYDeploy, 6);
    EXPECT_EQ(b.VictoryLocation[5]->Value, 0);
    EXPECT_EQ(b.VictoryLocation[5]->Name, "None");
    EXPECT_FALSE(w.myReorderVL);

    // Column 0 is the name and column 2 is x. Renaming row 0 moves the cursor back to Church's x
    // of 1.
    Gui::typeIntoCell(w.ListBoxVL, 0, 0, "Chapel");
    EXPECT_EQ(b.VictoryLocation[0]->Name, "Chapel");
    EXPECT_EQ(w.myXDeploy, 1);
    // Letters typed into the value column are stored as 0, and the row count stays 3.
    Gui::typeIntoCell(w.ListBoxVL, 1, 1, "letters");
    EXPECT_EQ(b.VictoryLocation[1]->Value, 0);
    EXPECT_EQ(w.ListBoxVL.rowCount(), 3);
}

TEST_F(VictoryListEventsTest, DragAndHeaderOnlyMarkTheListUntilTheNextCopy) {
    BattleClass& b = battleWithLocations();
    WindowRozuruRidiv& w = window();
    // Dragging row 2 to the top shows Farm first in the list, while slot 0 still holds Church
    // until PrepareForSaving copies the order in.
    Gui::dragRow(w.ListBoxVL, 2, 0);
    EXPECT_TRUE(w.myReorderVL);
    ASSERT_EQ(w.ListBoxVL.cell(0, 0), "Farm");
    EXPECT_EQ(b.VictoryLocation[0]->Name, "Church");
    w.PrepareForSaving();
    EXPECT_FALSE(w.myReorderVL);
    EXPECT_EQ(b.VictoryLocation[0]->Name, "Farm");
    EXPECT_EQ(b.VictoryLocation[1]->Name, "Church");
    EXPECT_EQ(b.VictoryLocation[2]->Name, "Mill");

    // Pressing column 0's header sorts by name, putting Church first, and sets the flag again
    // without touching the slots.
    Gui::pressHeader(w.ListBoxVL, 0);
    EXPECT_TRUE(w.myReorderVL);
    EXPECT_EQ(w.ListBoxVL.cell(0, 0), "Church");
    EXPECT_EQ(b.VictoryLocation[0]->Name, "Farm");
}

// Clicking row 1 makes the list active as 0 and puts the cursor on Mill's 3, 4.
TEST_F(VictoryListEventsTest, ClickTakesTheCursorFromTheClickedRowItself) {
    BattleClass& b = battleWithLocations();
    WindowRozuruRidiv& w = window();
    Gui::clickCell(w.ListBoxVL, 1, 0);
    EXPECT_EQ(w.myActiveListbox, 0);
    EXPECT_EQ(w.myXDeploy, 3);
    EXPECT_EQ(w.myYDeploy, 4);
    // After a drag the rows are not slots until the next write-back.
    w.ListBoxVL.moveRow(2, 0);
    w.myReorderVL = true;
    Gui::clickCell(w.ListBoxVL, 0, 0);
    // With the order pending, row 0 is Farm; the cursor comes from the row's own cells as 5, 6,
    // not from slot 0's Church at 1, 2.
    EXPECT_EQ(w.myXDeploy, 5);
    EXPECT_EQ(w.myYDeploy, 6);
    EXPECT_EQ(w.ListBoxVL.listIndex(), 0);
    // The redraw after the click writes the new order back.
    EXPECT_FALSE(w.myReorderVL);
    EXPECT_EQ(b.VictoryLocation[0]->Name, "Farm");
}

// Without a battle, a click marks the list active but leaves the cursor at its earlier 9.
TEST_F(VictoryListEventsTest, ClickWithoutABattleOnlyMakesTheListActive) {
    battleWithLocations();
    WindowRozuruRidiv& w = window();
    BattlePtr kept = w.myBattle;
    w.myBattle.reset();
    w.myXDeploy = 9;
    Gui::clickCell(w.ListBoxVL, 1, 0);
    EXPECT_EQ(w.myActiveListbox, 0);
    EXPECT_EQ(w.myXDeploy, 9);
}

// A right press opens help on tab 3 and changes neither the active list nor the cursor.
TEST_F(VictoryListEventsTest, ContextualClickOpensTheLocationHelpOnly) {
    battleWithLocations();
    WindowRozuruRidiv& w = window();
    w.myActiveListbox = 11;
    Gui::clickCell(w.ListBoxVL, 1, 0, 5, 5, Gui::Button::Right);
    ASSERT_TRUE(WindowHelp::exists());
    EXPECT_TRUE(WindowHelp::instance().visible());
    EXPECT_EQ(WindowHelp::instance().TabPanelHelp.value(), 3);
    EXPECT_EQ(w.myActiveListbox, 11);
    EXPECT_EQ(w.myXDeploy, 0);
}

// The cursor frame's top-left pixel on the shown map.
Color cursorCorner(WindowRozuruRidiv& w) {
    // Canvas x of the first pixel inside the cursor cell, one past its left grid line. For
    // example, cursor column 5 with square size 18 gives myOVMLeft + 91.
    const int32_t x = w.myOVMLeft + w.myXDeploy * w.mySquareSize + 1;
    const int32_t y = w.myOVMTop + w.myYDeploy * w.mySquareSize + 1;
    // Reads from the canvas of whichever tab is shown, since each side has its own canvas.
    return w.CanvasOVM[static_cast<size_t>(w.TabPanelOVM.value())].graphics().pixel(x, y) &
           0xFFFFFF;
}

// The cursor frame's colour, also expected by the team list test.
constexpr Color CursorColour = rgb(0xF6, 0xF2, 0x17);

// A 20 x 20 deploy map gives a nonzero square size, so clicks and edits redraw a visible cursor.
TEST_F(VictoryListEventsTest, ClickAndEditRedrawTheMapWithTheCursorAndKeepTheChosenRow) {
    BattleClass& b = battleWithLocations();
    b.AssociatedMap = std::make_shared<MapClass>();
    b.AssociatedMap->WidthDeploy = 20;
    b.AssociatedMap->HeightDeploy = 20;
    WindowRozuruRidiv& w = window();
    w.InitWindowToBattle();
    ASSERT_GT(w.mySquareSize, 0);
    Gui::clickCell(w.ListBoxVL, 2, 0);
    EXPECT_EQ(w.myXDeploy, 5);
    EXPECT_EQ(cursorCorner(w), CursorColour);
    // The redraw after the click keeps row 2 selected, and the pointer's help tag stays empty.
    EXPECT_EQ(w.ListBoxVL.listIndex(), 2);
    EXPECT_EQ(w.CanvasOVM[0].helpTag(), "");

    // Renaming Mill moves the cursor to Mill's own 3, 4 and redraws it there.
    Gui::typeIntoCell(w.ListBoxVL, 1, 0, "Windmill");
    EXPECT_EQ(w.myXDeploy, 3);
    EXPECT_EQ(w.myYDeploy, 4);
    EXPECT_EQ(cursorCorner(w), CursorColour);
}

Color fillOf(Picture& p) {
    // Samples only the top-left pixel, enough for cells the painter fills in one colour.
    return p.pixel(0, 0) & 0xFFFFFF;
}

bool holds(const Picture& p, Color c) {
    // Scans every pixel and stops at the first whose colour, alpha masked off, matches c.
    for (int32_t y = 0; y < p.height(); ++y)
        for (int32_t x = 0; x < p.width(); ++x)
            if ((p.pixel(x, y) & 0xFFFFFF) == c)
                return true;
    return false;
}

TEST_F(VictoryListEventsTest, BackgroundsFollowTheRowsPlaceAndSelection) {
    battleWithLocations();
    WindowRozuruRidiv& w = window();
    w.ListBoxVL.setListIndex(1);
    // With row 1 selected, rows 0 and 2 share the even colour, row 1 is blue, and row 3, which has
    // no location, takes a colour of its own. The painter returns false each time.
    const std::pair<int32_t, Color> rows[] = {{0, rgb(0x7B, 0x73, 0x5A)},
                                              {1, rgb(0x4D, 0x66, 0xF0)},
                                              {2, rgb(0x7B, 0x73, 0x5A)},
                                              {3, rgb(0x7B, 0x63, 0x10)}};
    for (auto [row, colour] : rows) {
        Picture cell(40, 14);
        EXPECT_FALSE(w.ListBoxVL_CellBackgroundPaint(cell.graphics(), row, 2));
        EXPECT_EQ(fillOf(cell), colour) << row;
        EXPECT_EQ(cell.pixel(39, 13) & 0xFFFFFF, colour) << row;
    }
    w.ListBoxVL.setListIndex(0);
    // Once selection moves to row 0, row 1 shows the odd row colour.
    Picture odd(40, 14);
    w.ListBoxVL_CellBackgroundPaint(odd.graphics(), 1, 0);
    EXPECT_EQ(fillOf(odd), rgb(0x5A, 0x63, 0x31));
}

// A green cell that draws text as the list does, 14 pixels high and bold.
void prepareCell(Picture& cell) {
    // The bold 14 text setting matters: the expected pictures below, and the ellipsis test's font,
    // draw with the same size and weight.
    cell.graphics().setForeColor(rgb(0x20, 0x80, 0x20));
    cell.graphics().fillRect(0, 0, cell.width(), cell.height());
    cell.graphics().setTextSize(14);
    cell.graphics().setBold(true);
}

TEST_F(VictoryListEventsTest, TextTakesTheColourOfTheValueShownWithABlackShadow) {
    battleWithLocations();
    WindowRozuruRidiv& w = window();
    // The value cell of the row sets the name's colour: 25 draws light, 40 and 100 red, while 10,
    // -5 and a non-number draw grey.
    const std::pair<const char*, Color> values[] = {
        {"25", rgb(0xF0, 0xF0, 0xF0)},  {"40", rgb(0xF3, 0x0A, 0x0A)},
        {"100", rgb(0xF3, 0x0A, 0x0A)}, {"10", rgb(0xA6, 0xA5, 0xA5)},
        {"-5", rgb(0xA6, 0xA5, 0xA5)},  {"none", rgb(0xA6, 0xA5, 0xA5)}};
    for (auto [value, colour] : values) {
        w.ListBoxVL.setCell(0, 1, value);
        Picture cell(120, 20);
        prepareCell(cell);
        EXPECT_FALSE(w.ListBoxVL_CellTextPaint(cell.graphics(), 0, 0, 4, 15));
        EXPECT_TRUE(holds(cell, colour)) << value;
        // The name in its colour at the list's place, over the same name in black one pixel
        // right of it and one below.
        Picture expected(120, 20);
        prepareCell(expected);
        expected.graphics().setForeColor(rgb(0, 0, 0));
        // The shadow is drawn first, one pixel right of and below the name, so the coloured name
        // lies on top of it.
        expected.graphics().drawString("Church", 5, 16);
        expected.graphics().setForeColor(colour);
        expected.graphics().drawString("Church", 4, 15);
        EXPECT_TRUE(samePixels(cell, expected)) << value;
    }
    Picture below(120, 20);
    below.graphics().setForeColor(rgb(0x20, 0x80, 0x20));
    below.graphics().fillRect(0, 0, 120, 20);
    // Row 3 has no location, so no black shadow pixel appears.
    EXPECT_FALSE(w.ListBoxVL_CellTextPaint(below.graphics(), 3, 0, 4, 15));
    EXPECT_FALSE(holds(below, rgb(0, 0, 0)));
}

// A name too long for its cell ends with as many of its letters as fit whole and "…", the shadow
// cut just as the text, instead of both being cut through a letter by the cell's edge; a name
// that fits shows whole, as ever.
TEST_F(VictoryListEventsTest, NamesTooLongForTheirCellEndWithAnEllipsis) {
    // Slot 0's value of 40 makes the name red, which the drawing callback repeats.
    battleWithLocations();
    WindowRozuruRidiv& w = window();
    const std::string tooLong = "Church of Saint Michael above the Old Mill Pond";
    // Besides the short name that fits, twelve suffixes of the long name start at different
    // letters, so the cut falls between different pairs of letters.
    std::vector<std::string> names = {"Church"};
    // Names that begin further on in the long one are cut at other letters.
    for (size_t from = 0; from < 12; ++from)
        names.push_back(tooLong.substr(from));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        w.ListBoxVL.setCell(0, 0, name);
        Picture background(120, 20);
        prepareCell(background);
        Picture cell(120, 20);
        prepareCell(cell);
        EXPECT_FALSE(w.ListBoxVL_CellTextPaint(cell.graphics(), 0, 0, 4, 15));
        // Matches prepareCell's size and boldness, so candidate texts measure as the list's text
        // does.
        const QFont font = contextFont("", 14, true);
        const Gui::CellText shown =
            Gui::cellText(cell, background, name, [&](QPainter& p, const QString& text) {
                p.setFont(font);
                p.setPen(Qt::black);
                p.drawText(QPointF(5, 16), text);
                p.setPen(QColor(0xF3, 0x0A, 0x0A));
                p.drawText(QPointF(4, 15), text);
            });
        ASSERT_TRUE(shown.found);
        // whole means no letter was cut through. longest means no text with more letters would
        // still fit.
        EXPECT_TRUE(shown.whole) << shown.shown;
        EXPECT_TRUE(shown.longest) << shown.shown;
        if (name == "Church")
            EXPECT_EQ(shown.shown, name);
        else
            EXPECT_TRUE(shown.shown.ends_with("\u2026")) << shown.shown;
    }
}

} // namespace
