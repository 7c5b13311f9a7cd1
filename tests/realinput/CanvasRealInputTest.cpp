/*
 * Drives a small window holding one canvas with real pointer input, then checks which mouse
 * callbacks the canvas raised and what reached the screen. CanvasWindow lays out a 200 x 150
 * window with its canvas at 20,20, sized 160 x 110. EventLog hooks the canvas's four mouse
 * callbacks and records each call as a line of text. Each test shows the window exposed, acts
 * through RealInput, and waits for the log or the help tag to change before it asserts. Points
 * given to moveTo come back in the log unchanged, so both use the canvas's own coordinates.
 */
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/QtHost.h"
#include "support/AppTest.h"
#include "support/RealInput.h"
#include <algorithm>
#include <vector>

namespace {

class CanvasWindow : public Window, public WindowInstance<CanvasWindow> {
  public:
    CanvasWindow() {
        WindowLayout l;
        l.title = "Canvas";
        l.width = 200;
        l.height = 150;
        applyLayout(l);
        // The canvas spans 20..180 across and 20..130 down the window, so every point the tests
        // use, up to 100,80 inside it, lies on the canvas.
        Area.setBounds(20, 20, 160, 110);
    }
    // Members are built before the constructor body runs, so Area already exists when setBounds is
    // called on it.
    Canvas Area{*this};
};

using CanvasRealInputTest = AppTest;

// The events a canvas raised, in order: "down 5,6", "drag 7,8", "up 7,8", "move 9,9".
struct EventLog {
    // Each callback captures this, so the log must stay where it was built while the canvas can
    // still raise events.
    explicit EventLog(Canvas& c) {
        c.MouseDown = [this](int32_t x, int32_t y) {
            add("down", x, y);
            return true;
        };
        c.MouseDrag = [this](int32_t x, int32_t y) { add("drag", x, y); };
        c.MouseUp = [this](int32_t x, int32_t y) { add("up", x, y); };
        c.MouseMove = [this](int32_t x, int32_t y) { add("move", x, y); };
    }
    void add(const char* what, int32_t x, int32_t y) {
        // For example, add("down", 10, 10) stores "down 10,10", the exact text the tests search
        // for.
        events.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
    }
    // has looks through the whole log, so neither order nor repeats matter; tests that care about
    // order compare events directly.
    bool has(const std::string& e) const {
        return std::find(events.begin(), events.end(), e) != events.end();
    }
    std::vector<std::string> events;
};

TEST_F(CanvasRealInputTest, PressDragReleaseAndHoverReachTheCanvas) {
    CanvasWindow& w = CanvasWindow::instance();
    EventLog log(w.Area);
    RealInput::showExposed(w);
    RealInput::moveTo(w.Area, 10, 10);
    RealInput::press();
    ASSERT_TRUE(RealInput::waitFor([&] { return log.has("down 10,10"); }));
    RealInput::moveTo(w.Area, 30, 40);
    RealInput::release();
    // The release is the last event, so the test waits for it; after that the drag to the same
    // point must already be in the log.
    ASSERT_TRUE(RealInput::waitFor([&] { return log.has("up 30,40"); }));
    EXPECT_TRUE(log.has("drag 30,40"));
    // Clearing the log leaves only events after the release: a single move and no drag shows the
    // press no longer holds the pointer.
    log.events.clear();
    RealInput::moveTo(w.Area, 50, 60);
    ASSERT_TRUE(RealInput::waitFor([&] { return log.has("move 50,60"); }));
    EXPECT_EQ(log.events, std::vector<std::string>{"move 50,60"});
}

// A press whose handler opens a message box: the release goes to the box, and the capture must
// end with it, or every later hover would be taken for a drag.
TEST_F(CanvasRealInputTest, PressThatOpensAMessageBoxEndsWithTheReleaseThere) {
    CanvasWindow& w = CanvasWindow::instance();
    EventLog log(w.Area);
    // This replaces the MouseDown that EventLog set, but still logs through it so the wait below
    // works.
    w.Area.MouseDown = [&](int32_t x, int32_t y) {
        log.add("down", x, y);
        QtHost(nullptr).messageBox("Stop");
        return true;
    };
    RealInput::showExposed(w);
    RealInput::moveTo(w.Area, 10, 10);
    // The actions are registered before the press because the box opens from inside the press
    // handler. They release the button while the box is up and press Return.
    RealInput::whileModal([] {
        RealInput::release();
        RealInput::key("Return");
    });
    RealInput::press();
    ASSERT_TRUE(RealInput::waitFor([&] { return log.has("down 10,10"); }));
    log.events.clear();
    RealInput::moveTo(w.Area, 50, 60);
    ASSERT_TRUE(RealInput::waitFor([&] { return !log.events.empty(); }));
    RealInput::moveTo(w.Area, 70, 80);
    ASSERT_TRUE(RealInput::waitFor([&] { return log.events.size() >= 2; }));
    // Settling before the exact comparison gives any late drag a chance to arrive and fail the
    // test.
    RealInput::settle();
    EXPECT_EQ(log.events, (std::vector<std::string>{"move 50,60", "move 70,80"}));
}

// On a real display too, drawing from a pointer move reaches the screen without a Paint, so
// the help tag it sets stays.
TEST_F(CanvasRealInputTest, DrawingFromAHoverReachesTheScreenWithoutPaint) {
    CanvasWindow& w = CanvasWindow::instance();
    int paints = 0;
    // Any repaint would clear the help tag and cover the whole canvas in green, so the count and
    // the tag both reveal one.
    w.Area.Paint = [&](Graphics&) {
        ++paints;
        w.Area.setHelpTag("");
        w.Area.graphics().setForeColor(rgb(0, 255, 0));
        w.Area.graphics().fillRect(0, 0, 160, 110);
    };
    w.Area.MouseMove = [&](int32_t x, int32_t y) {
        w.Area.graphics().setForeColor(rgb(255, 0, 0));
        // The red square is 5 x 5 and centred on the pointer: at 40,30 it covers 38..42 across and
        // 28..32 down.
        w.Area.graphics().fillRect(x - 2, y - 2, 5, 5);
        w.Area.setHelpTag("Bridge");
    };
    RealInput::showExposed(w);
    // Showing the window paints it once; the hover must not add a second paint.
    ASSERT_EQ(paints, 1);
    RealInput::moveTo(w.Area, 40, 30);
    ASSERT_TRUE(RealInput::waitFor([&] { return w.Area.helpTag() == "Bridge"; }));
    RealInput::settle();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(w.Area.helpTag(), "Bridge");
    PicturePtr screen = RealInput::onScreen(w.Area);
    EXPECT_EQ(screen->pixel(40, 30), rgb(255, 0, 0));
    // 100,80 lies outside the red square, so it keeps the green of the first Paint.
    EXPECT_EQ(screen->pixel(100, 80), rgb(0, 255, 0));
}

} // namespace
