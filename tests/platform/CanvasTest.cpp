/*
 * Tests how Canvas delivers mouse events to its handler callbacks and how drawing reaches the
 * screen. It uses two singleton test windows: one with a 60x40 canvas at (10,10), and one with the
 * canvas on the second tab of a tab panel. Tests assign MouseDown, MouseDrag, MouseUp, MouseMove
 * and Paint, feed events through the GUI driver, and record which handlers ran and in what order.
 * Drawing tests read pixels back from a snapshot or count Paint calls.
 */
#include "platform/Canvas.h"
#include "core/App.h"
#include "platform/Graphics.h"
#include "platform/QtHost.h"
#include "platform/TabPanel.h"
#include "support/AppTest.h"
#include "support/GuiDriver.h"
#include <functional>
#include <vector>

namespace {

// A bare window holding one canvas, shared as a singleton by the mouse and backdrop tests.
class CanvasWindow : public Window, public WindowInstance<CanvasWindow> {
  public:
    CanvasWindow() {
        WindowLayout l;
        l.width = 100;
        l.height = 100;
        applyLayout(l);
        // 60x40, the same size as the backdrop picture drawn later.
        Area.setBounds(10, 10, 60, 40);
    }
    Canvas Area{*this};
};

using CanvasTest = AppTest;

// MouseDown's return value decides capture. With true, held moves reach MouseDrag, even at (70,90)
// outside the canvas, and the release reaches MouseUp. With false, neither runs.
TEST_F(CanvasTest, MouseDownThatReturnsTrueCapturesTheDragsUntilRelease) {
    CanvasWindow& w = CanvasWindow::instance();
    for (bool keep : {true, false}) {
        std::vector<std::pair<int, int>> drags;
        int ups = 0;
        w.Area.MouseDown = [&](int32_t, int32_t) { return keep; };
        w.Area.MouseDrag = [&](int32_t x, int32_t y) { drags.emplace_back(x, y); };
        w.Area.MouseUp = [&](int32_t, int32_t) { ++ups; };
        Gui::mouseDown(w.Area, 5, 5);
        Gui::mouseMove(w.Area, 7, 9, true);
        Gui::mouseMove(w.Area, 70, 90, true);
        Gui::mouseUp(w.Area, 70, 90);
        // A move with no button after the release must not add a drag, because the capture ended.
        Gui::mouseMove(w.Area, 8, 8, false);
        if (keep) {
            EXPECT_EQ(drags, (std::vector<std::pair<int, int>>{{7, 9}, {70, 90}}));
            EXPECT_EQ(ups, 1);
        } else {
            EXPECT_TRUE(drags.empty());
            EXPECT_EQ(ups, 0);
        }
    }
}

// A press ends with its release wherever that goes; a press whose release was lost ends with
// the first sign of it: a modal window opening, a move or a leave with no button down.
TEST_F(CanvasTest, PressCaptureEndsWhenTheReleaseCannotReachTheCanvas) {
    enum Step { Down, DownOpensMessageBox, MoveHeld, Hover, Leave, Up };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> events;
    };
    // Traced for the message-box case: the release happens inside the modal, so the later held
    // move arrives as a plain move, the canvas's own Up is dropped, and the hover is a move.
    const Case cases[] = {
        {"released on the canvas", {Down, MoveHeld, Up, Hover}, {"down", "drag", "up", "move"}},
        {"release lost, then a hover", {Down, Hover, MoveHeld}, {"down", "move", "move"}},
        {"released in the message box the press opened",
         {DownOpensMessageBox, MoveHeld, Up, Hover},
         {"down", "move", "move"}},
        {"pointer left with no button down", {Down, Leave, MoveHeld}, {"down", "move"}},
    };
    CanvasWindow& w = CanvasWindow::instance();
    for (const Case& c : cases) {
        std::vector<std::string> events;
        bool openBox = false;
        w.Area.MouseDown = [&](int32_t, int32_t) {
            events.push_back("down");
            if (openBox) {
                // Queues a release on the modal window so messageBox returns; the canvas never
                // receives that release.
                Gui::whileModal([] { Gui::mouseUpOnModal(); });
                QtHost(nullptr).messageBox("Stop");
            }
            return true;
        };
        w.Area.MouseDrag = [&](int32_t, int32_t) { events.push_back("drag"); };
        w.Area.MouseUp = [&](int32_t, int32_t) { events.push_back("up"); };
        w.Area.MouseMove = [&](int32_t, int32_t) { events.push_back("move"); };
        for (Step s : c.steps) {
            openBox = s == DownOpensMessageBox;
            switch (s) {
            case Down:
            case DownOpensMessageBox:
                Gui::mouseDown(w.Area, 5, 5);
                break;
            case MoveHeld:
                Gui::mouseMove(w.Area, 6, 6, true);
                break;
            case Hover:
                Gui::mouseMove(w.Area, 7, 7, false);
                break;
            case Leave:
                Gui::mouseLeave(w.Area);
                break;
            case Up:
                Gui::mouseUp(w.Area, 8, 8);
                break;
            }
        }
        EXPECT_EQ(events, c.events) << c.name;
        // Ends any capture left over, so the next case starts with no press held.
        Gui::mouseUp(w.Area, 8, 8);
    }
}

// Both presses arrive at (3,4). The following hover produces no drag, which shows the second
// release ended the capture.
TEST_F(CanvasTest, EachPressOfADoubleClickIsAMouseDown) {
    CanvasWindow& w = CanvasWindow::instance();
    std::vector<std::pair<int, int>> downs;
    int drags = 0;
    w.Area.MouseDown = [&](int32_t x, int32_t y) {
        downs.emplace_back(x, y);
        return true;
    };
    w.Area.MouseDrag = [&](int32_t, int32_t) { ++drags; };
    Gui::doubleClick(w.Area, 3, 4);
    Gui::mouseMove(w.Area, 9, 9, false);
    EXPECT_EQ(downs, (std::vector<std::pair<int, int>>{{3, 4}, {3, 4}}));
    EXPECT_EQ(drags, 0) << "the second release ends the capture too";
}

// Traced: a plain left click reads false, while a right click and a left click with the modifier
// both read true.
TEST_F(CanvasTest, ContextualClickIsTheRightButtonOrCtrlClick) {
    CanvasWindow& w = CanvasWindow::instance();
    std::vector<bool> seen;
    w.Area.MouseDown = [&](int32_t, int32_t) {
        seen.push_back(a().gmIsCMMClick());
        return false;
    };
    Gui::click(w.Area, 1, 1);
    Gui::click(w.Area, 1, 1, Gui::Button::Right);
    Gui::click(w.Area, 1, 1, Gui::Button::Left, true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, true}));
}

// Drawn at any time through graphics(): the red 10x10 square shows at (5,5), and the blue backdrop
// still shows at (30,30).
TEST_F(CanvasTest, DrawingAtAnyTimeShowsOverTheBackdrop) {
    CanvasWindow& w = CanvasWindow::instance();
    auto backdrop = std::make_shared<Picture>(60, 40);
    backdrop->graphics().setForeColor(rgb(0, 0, 255));
    backdrop->graphics().fillRect(0, 0, 60, 40);
    w.Area.setBackdrop(backdrop);
    Graphics& g = w.Area.graphics();
    g.setForeColor(rgb(255, 0, 0));
    g.fillRect(0, 0, 10, 10);
    PicturePtr shot = w.Area.snapshot();
    EXPECT_EQ(shot->pixel(5, 5), rgb(255, 0, 0));
    EXPECT_EQ(shot->pixel(30, 30), rgb(0, 0, 255));
}

// The canvas is parented to tab 1 and tab 1 is selected, so the canvas starts out visible.
class TabbedCanvasWindow : public Window, public WindowInstance<TabbedCanvasWindow> {
  public:
    TabbedCanvasWindow() {
        WindowLayout l;
        l.width = 200;
        l.height = 150;
        applyLayout(l);
        Tabs.setBounds(0, 0, 200, 150);
        Tabs.setCaptions({"A", "B"});
        Area.setBounds(20, 40, 60, 40);
        Area.setParent(Tabs, 1);
        Tabs.setValue(1);
    }
    TabPanel Tabs{*this};
    Canvas Area{*this};
};

// As the map does it: a pointer move draws a red mark through the canvas and names what lies
// under the pointer in the help tag.
void markPointerMoves(Canvas& area) {
    // Captures the canvas by reference; it must outlive the handler, which the singleton window
    // ensures.
    area.MouseMove = [&area](int32_t x, int32_t y) {
        area.graphics().setForeColor(rgb(255, 0, 0));
        area.graphics().fillRect(x, y, 2, 2);
        area.setHelpTag("Bridge");
    };
}

// Paint is the answer to the system's need to draw the canvas anew; drawing from handlers,
// and from Paint itself through the canvas, must not ask for another Paint.
TEST_F(CanvasTest, PaintRunsOnlyWhenTheCanvasMustBeDrawnAnew) {
    // Each step gives the number of Paint calls it must cause. Drawing inside Paint and from a
    // move handler must add none, while a resize, a refresh, switching tabs away and back, and
    // hiding then showing must each add exactly one.
    TabbedCanvasWindow& w = TabbedCanvasWindow::instance();
    int paints = 0;
    w.Area.Paint = [&](Graphics&) {
        ++paints;
        w.Area.graphics().setForeColor(rgb(0, 255, 0));
        w.Area.graphics().fillRect(0, 0, 60, 40);
    };
    markPointerMoves(w.Area);
    w.show();
    Gui::waitFor([&] { return paints > 0; });
    Gui::handlePending();
    ASSERT_EQ(paints, 1) << "first show";
    struct Step {
        const char* name;
        std::function<void()> act;
        int morePaints;
    };
    const Step steps[] = {
        {"idle", [] {}, 0},
        {"pointer move drawing through the canvas", [&] { Gui::mouseMove(w.Area, 5, 6, false); },
         0},
        {"resize", [&] { w.Area.setWidth(70); }, 1},
        {"refresh", [&] { w.Area.refresh(); }, 1},
        {"tab switch",
         [&] {
             Gui::selectTab(w.Tabs, 0);
             Gui::selectTab(w.Tabs, 1);
         },
         1},
        {"window shown again",
         [&] {
             w.hide();
             w.show();
         },
         1},
    };
    for (const Step& step : steps) {
        int before = paints;
        step.act();
        // Waits for the expected paints, then handles pending events so that any extra paint would
        // also be counted.
        Gui::waitFor([&] { return paints - before >= step.morePaints; });
        Gui::handlePending();
        EXPECT_EQ(paints - before, step.morePaints) << step.name;
    }
}

// Paint clears the help tag and fills green, and the move handler sets "Bridge" and draws a red
// 2x2 mark at (5,6). After the move, the tag is still "Bridge" and (6,7) is red, so no Paint ran
// afterwards to undo either.
TEST_F(CanvasTest, DrawingFromAHandlerKeepsTheHelpTagAndShowsAtOnce) {
    TabbedCanvasWindow& w = TabbedCanvasWindow::instance();
    bool painted = false;
    w.Area.Paint = [&](Graphics&) {
        painted = true;
        w.Area.setHelpTag("");
        w.Area.graphics().setForeColor(rgb(0, 255, 0));
        w.Area.graphics().fillRect(0, 0, 60, 40);
    };
    markPointerMoves(w.Area);
    w.show();
    ASSERT_TRUE(Gui::waitFor([&] { return painted; })) << "first show";
    Gui::mouseMove(w.Area, 5, 6, false);
    Gui::handlePending();
    EXPECT_EQ(w.Area.helpTag(), "Bridge");
    PicturePtr shot = w.Area.snapshot();
    EXPECT_EQ(shot->pixel(6, 7), rgb(255, 0, 0));
    EXPECT_EQ(shot->pixel(20, 20), rgb(0, 255, 0));
}

} // namespace
