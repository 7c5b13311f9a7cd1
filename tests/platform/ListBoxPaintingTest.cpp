/*
 * Checks how the list paints its cells, scroll bars and heading by reading pixels back from
 * snapshots and by recording what the paint handlers are given. Cell tests take each cell's box
 * from Gui::cellBox and treat its bottom-right pixel as background, so Ink can tell where drawn
 * text or fills landed. The last two tests instead compare whole pictures with samePixels. A text
 * handler answering true takes over its cell's text, while false leaves the list's own.
 */
#include "ListBoxFixture.h"
#include "platform/Graphics.h"
#include "support/GuiDriver.h"
#include "support/SamePixels.h"
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The smallest box around the pixels of a cell that differ from the cell's background.
struct Ink {
    // The far starting values let the first differing pixel set all four sides, so right stays -1
    // when a cell shows nothing but background.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    int dark = 0; // pixels near black
    // Equality compares only the box, not dark, so a handler's red text can be matched against the
    // place of the list's own dark text.
    bool operator==(const Ink& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    friend std::ostream& operator<<(std::ostream& out, const Ink& i) {
        return out << i.left << "," << i.top << " to " << i.right << "," << i.bottom;
    }
};

Ink inkOf(ListBox& list, int32_t row, int32_t column) {
    PicturePtr shot = list.snapshot();
    Gui::Box b = Gui::cellBox(list, row, column);
    // The bottom-right pixel stands for the cell's background, and the top byte is masked off so
    // only the red, green and blue values compare.
    Color background = shot->pixel(b.x + b.width - 1, b.y + b.height - 1) & 0xFFFFFF;
    Ink ink;
    for (int y = b.y; y < b.y + b.height; ++y)
        for (int x = b.x; x < b.x + b.width; ++x) {
            Color c = shot->pixel(x, y) & 0xFFFFFF;
            if (c == background)
                continue;
            ink.left = std::min(ink.left, x - b.x);
            ink.top = std::min(ink.top, y - b.y);
            ink.right = std::max(ink.right, x - b.x);
            ink.bottom = std::max(ink.bottom, y - b.y);
            // Dark means every channel below 90; pure red, rgb(255, 0, 0), never counts, which
            // lets a test tell a handler's red text from the list's own.
            if (redOf(c) < 90 && greenOf(c) < 90 && blueOf(c) < 90)
                ++ink.dark;
        }
    return ink;
}

TEST_F(ListBoxTest, TextHandlerGetsTheListsOwnTextPlaceAndSizeForEachAlignment) {
    list().setTextSize(12);
    addRows({{"a", "Mwx"}});
    for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        list().setColumnAlignment(1, align);
        list().CellTextPaint = nullptr;
        // With no handler the list draws column 1 alone, fixing where its own text lands: within 4
        // pixels of the left edge, within 3 of the middle, or within 5 of the right edge.
        Ink own = inkOf(list(), 0, 1);
        ASSERT_GT(own.dark, 0);
        int width = Gui::cellBox(list(), 0, 1).width;
        int centre = (own.left + own.right) / 2;
        switch (align) {
        case TextAlign::Left:
            EXPECT_LE(own.left, 4);
            break;
        case TextAlign::Center:
            EXPECT_NEAR(centre, width / 2, 3);
            break;
        default:
            EXPECT_GE(own.right, width - 5);
        }

        struct Case {
            bool draws, answer;
        };
        // Three handlers: one drawing red text and answering true, one drawing nothing and
        // answering false, one drawing nothing and answering true.
        for (Case c : {Case{true, true}, Case{false, false}, Case{false, true}}) {
            std::vector<std::pair<int, int>> places;
            list().CellTextPaint = [&](Graphics& g, int32_t row, int32_t column, int32_t x,
                                       int32_t y) {
                // Positions are noted only for column 1, and the assertion below proves the
                // handler was called for it.
                if (column == 1)
                    places.emplace_back(x, y);
                if (c.draws) {
                    g.setForeColor(rgb(255, 0, 0));
                    g.drawString(list().cell(row, column), x, y);
                }
                return c.answer;
            };
            Ink drawn = inkOf(list(), 0, 1);
            ASSERT_FALSE(places.empty());
            // The handler's red text can fill the same box as the list's own only if the x and y
            // it was given are where the list itself draws.
            if (c.draws) {
                EXPECT_EQ(drawn, own) << "the handler's text lands on the list's own";
                EXPECT_EQ(drawn.dark, 0) << "answering true, the handler's text is alone";
            } else if (c.answer) {
                EXPECT_EQ(drawn.right, -1) << "true with nothing drawn leaves the cell empty";
            } else {
                EXPECT_EQ(drawn, own) << "false leaves the list's own text";
                EXPECT_GT(drawn.dark, 0);
            }
        }
    }
}

// Whatever a handler left in its context or its cell, the next cell starts clear.
TEST_F(ListBoxTest, EveryCellIsDrawnFromAClearContext) {
    // This size 14 is what every handler must find in its context, not the 30 a previous handler
    // left.
    list().setTextSize(14);
    addRows({{"a", "1"}, {"b", "2"}});
    using State = std::tuple<Color, int32_t, int32_t, bool, int32_t, std::string>;
    std::vector<State> seen;
    // Records the context's state as the handler finds it, then changes all of it, so a leak into
    // the next cell would show in the next record.
    auto noteAndChange = [&](Graphics& g) {
        seen.emplace_back(g.foreColor(), g.penWidth(), g.penHeight(), g.bold(), g.textSize(),
                          g.textFont());
        g.setForeColor(rgb(255, 0, 0));
        g.setPenWidth(3);
        g.setPenHeight(3);
        g.setBold(true);
        g.setTextSize(30);
        g.setTextFont("Serif");
    };
    list().CellBackgroundPaint = [&](Graphics& g, int32_t row, int32_t) {
        // Row 1 draws before changing anything, so its line must come out black and one pixel
        // thick.
        if (row == 1)
            g.drawLine(0, 5, 9, 5);
        noteAndChange(g);
        // Row 0 fills its whole cell red after changing; none of that may reach row 1.
        if (row == 0)
            g.fillRect(0, 0, g.width(), g.height());
        return false;
    };
    list().CellTextPaint = [&](Graphics& g, int32_t, int32_t, int32_t, int32_t) {
        noteAndChange(g);
        // Each text handler paints a red strip two pixels high along its cell's bottom, expected
        // on row 1's last pixel row and absent three rows up.
        g.fillRect(0, g.height() - 2, g.width(), 2);
        return true;
    };
    PicturePtr shot = list().snapshot();
    ASSERT_FALSE(seen.empty());
    for (const State& s : seen)
        EXPECT_EQ(s, State(0, 1, 1, false, 14, "")) << "a new context with the list's text";
    Gui::Box b = Gui::cellBox(list(), 1, 0);
    // Row 1's line from (0, 5) to (9, 5) must be black at both ends and absent one pixel below.
    EXPECT_EQ(shot->pixel(b.x, b.y + 5), rgb(0, 0, 0));
    EXPECT_EQ(shot->pixel(b.x + 9, b.y + 5), rgb(0, 0, 0));
    EXPECT_NE(shot->pixel(b.x, b.y + 6), rgb(0, 0, 0)) << "a 1-pixel pen";
    EXPECT_NE(shot->pixel(b.x + 40, b.y + 10), rgb(255, 0, 0)) << "nothing of the row above";
    EXPECT_EQ(shot->pixel(b.x + 40, b.y + b.height - 1), rgb(255, 0, 0));
    EXPECT_NE(shot->pixel(b.x + 40, b.y + b.height - 3), rgb(255, 0, 0));
}

TEST_F(ListBoxTest, HandlersThatAnswerTrueOwnEveryPixelOfTheirCells) {
    // As the team pool: a narrow column 0, folder rows and their children, 25-pixel rows.
    list().setHierarchical(true);
    list().setColumnCount(3);
    list().setColumnWidths({18, 60, 40});
    list().setDefaultRowHeight(25);
    list().addFolder("GE");
    // Opening the folder with setExpanded is expected to add the two child rows, making rows 1 and
    // 2 below folder row 0.
    list().ExpandRow = [&](int32_t) {
        list().addRow("1");
        list().addRow("2");
    };
    list().setExpanded(0, true);
    const std::vector<Color> colours{rgb(255, 0, 0), rgb(0, 160, 0), rgb(0, 0, 255)};
    std::map<std::pair<int32_t, int32_t>, std::pair<int, int>> sizes;
    // Each background handler fills its cell with its column's colour and answers true; sizes
    // keeps the context size each one was given.
    list().CellBackgroundPaint = [&](Graphics& g, int32_t row, int32_t column) {
        sizes[{row, column}] = {g.width(), g.height()};
        g.setForeColor(colours[static_cast<size_t>(column)]);
        g.fillRect(0, 0, g.width(), g.height());
        return true;
    };
    list().CellTextPaint = [](Graphics&, int32_t, int32_t, int32_t, int32_t) { return true; };
    // A selected row 1 and the pointer and focus on (1, 1) would show any highlight, focus or
    // hover drawing the list added over the handlers' cells.
    list().setListIndex(1);
    Gui::hoverAndFocus(list(), 1, 1);

    PicturePtr shot = list().snapshot();
    for (int32_t row : {0, 1, 2})
        for (int32_t column = 0; column < 3; ++column) {
            std::pair<int, int> size = sizes[std::make_pair(row, column)];
            // Each context must be exactly the column's width by the 25-pixel row height.
            EXPECT_EQ(size, std::make_pair(list().columnWidth(column), 25)) << row << " " << column;
            // A folder's arrow lies in its column 0; the rest of the row is the handlers'.
            if (row == 0 && column == 0)
                continue;
            Gui::Box b = Gui::cellBox(list(), row, column);
            int wrong = 0;
            for (int y = b.y; y < b.y + b.height; ++y)
                for (int x = b.x; x < b.x + b.width; ++x)
                    wrong += (shot->pixel(x, y) & 0xFFFFFF) != colours[static_cast<size_t>(column)];
            EXPECT_EQ(wrong, 0) << "row " << row << " column " << column
                                << ": no highlight, focus, hover, grid or padding";
        }
}

// The list keeps what the style drew of its scroll bars and heading; after every change they
// still look exactly as the application's style draws them, drawn anew or from what was kept.
TEST_F(ListBoxTest, ScrollBarsAndHeadingLookAsTheStyleDrawsThemAfterEveryChange) {
    // Forty rows of 20 pixels and columns of 250 and 100 pixels overflow the 300 by 200 list both
    // ways, so both scroll bars appear.
    for (int i = 0; i < 40; ++i)
        addRows({{"row " + std::to_string(i), std::to_string(i)}});
    list().setColumnWidths({250, 100});
    ListWindow::instance().show();
    struct Step {
        const char* name;
        std::function<void()> act;
    };
    const std::vector<Step> steps = {
        {"first shown", [] {}},
        {"scrolled down", [&] { Gui::scrollTo(list(), 20); }},
        {"scrolled to the end", [&] { Gui::scrollTo(list(), -1); }},
        {"scrolled sideways", [&] { Gui::scrollSideways(list(), 40); }},
        {"pointer over the knob",
         [&] {
             Gui::scrollTo(list(), 0);
             Gui::pointAtVerticalScrollBar(list(), 20);
         }},
        {"knob pressed", [&] { Gui::pointAtVerticalScrollBar(list(), 20, true); }},
        {"knob released", [&] { Gui::pointAtVerticalScrollBar(list(), 20, false); }},
        {"fewer rows",
         [&] {
             // Removing 25 of the 40 rows leaves 15.
             for (int i = 0; i < 25; ++i)
                 list().removeRow(0);
         }},
        {"smaller", [&] { list().setBounds(0, 0, 280, 150); }},
        {"column widened",
         [&] {
             list().setColumnWidths({270, 120});
         }},
        {"text colour changed", [&] { list().setTextColor(rgb(200, 0, 0)); }},
        {"application colours changed", [] { Gui::changeApplicationColours(true); }},
        {"application colours back", [] { Gui::changeApplicationColours(false); }},
        {"disabled", [&] { list().setEnabled(false); }},
    };
    // The steps run in order on one list, each starting from the state the previous left, so the
    // knob is released after being pressed and the colours change back after changing.
    for (const Step& step : steps) {
        step.act();
        Gui::handlePending();                  // the view lays out its rows and scroll bars anew
        for (int pass = 0; pass < 2; ++pass) { // drawn anew, then from what was kept
            // Each pass compares the list's pictures of both scroll bars and the heading with the
            // style's own pictures of them.
            Gui::FramePictures f = Gui::framePictures(list());
            EXPECT_TRUE(samePixels(*f.listVertical, *f.styleVertical)) << step.name << pass;
            EXPECT_TRUE(samePixels(*f.listHorizontal, *f.styleHorizontal)) << step.name << pass;
            EXPECT_TRUE(samePixels(*f.listHeading, *f.styleHeading)) << step.name << pass;
        }
    }
}

// The list keeps its cells' texts as cut to their room; after a change of the room, the font or
// the text, a cell shows what a list that never drew before shows.
TEST_F(ListBoxTest, CutTextsFollowTheirRoomTheFontAndTheText) {
    struct Case {
        const char* name;
        std::function<void(ListBox&)> change;
    };
    const std::vector<Case> cases = {
        {"column narrowed",
         [](ListBox& l) {
             l.setColumnWidths({150, 60});
         }},
        {"column widened",
         [](ListBox& l) {
             // Widening column 1 to 190 pixels gives its long text more room than the first
             // drawing cut it to.
             l.setColumnWidths({100, 190});
         }},
        {"larger text", [](ListBox& l) { l.setTextSize(16); }},
        {"bold text", [](ListBox& l) { l.setBold(true); }},
        {"text changed", [](ListBox& l) { l.setCell(0, 1, "another text too long for it"); }},
    };
    // Shows the list for the first time with its two rows, centred column 1 and right-aligned
    // column 0, applying a given change before that first drawing.
    auto make = [&](const Case* c) {
        list().setColumnAlignment(1, TextAlign::Center);
        addRows({{"first row", "a text that the column cuts"}, {"second row", "short"}});
        list().setColumnAlignment(0, TextAlign::Right);
        if (c)
            c->change(list());
        ListWindow::instance().show();
        return list().snapshot();
    };
    // before and changed come from one window drawn before and after the change; anew comes from
    // another window whose first drawing already has the change.
    for (const Case& c : cases) {
        const PicturePtr before = make(nullptr);
        c.change(list());
        const PicturePtr changed = list().snapshot();
        ListWindow::instance().close();
        const PicturePtr anew = make(&c);
        ListWindow::instance().close();
        // The change must show at all, and the changed list must match one that never drew without
        // it, so no text cut for the old room, font or text remains.
        EXPECT_FALSE(samePixels(*before, *changed)) << c.name;
        EXPECT_TRUE(samePixels(*changed, *anew)) << c.name;
    }
}

} // namespace
