/*
 * Checks three window behaviours under real X input and screen grabs. The loading box is on the
 * display with new text during each startup load. A menu bar given to a window that is already
 * shown opens by a click and runs its shortcut. Roster places report the pointer coming in and
 * going out, and the clicks on them. onScreen and pixelsNear serve the first test: onScreen grabs
 * the window's area from the screen, and pixelsNear counts the pixels close to a colour.
 */
#include "core/Startup.h"
#include "core/WindowLoading.h"
#include "fixtures/GameInstallation.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/ControlImpl.h"
#include "platform/FolderItem.h"
#include "platform/Label.h"
#include "platform/MenuItem.h"
#include "platform/WindowImpl.h"
#include "support/AppTest.h"
#include "support/RealInput.h"
#include "support/RosterPlaceWindow.h"
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace {

using WindowsRealInputTest = AppTest;

// How many pixels of the picture are within a few steps of the colour.
int pixelsNear(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            QColor c = image.pixelColor(x, y);
            // Each channel must be within 23 of the colour: (100, 120, 50) counts for (0x4f, 0x64,
            // 0x23), that is (79, 100, 35), since the differences are 21, 20 and 15.
            if (std::abs(c.red() - colour.red()) < 24 &&
                std::abs(c.green() - colour.green()) < 24 &&
                std::abs(c.blue() - colour.blue()) < 24)
                ++count;
        }
    return count;
}

// The screen where the window stands, as the X server shows it.
QImage onScreen(Window& w) {
    QWidget* top = topLevelWidget(w);
    // The window's top-left in screen coordinates; grabbing from window 0 takes what the screen
    // shows there, not what the widget would paint.
    QPoint at = top->mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, at.x(), at.y(), top->width(), top->height())
        .toImage();
}

// Each load asks for its missing file first thing: what the screen shows at each file dialog is
// what it shows while that load runs.
TEST_F(WindowsRealInputTest, LoadingBoxIsOnTheDisplayWithEachNewTextWhileItsLoadRuns) {
    GameInstallation install;
    std::vector<QImage> atLoads;
    // The grab is taken inside the dialog request, while its load is still running; rfind at 0
    // tests the title's prefix.
    scripted().onFileDialog = [&](const FileDialogRequest& r) {
        if (r.title.rfind("Select CC2", 0) == 0)
            atLoads.push_back(onScreen(WindowLoading::instance()));
    };
    // The answers are used in order: the first gives the installation folder, and each of the
    // three null answers goes to one load's request.
    scripted().answerFileDialog(FolderItem::fromHostPath(install.installHost()));
    for (int i = 0; i < 3; ++i)
        scripted().answerFileDialog(nullptr);
    Startup();

    ASSERT_EQ(atLoads.size(), 3u);
    QDir().mkpath("screenshots");
    for (size_t i = 0; i < atLoads.size(); ++i) {
        atLoads[i].save(QString("screenshots/loading-box-%1.png").arg(i));
        // A large patch near the box colour and a smaller patch near the text colour must both be
        // present in each grab.
        EXPECT_GT(pixelsNear(atLoads[i], QColor(0x4f, 0x64, 0x23)), 3000) << "box, load " << i;
        EXPECT_GT(pixelsNear(atLoads[i], QColor(0xff, 0xef, 0x04)), 100) << "text, load " << i;
        if (i > 0) {
            // Each grab differs from the one before it, which shows the text changed between
            // loads.
            EXPECT_TRUE(atLoads[i] != atLoads[i - 1]) << "the text of load " << i << " shows";
        }
    }
}

// N gives each use its own type and so its own instance.
template <int N> class MenuWindow : public Window, public WindowInstance<MenuWindow<N>> {
  public:
    MenuWindow() {
        WindowLayout l;
        l.title = "Menus";
        l.width = 240;
        l.height = 120;
        applyLayout(l);
    }
};

TEST_F(WindowsRealInputTest, MenuBarGivenToAShownWindowOpensByClickAndRunsItsShortcuts) {
    auto& w = MenuWindow<1>::instance();
    RealInput::showExposed(w);
    MenuItemPtr bar = MenuItem::makeBar("Bar");
    MenuItemPtr file = MenuItem::make("FileMenu", "&File");
    bar->append(file);
    file->append(MenuItem::make("FileNew", "New", "Cmd+N"));
    w.setMenuBar(bar);
    std::vector<std::string> chosen;
    Application::addMenuHandler("FileNew", [&] { return chosen.push_back("new"), true; });
    // The menu bar has to be on top before the click that opens it can land on its title.
    ASSERT_TRUE(RealInput::waitFor([&] { return Gui::menuBarOnTop(w); }));
    RealInput::settle();

    const MenuItem& fileNew = *bar->find("FileNew");
    ASSERT_TRUE(RealInput::openMenuHolding(w, fileNew)) << "the File menu opens";
    RealInput::clickInOpenMenu(w, fileNew);
    ASSERT_TRUE(RealInput::waitFor([&] { return chosen.size() == 1; })) << "chosen by mouse";

    // The item was given "Cmd+N"; the test types ctrl+n and expects that key to choose it.
    RealInput::key("ctrl+n");
    EXPECT_TRUE(RealInput::waitFor([&] { return chosen.size() == 2; })) << "chosen by shortcut";
}

TEST_F(WindowsRealInputTest, RosterPlacesSeeThePointerComeAndGoAndTheClicksOnThem) {
    RosterPlaceWindow& w = RosterPlaceWindow::instance();
    std::vector<std::string> events;
    watchPointer(w.Name, "name", events);
    watchPointer(w.Icon, "icon", events);
    RealInput::showExposed(w);
    // Parking the pointer on the tabs first makes the move onto the name a fresh enter.
    RealInput::moveTo(w.Tabs, 150, 150);
    RealInput::settle();
    auto expect = [&](std::vector<std::string> wanted, const char* step) {
        // Waits for as many events as expected, then settles so that any extra event still shows
        // up in the comparison.
        EXPECT_TRUE(RealInput::waitFor([&] { return events.size() >= wanted.size(); })) << step;
        RealInput::settle();
        EXPECT_EQ(events, wanted) << step;
        events.clear();
    };
    RealInput::moveTo(w.Name, 10, 5);
    expect({"name enter"}, "onto the name");
    RealInput::click();
    expect({"name down"}, "click on the name");
    RealInput::moveTo(w.Icon, 10, 10);
    expect({"name exit", "icon enter"}, "onto the icon");
    RealInput::click();
    expect({"icon down"}, "click on the icon");
    RealInput::moveTo(w.Desc, 10, 5);
    // Only the exit is expected, because the description has no handlers watched.
    expect({"icon exit"}, "onto the description, which has no handlers");
}

} // namespace
