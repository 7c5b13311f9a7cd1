/*
 * Checks how the pool list's two paint handlers draw a cell: nation bars with each group's fill
 * and outline, the flag at the bar's left, team-row shades and the selection, text weight and
 * place, and names or values cut with "…". Every check goes through paint(). It pre-fills a
 * picture of the cell's size with Untouched and then runs the background or text handler on it, so
 * any pixel still Untouched was left alone by the handler. Team types must be set with teams()
 * before painting, because the rows and their group labels come from them.
 */
#include "basedata/PictureResources.h"
#include "platform/ControlImpl.h"
#include "platform/ShapedText.h"
#include "requisitionmodel/PoolColumns.h"
#include "requisitionmodel/RequisitionFixture.h"
#include "support/CellText.h"
#include "support/MeasuredFont.h"

namespace {

// The pre-fill colour, so that a probe can tell pixels the handler drew from pixels it left alone.
constexpr Color Untouched = rgb(1, 2, 3);

// Paints one cell of the pool list into a picture of the cell's size, as the list does.
class PoolPaintingTest : public RequisitionTest {
  protected:
    // The picture keeps a painted cell alive; g points into that picture's graphics, so it is
    // valid only as long as picture is.
    struct Cell {
        std::unique_ptr<Picture> picture;
        Graphics* g;
        // Masking with 0xFFFFFF keeps the low 24 bits, so comparisons against rgb() colours ignore
        // the top byte.
        Color at(int32_t x, int32_t y) const { return picture->pixel(x, y) & 0xFFFFFF; }
        // Leftmost column holding a pixel of that colour; -1 when there is none.
        int32_t leftmost(Color c) const {
            // The scan goes column by column, so the first hit is the smallest x; a result of 0
            // means pixel column 0 still holds some untouched pixel.
            for (int32_t x = 0; x < picture->width(); ++x)
                for (int32_t y = 0; y < picture->height(); ++y)
                    if (at(x, y) == c)
                        return x;
            return -1;
        }
    };
    // The cell is as wide as the list's column and 25 high; text=true runs the text handler at
    // offset 0,0 instead of the background handler.
    Cell paint(int32_t row, int32_t column, bool text = false) {
        const int32_t width = window().ListBoxPool.columnWidth(column);
        // g stays null until the picture exists, since it must point at that picture's own
        // graphics.
        Cell c{std::make_unique<Picture>(width, 25), nullptr};
        c.g = &c.picture->graphics();
        c.g->setForeColor(Untouched);
        c.g->fillRect(0, 0, width, 25);
        const bool painted = text ? window().ListBoxPool_CellTextPaint(*c.g, row, column, 0, 0)
                                  : window().ListBoxPool_CellBackgroundPaint(*c.g, row, column);
        // Every call expects the handler to report success, even for rows past the list, which
        // must still leave the cell untouched.
        EXPECT_TRUE(painted);
        return c;
    }
    // Group rows hold a blank and the code in the class column, and the match is exact; -1 when no
    // group row has that code.
    int32_t groupRow(const std::string& code) {
        ListBox& pool = window().ListBoxPool;
        for (int32_t r = 0; r < pool.rowCount(); ++r)
            if (pool.cell(r, PoolColumnClass) == " " + code)
                return r;
        return -1;
    }
};

// Entries 10 and 11 get the codes CA and HU and opposite sides, so those two groups take their
// colours from the side. The fixed codes take theirs from the code.
TEST_F(PoolPaintingTest, NationBarsTakeTheirColoursFromTheCodeOrTheSide) {
    NationClass& ca = *a().gMainFourNations[10];
    ca.ID = "CA";
    ca.Side = SideBlue;
    NationClass& hu = *a().gMainFourNations[11];
    hu.ID = "HU";
    hu.Side = SideRed;
    a().gMainFourNations[0]->Side = SideRed; // the fixed pairs go by the code alone
    // Each team makes its own group; the team written "us" is still found under "US" by groupRow.
    teams({{0, "GE"}, {1, "us"}, {2, "BR"}, {3, "PO"}, {4, "CA"}, {5, "HU"}, {6, "ZZ"}, {7, "RU"}});
    struct Case {
        const char* code;
        Color fill, outline;
    };
    const std::vector<Case> cases = {
        {"GE", rgb(0xFB, 0x77, 0x77), rgb(0xFB, 0x0A, 0x0A)},
        {"US", rgb(0xFB, 0xA2, 0x23), rgb(0xCF, 0x8F, 0x03)},
        {"BR", rgb(0x98, 0xC9, 0xFF), rgb(0x03, 0x78, 0xFD)},
        {"PO", rgb(0xAA, 0xEC, 0x76), rgb(0x50, 0x6E, 0x38)},
        {"CA", rgb(0x5E, 0x60, 0xFD), rgb(0x08, 0x09, 0x57)},
        {"HU", rgb(0xFB, 0x9A, 0x76), rgb(0xFB, 0x0A, 0x0A)},
        {"ZZ", rgb(0xC8, 0x76, 0xFB), rgb(0x43, 0x0D, 0x64)},
        {"RU", rgb(0xC8, 0x76, 0xFB), rgb(0x43, 0x0D, 0x64)},
    };
    // The probes assume a 250-pixel team column and a 40-pixel value column, which together form
    // one bar.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const int32_t row = groupRow(c.code);
        ASSERT_GE(row, 0);
        Cell left = paint(row, PoolColumnTeam);
        // Row 0 stays untouched; the bar's outline is on rows 1 and 23, with fill between, and x=1
        // is its left edge.
        EXPECT_EQ(left.at(120, 0), Untouched);
        EXPECT_EQ(left.at(120, 1), c.outline);
        EXPECT_EQ(left.at(120, 12), c.fill);
        EXPECT_EQ(left.at(120, 23), c.outline);
        EXPECT_EQ(left.at(1, 12), c.outline);
        // Open to the right: the bar runs on into the next cell without an edge.
        EXPECT_EQ(left.at(248, 12), c.fill);
        // At the right end of the team cell the middle is still fill while the top is outline, so
        // no closing edge is drawn there.
        EXPECT_EQ(left.at(249, 12), c.fill);
        EXPECT_EQ(left.at(249, 1), c.outline);
        Cell right = paint(row, PoolColumnValue);
        EXPECT_EQ(right.at(0, 12), c.fill);
        EXPECT_EQ(right.at(0, 1), c.outline);
        EXPECT_EQ(right.at(0, 23), c.outline);
        // The value cell closes the bar: x=38 is its right outline and x=39 is left untouched.
        EXPECT_EQ(right.at(38, 12), c.outline);
        EXPECT_EQ(right.at(39, 12), Untouched);
        // The remaining columns get no bar, so pixel column 0 of each keeps untouched pixels.
        for (int32_t column : {0, 3, 4, 5, 6, 7})
            EXPECT_EQ(paint(row, column).leftmost(Untouched), 0) << column;
    }
}

TEST_F(PoolPaintingTest, TheNationsFlagStandsAtTheLeftOfTheBar) {
    teams({{0, "GE"}, {1, "ZZ"}, {2, "Q"}});
    // The flag comes from the build's pictures; the assert stops the test if it is absent.
    PicturePtr flag = flagGE();
    ASSERT_TRUE(flag);
    Cell ge = paint(groupRow("GE"), PoolColumnTeam);
    // Flag pixels are copied one to one at an offset of 4,4: its top-left, an inner point and its
    // bottom-right corner are probed.
    for (auto [x, y] : {std::pair{0, 0}, {3, 2}, {flag->width() - 1, flag->height() - 1}})
        EXPECT_EQ(ge.at(4 + x, 4 + y), flag->pixel(x, y) & 0xFFFFFF) << x << "," << y;

    // "ZZ" was registered without a flag; a one-letter code matches no entry.
    const Color zzFill = rgb(0xC8, 0x76, 0xFB);
    // At 6,6, inside where a flag would be, these groups show plain fill, so no flag was drawn for
    // them.
    EXPECT_EQ(paint(groupRow("ZZ"), PoolColumnTeam).at(6, 6), zzFill);
    EXPECT_EQ(paint(groupRow("Q"), PoolColumnTeam).at(6, 6), zzFill);
}

// One US group is expanded into team rows 1 to 3, and row 3 is selected. Rows 1 and 2 show the two
// alternating shades, and row 3 shows the selection shade with light text.
TEST_F(PoolPaintingTest, TeamRowsAlternateTheirShadesAndShowTheSelection) {
    teams({{0, "US"}, {1, "US"}, {2, "US"}});
    ListBox& pool = window().ListBoxPool;
    pool.setExpanded(0, true);
    pool.setListIndex(3);
    struct Case {
        int32_t row;
        Color shade, text;
    };
    for (const Case& c : {Case{1, rgb(0xFF, 0xFF, 0xFF), rgb(0x10, 0x10, 0x10)},
                          Case{2, rgb(0xF0, 0xF0, 0xF0), rgb(0x10, 0x10, 0x10)},
                          Case{3, rgb(0x4D, 0x66, 0xF0), rgb(0xF0, 0xF0, 0xF0)}}) {
        SCOPED_TRACE(c.row);
        Cell name = paint(c.row, PoolColumnTeam);
        // The fixture's icons are 40×25 and of one colour, so the icon covers x 0..39 of the name
        // cell exactly; both corners must match it.
        EXPECT_EQ(name.at(0, 0), pool.rowPicture(c.row)->pixel(0, 0) & 0xFFFFFF);
        EXPECT_EQ(name.at(39, 24), pool.rowPicture(c.row)->pixel(39, 24) & 0xFFFFFF);
        // To the right of the icon the whole cell, up to its bottom-right corner, is the row's
        // shade.
        EXPECT_EQ(name.at(40, 0), c.shade);
        EXPECT_EQ(name.at(249, 24), c.shade);
        for (int32_t column : {0, 2, 7}) {
            Cell other = paint(c.row, column);
            // Here -1 means the background fills every pixel of these columns with the shade.
            EXPECT_EQ(other.leftmost(Untouched), -1) << column;
            EXPECT_EQ(other.at(0, 0), c.shade) << column;
        }
        Cell text = paint(c.row, PoolColumnTeam, true);
        // The colour and weight left on the graphics after the text handler show what the text was
        // drawn with.
        EXPECT_EQ(text.g->foreColor(), c.text);
        EXPECT_FALSE(text.g->bold());
    }
}

// Team 1 has value 100. Group rows draw the label bold at x=30 and the nationality at 20; team
// rows draw the name at 45 and the value at 20, all in the normal weight except the group label.
TEST_F(PoolPaintingTest, TextsStandAtTheirPlacesInTheirWeights) {
    teams({{0, "US"}, {1, "US", 0, 0, 100}});
    ListBox& pool = window().ListBoxPool;
    pool.setExpanded(0, true);
    struct Case {
        int32_t row, column;
        bool bold;
        int32_t x;
    };
    for (const Case& c :
         {Case{0, PoolColumnTeam, true, 30}, Case{0, PoolColumnNationality, false, 20},
          Case{1, PoolColumnTeam, false, 45}, Case{1, PoolColumnValue, false, 20}}) {
        SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.column));
        Cell text = paint(c.row, c.column, true);
        EXPECT_EQ(text.g->bold(), c.bold);
        EXPECT_EQ(text.g->foreColor(), rgb(0x10, 0x10, 0x10));
        // Ink starts at the text's x, after a leading blank or a glyph's side bearing.
        int32_t first = -1;
        // The outer loop stops as soon as first is set; the inner break ends the column scan.
        for (int32_t x = 0; x < text.picture->width() && first < 0; ++x)
            for (int32_t y = 0; y < 25; ++y)
                if (text.at(x, y) != Untouched) {
                    first = x;
                    break;
                }
        EXPECT_GE(first, c.x);
        // A tolerance of 6 pixels covers a leading blank or a glyph's side bearing before the
        // first ink.
        EXPECT_LE(first, c.x + 6);
    }
    // The group label loses its blank and code: "Infantry Army" is what shows.
    Cell label = paint(0, PoolColumnTeam, true);
    // A reference drawing with the same pre-fill, text size, bold weight and colour, with the
    // label on baseline 18 at x=30.
    Picture expected(250, 25);
    expected.graphics().setForeColor(Untouched);
    expected.graphics().fillRect(0, 0, 250, 25);
    expected.graphics().setTextSize(label.g->textSize());
    expected.graphics().setBold(true);
    expected.graphics().setForeColor(rgb(0x10, 0x10, 0x10));
    expected.graphics().drawString(" Infantry Army", 30, 18);
    // ASSERT stops at the first differing pixel rather than reporting every one.
    for (int32_t y = 0; y < 25; ++y)
        for (int32_t x = 0; x < 250; ++x)
            ASSERT_EQ(label.at(x, y), expected.pixel(x, y) & 0xFFFFFF) << x << "," << y;
}

// A name too long for the room from its place to the cell's edge ends with as many of its letters
// as fit whole with "…" instead of a letter cut by that edge; a name that fits shows whole, as
// ever. Also in a font whose "w" reaches left of its place, which takes nothing from the room.
TEST_F(PoolPaintingTest, NamesTooLongForTheirCellEndWithAnEllipsis) {
    // With the group expanded, row 0 is the group and row 1 is its only team.
    teams({{0, "US"}});
    ListBox& pool = window().ListBoxPool;
    pool.setExpanded(0, true);
    const std::string group = "Unterstuetzungs-Waffen-Gruppe der Panzergrenadier-Division";
    const std::string team = "Schwere Panzerabwehrkanonen-Gruppe mit Zugmaschine und Munition";
    struct Case {
        int32_t row;
        std::string cell, name;
        int32_t x;
        bool fits;
    };
    std::vector<Case> cases = {{0, " US Infantry Army", " Infantry Army", 30, true},
                               {1, "Rifle Squad", "Rifle Squad", 45, true}};
    // Names that begin further on in the long ones are cut at other letters.
    for (size_t from = 0; from < 12; ++from) {
        // A group cell keeps its blank and code, but the shown name drops the code, so the
        // expected name is a blank and the label.
        cases.push_back({0, " US " + group.substr(from), " " + group.substr(from), 30, false});
        cases.push_back({1, team.substr(from), team.substr(from), 45, false});
    }
    // Both fonts run every case, so the cut is checked under different glyph widths.
    for (const QString& family : {MeasuredFonts::DejaVuSans, MeasuredFonts::UrwGothic}) {
        const MeasuredFont measured(family);
        for (const Case& c : cases) {
            SCOPED_TRACE(family.toStdString() + ": " + c.cell);
            // The cell text is replaced directly in the list; the handler reads it from there.
            pool.setCell(c.row, PoolColumnTeam, c.cell);
            // A painting with the background only serves as the reference without text; the second
            // painting gets the text drawn over it.
            const Cell background = paint(c.row, PoolColumnTeam);
            const Cell cell = paint(c.row, PoolColumnTeam);
            EXPECT_TRUE(window().ListBoxPool_CellTextPaint(*cell.g, c.row, PoolColumnTeam, 0, 0));
            // The font is rebuilt from the size and weight the handler left on the graphics, so
            // the drawer below renders strings as the handler does.
            const QFont font = contextFont("", cell.g->textSize(), cell.g->bold());
            const QColor colour = qcolor(cell.g->foreColor());
            // cellText gets the painted cell, the textless reference, the full name and a drawer
            // that puts a candidate string at the handler's place and baseline.
            const Gui::CellText shown = Gui::cellText(*cell.picture, *background.picture, c.name,
                                                      [&](QPainter& p, const QString& text) {
                                                          p.setFont(font);
                                                          p.setPen(colour);
                                                          p.drawText(QPointF(c.x, 18), text);
                                                      });
            ASSERT_TRUE(shown.found);
            EXPECT_TRUE(shown.whole) << shown.shown;
            // whole and longest carry the rule in the comment above: no letter cut by the edge,
            // and as many letters as fit.
            EXPECT_TRUE(shown.longest) << shown.shown;
            if (c.fits)
                EXPECT_EQ(shown.shown, c.name);
            else
                EXPECT_TRUE(shown.shown.ends_with("\u2026")) << shown.shown;
        }
    }
}

// A team's value that would pass its cell's right edge from x = 20 moves just as far left as its
// letters need, but not past the cell's left edge; one that fits stays at x = 20, and only a value
// wider than the whole cell ends with "…". In two fonts whose digits differ in width.
TEST_F(PoolPaintingTest, ValuesShowWholeInsideTheirCell) {
    teams({{0, "US"}});
    ListBox& pool = window().ListBoxPool;
    pool.setExpanded(0, true);
    for (const QString& family : {MeasuredFonts::DejaVuSans, MeasuredFonts::LiberationSans}) {
        const MeasuredFont measured(family);
        // The values are blank-filled to three places, from a single digit up to the largest
        // int32_t.
        for (int32_t value : {7, 61, 187, 999, 1234, 2147483647}) {
            const std::string text = app().gmSpaceFormat(value, 3);
            SCOPED_TRACE(family.toStdString() + ": '" + text + "'");
            pool.setCell(1, PoolColumnValue, text);
            const Cell background = paint(1, PoolColumnValue);
            const Cell cell = paint(1, PoolColumnValue);
            EXPECT_TRUE(window().ListBoxPool_CellTextPaint(*cell.g, 1, PoolColumnValue, 0, 0));
            const QFont font = contextFont("", cell.g->textSize(), cell.g->bold());
            // from(x) makes a drawer for a given x; it holds font by reference, which lives
            // through this iteration.
            const auto from = [&](int x) {
                return [&font, x](QPainter& p, const QString& t) {
                    p.setFont(font);
                    p.setPen(QColor(0x10, 0x10, 0x10));
                    p.drawText(QPointF(x, 18), t);
                };
            };
            const QString letters = QString::fromStdString(text);
            // The value cell's size, used to ask whether a string drawn from some x stays inside
            // it.
            const QSize size(40, 25);
            int at = 20;
            Gui::CellText shown = Gui::cellText(*cell.picture, *background.picture, text, from(at));
            // The text is looked for one pixel further left at a time, stopping at 0, so at ends
            // as the place the handler used.
            while (!shown.found && at > 0)
                shown = Gui::cellText(*cell.picture, *background.picture, text, from(--at));
            ASSERT_TRUE(shown.found);
            EXPECT_TRUE(shown.whole) << shown.shown << " at " << at;
            EXPECT_TRUE(shown.longest) << shown.shown << " at " << at;
            // The branch depends on where the value fits: from 20 it must stay at 20; from 0 it
            // must show whole; otherwise it must end with "…".
            if (Gui::drawnInside(size, letters, from(20))) {
                EXPECT_EQ(at, 20);
                EXPECT_EQ(shown.shown, text);
            } else if (Gui::drawnInside(size, letters, from(0))) {
                EXPECT_EQ(shown.shown, text);
                // If the value would not fit one pixel further right, it moved only as far left as
                // it had to.
                EXPECT_FALSE(Gui::drawnInside(size, letters, from(at + 1))) << at;
            } else {
                EXPECT_EQ(at, 0);
                EXPECT_TRUE(shown.shown.ends_with("\u2026")) << shown.shown;
            }
        }
    }
}

TEST_F(PoolPaintingTest, RowsPastTheListPaintNothing) {
    teams({{0, "US"}});
    // With the one group collapsed, rows 1 and 5 are past the list and -1 is before it; neither
    // handler may draw there.
    for (int32_t row : {1, 5, -1}) {
        EXPECT_EQ(paint(row, PoolColumnTeam).leftmost(Untouched), 0);
        EXPECT_EQ(paint(row, PoolColumnTeam, true).leftmost(Untouched), 0);
    }
}

} // namespace
