/*
 * Checks the main window's form as built: its title, menu bar, control texts, pictures, list
 * columns, positions, focus order, tab switching and minimum size. The fixture runs the base app
 * setup and then switches to the built pictures, so the nation buttons can be compared with
 * AlliesButton and AxisButton. The first test makes its own window and never opens it. The other
 * tests take the shared window from instance() and drive it through the GUI driver.
 */
#include "basedata/PictureResources.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "support/AppTest.h"
#include "support/BuiltPictures.h"
#include "support/GuiDriver.h"

namespace {

// The form with the pictures that the build draws.
class MainWindowFormTest : public AppTest {
  protected:
    // The base setup runs first and useBuiltPictures after it, so the form's backdrops in every
    // test here come from the build.
    void SetUp() override {
        AppTest::SetUp();
        useBuiltPictures();
    }
};

TEST_F(MainWindowFormTest, FormBeforeOpenHandling) {
    // Made directly, the window has its form but has not run its open handling.
    WindowRozuruRidiv w;
    EXPECT_EQ(w.title(), "Vorthane");
    EXPECT_EQ(w.menuBar(), MenuBar1::instance());
    EXPECT_EQ(w.myBattle, nullptr);
    // None of the three mode radio buttons is on yet; the opening tests show that opening the
    // window is what selects the victory-location mode.
    EXPECT_FALSE(w.RadioButtonEditModeVL.value() || w.RadioButtonEditModeDeployment.value() ||
                 w.RadioButtonTeamDeployment.value());
    EXPECT_EQ(w.PopupMenuEditDeployment.listIndex(), 0);
    EXPECT_EQ(w.PopupMenuInitialsetup.listIndex(), 0);
    EXPECT_EQ(w.PopupMenuEditDeployment.rowCount(), 4);
    // Row 1 of the initial-setup popup carries the form's default Red side text before any nation
    // name replaces it.
    EXPECT_EQ(w.PopupMenuInitialsetup.list(1), "1 - Red Side initial setup");
    EXPECT_EQ(w.EditFieldMapNumber.text(), "");
    EXPECT_EQ(w.StaticTextMapSize.text(), "");
    // Without this assert, two null pictures would compare equal and the backdrop check below
    // would pass for nothing.
    ASSERT_TRUE(AlliesButton());
    EXPECT_EQ(w.CanvasNationButton[0].backdrop(), AlliesButton());
    EXPECT_EQ(w.CanvasNationButton[1].backdrop(), AxisButton());
    EXPECT_EQ(w.CanvasNationButton[1].index(), 1);
    EXPECT_EQ(w.ListBoxInfTeams[1].heading(0), "Infantry");
    EXPECT_EQ(w.ListBoxSupTeams[0].heading(7), "Comment");
    EXPECT_EQ(w.ListBoxSupTeams[0].columnWidth(7), 140);
    EXPECT_EQ(w.ListBoxVL.columnCount(), 4);
    EXPECT_TRUE(w.ListBoxVL.dragReorderRows());
    EXPECT_EQ(w.ListBoxVL.helpTag(), "you can re-order the list by mouse dragging");
    // The Red row's hour field sits at fixed form coordinates 755,563 and is right-aligned.
    EXPECT_EQ(w.EditFieldOOBhh[1].left(), 755);
    EXPECT_EQ(w.EditFieldOOBhh[1].top(), 563);
    EXPECT_EQ(w.EditFieldOOBhh[1].alignment(), TextAlign::Right);
    // The form text ends in a colon; after opening, the window shows "Red Side Teams" without it.
    EXPECT_EQ(w.StaticTextAxisTeams.text(), "Red Side Teams:");
    Gui::screenshot(w, "main-window");
}

TEST_F(MainWindowFormTest, TabsShowTheirSidesCanvas) {
    WindowRozuruRidiv& w = WindowRozuruRidiv::instance();
    EXPECT_TRUE(w.CanvasOVM[0].isShown());
    EXPECT_FALSE(w.CanvasOVM[1].isShown());
    // Each tab index shows only the canvas with the same index, so selecting tab 1 hides canvas 0
    // and shows canvas 1.
    Gui::selectTab(w.TabPanelOVM, 1);
    EXPECT_EQ(w.TabPanelOVM.value(), 1);
    EXPECT_FALSE(w.CanvasOVM[0].isShown());
    EXPECT_TRUE(w.CanvasOVM[1].isShown());
}

TEST_F(MainWindowFormTest, ScenarioFocusRunsThroughARowOfDatesBeforeTheNext) {
    WindowRozuruRidiv& w = WindowRozuruRidiv::instance();
    // Year, month, day and hour of side 0, then the same four of side 1, then the bridge blow
    // time, then the initial-setup popup.
    std::vector<Control*> order = {&w.EditFieldOOByy[0],       &w.EditFieldOOBmm[0],
                                   &w.EditFieldOOBdd[0],       &w.EditFieldOOBhh[0],
                                   &w.EditFieldOOByy[1],       &w.EditFieldOOBmm[1],
                                   &w.EditFieldOOBdd[1],       &w.EditFieldOOBhh[1],
                                   &w.EditFieldBridgeBlowTime, &w.PopupMenuInitialsetup};
    for (size_t i = 0; i + 1 < order.size(); ++i)
        EXPECT_TRUE(Gui::tabMovesFocus(*order[i], *order[i + 1])) << i;
    // Tab from the side 0 support list lands on the side 1 infantry list.
    EXPECT_TRUE(Gui::tabMovesFocus(w.ListBoxSupTeams[0], w.ListBoxInfTeams[1]));
}

TEST_F(MainWindowFormTest, NeverSmallerThan800By600AndControlsStayPut) {
    WindowRozuruRidiv& w = WindowRozuruRidiv::instance();
    // A 640x480 request is raised to the 800x600 minimum.
    w.setSize(640, 480);
    EXPECT_EQ(w.width(), 800);
    EXPECT_EQ(w.height(), 600);
    w.setSize(1200, 900);
    EXPECT_EQ(w.width(), 1200);
    // After the window grows to 1200 wide, the VL list keeps left 617 and width 170, so it does
    // not follow the right edge.
    EXPECT_EQ(w.ListBoxVL.left(), 617);
    EXPECT_EQ(w.ListBoxVL.width(), 170);
}

} // namespace
