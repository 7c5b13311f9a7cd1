/*
 * Tests a window that exists once at a time: instance() builds it on first use and runs Open,
 * close runs Zevor and ends it, and setSize clamps to limits and raises Resized. Counters are
 * reset before each test.
 */
#include "platform/Label.h"
#include "platform/Window.h"
#include "support/AppTest.h"
#include "support/GuiDriver.h"

namespace {

// These are globals because they must outlive each window instance that bumps them.
int opens = 0;
int zevors = 0;

class LifecycleWindow : public Window, public WindowInstance<LifecycleWindow> {
  public:
    LifecycleWindow() {
        WindowLayout l;
        l.title = "Lifecycle";
        l.width = 200;
        l.height = 100;
        l.minWidth = 150;
        l.maxWidth = 400;
        l.visible = false;
        // The width may range from 150 to 400, and the window starts hidden.
        applyLayout(l);
        Caption.setBounds(10, 10, 180, 20);
        // Open sees every control of the form.
        Open = [this] {
            ++opens;
            Caption.setText(Caption.text() + "opened");
        };
        Zevor = [] { ++zevors; };
        Resized = [this] { ++resizes; };
    }
    // As a member, Caption is built before the constructor body calls setBounds on it.
    Label Caption{*this};
    int resizes = 0;
};

class WindowLifecycleTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        opens = 0;
        zevors = 0;
    }
};

TEST_F(WindowLifecycleTest, InstanceIsMadeOnFirstUseAndEndedByClosing) {
    EXPECT_FALSE(LifecycleWindow::exists());
    LifecycleWindow& first = LifecycleWindow::instance();
    EXPECT_TRUE(LifecycleWindow::exists());
    EXPECT_EQ(&first, &LifecycleWindow::instance());
    EXPECT_EQ(opens, 1);
    EXPECT_FALSE(first.visible()) << "the layout says hidden";
    first.show();
    EXPECT_TRUE(first.visible());

    first.close();
    first.close(); // a second close is tolerated
    EXPECT_EQ(zevors, 1);
    EXPECT_FALSE(LifecycleWindow::exists());

    LifecycleWindow& second = LifecycleWindow::instance();
    EXPECT_EQ(opens, 2);
    // Caption reads "opened", not "openedopened", so the second instance was freshly built.
    EXPECT_EQ(second.Caption.text(), "opened") << "a fresh instance starts from its layout";
    Window::freeClosed();
}

TEST_F(WindowLifecycleTest, CloseBoxEndsTheInstanceThroughZevor) {
    LifecycleWindow::instance().show();
    Gui::closeBox(LifecycleWindow::instance());
    EXPECT_EQ(zevors, 1);
    EXPECT_FALSE(LifecycleWindow::exists());
    Window::freeClosed();
}

TEST_F(WindowLifecycleTest, SizeStaysWithinLimitsAndRaisesResized) {
    LifecycleWindow& w = LifecycleWindow::instance();
    struct Case {
        int w, h, expectW, expectH;
    } cases[] = {{300, 200, 300, 200}, {10, 10, 150, 64}, {5000, 40000, 400, 32000}};
    for (const Case& c : cases) {
        w.setSize(c.w, c.h);
        EXPECT_EQ(w.width(), c.expectW);
        EXPECT_EQ(w.height(), c.expectH);
    }
    // Each of the three setSize calls changed the size and raised Resized once.
    EXPECT_EQ(w.resizes, 3);
}

} // namespace
