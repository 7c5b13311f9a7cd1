/*
 * Drives the fully started application with real mouse and keys to check how dialogs and their
 * windows stack. Each test starts from a new battle on a 20 x 20 deploy map, with the first
 * infantry team class in Blue slot 0, and the main window shown. Helpers choose menu items by
 * clicking them and judge stacking by the share of a window that shows on screen.
 * GoBackRealInputTest brings up Help or Preferences, with or without the team position dialog
 * open. It then chooses going back, checks which windows lie in front, finishes the dialog, shows
 * the window again and closes it with Ctrl+W. A second test checks where the location dialog is
 * placed.
 */
#include "basedata/TeamClass.h"
#include "core/WindowHelp.h"
#include "core/WindowKnownLimits.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "mapedit/WindowTeamDeployEdit.h"
#include "mapedit/WindowVLEdit.h"
#include "preferences/WindowPreferences.h"
#include "support/FullStartupTest.h"
#include "support/GuiDriver.h"
#include "support/RealInput.h"

namespace {

// After start-up, a new battle on a 20 x 20 map with one Blue infantry team in slot 0.
class DialogWindowsTest : public FullStartupTest {
  protected:
    void SetUp() override {
        FullStartupTest::SetUp();
        // This gives the main window a battle; the lines below give that battle its map and sizes.
        app()._FileMenuNew_Action();
        WindowRozuruRidiv& w = main();
        w.myBattle->AssociatedMap = std::make_shared<MapClass>();
        w.myBattle->AssociatedMap->WidthDeploy = 20;
        w.myBattle->AssociatedMap->HeightDeploy = 20;
        w.InitOVMtoMapDimensions(false);
        // The break keeps the lowest infantry id. If no class is infantry, TeamClassID keeps its
        // earlier value.
        for (int32_t id = 0; id < MaxTeams; ++id)
            if (app().gTeams[static_cast<size_t>(id)]->ReqType == ReqTypeInfantry) {
                team().TeamClassID = id;
                break;
            }
        // The list is filled after the team class is set, so its row 0 shows the team that
        // openDialog double-clicks.
        w.InitListBoxTeams(SideBlue);
        RealInput::showExposed(w);
    }
    static WindowRozuruRidiv& main() { return WindowRozuruRidiv::instance(); }
    static FighterClass& team() { return *main().myBattle->BattleTeams[SideBlue][0]; }

    static void chooseByMouse(Window& w, const std::string& itemName) {
        // The item is looked up in the menu bar of the window it is chosen in, so Help's own menus
        // can be used as well as the main window's.
        const MenuItem& item = *w.menuBar()->find(itemName);
        ASSERT_TRUE(RealInput::openMenuHolding(w, item)) << itemName;
        RealInput::clickInOpenMenu(w, item);
    }
    static bool inFront(Window& w) {
        // A window counts as in front once more than 95% of it shows; the wait lets it rise first.
        return RealInput::waitFor([&w] { return RealInput::shownShare(w) > 0.95; });
    }
    static bool behind(Window& w, const std::vector<Window*>& front) {
        // A window counts as behind when less than 10% of it shows past the given front windows.
        return RealInput::waitFor([&] { return RealInput::shownShare(w, front) < 0.1; });
    }
};

enum class GoingBackFrom { Help, Preferences };
struct GoingBack {
    GoingBackFrom from;
    bool dialogOpen;
};

class GoBackRealInputTest : public DialogWindowsTest,
                            public ::testing::WithParamInterface<GoingBack> {
  protected:
    // The dialog of the team's position, opened by a double click on the team.
    static WindowTeamDeployEdit& openDialog() {
        // The point aimed at is 10 pixels in from the left edge of the first row, halfway down it.
        Gui::Box row = Gui::cellBox(main().ListBoxInfTeams[SideBlue], 0, 0);
        RealInput::moveTo(main().ListBoxInfTeams[SideBlue], row.x + 10, row.y + row.height / 2);
        RealInput::doubleClick();
        EXPECT_TRUE(RealInput::waitFor([] {
            return WindowTeamDeployEdit::exists() && WindowTeamDeployEdit::instance().visible();
        }));
        return WindowTeamDeployEdit::instance();
    }
    // Help, or Preferences, shown by the user: over the dialog from its Help button, else from
    // the main window's menus.
    static Window& showWindowToGoBackFrom(GoingBack c, WindowTeamDeployEdit* dialog) {
        if (dialog) {
            RealInput::moveTo(dialog->PushButtonHelp, 10, 8);
            RealInput::click();
            EXPECT_TRUE(RealInput::waitFor([] { return WindowHelp::exists(); }));
            if (c.from == GoingBackFrom::Help)
                return WindowHelp::instance();
            // For Preferences, the Help window's menu opens the known-limits window, and the click
            // on its canvas is followed by the wait for Preferences below.
            EXPECT_TRUE(inFront(WindowHelp::instance()));
            chooseByMouse(WindowHelp::instance(), "MenuHelpKnownProblems");
            EXPECT_TRUE(RealInput::waitFor([] { return WindowKnownLimits::exists(); }));
            WindowKnownLimits& limits = WindowKnownLimits::instance();
            EXPECT_TRUE(inFront(limits));
            RealInput::moveTo(limits.Canvas1, 40, 40);
            RealInput::click();
        } else {
            // Without the dialog, both windows are opened from the main window's menus.
            chooseByMouse(main(),
                          c.from == GoingBackFrom::Help ? "MenuHelpTexts" : "FileMenuPreferences");
        }
        if (c.from == GoingBackFrom::Help) {
            EXPECT_TRUE(RealInput::waitFor([] { return WindowHelp::exists(); }));
            return WindowHelp::instance();
        }
        EXPECT_TRUE(RealInput::waitFor(
            [] { return WindowPreferences::exists() && WindowPreferences::instance().visible(); }));
        return WindowPreferences::instance();
    }
};

// "Go back to main window" brings the main window forward and leaves the window it was chosen
// in open behind it. A dialog that was open stays above the main window and is finished as
// usual; afterwards the main window's menu brings the window forward again and Ctrl+W closes it.
TEST_P(GoBackRealInputTest, MainWindowComesForwardAndEveryWindowStillWorksAndCloses) {
    const GoingBack c = GetParam();
    // The dialog is opened first so that Help, and Preferences by way of Help, come up over it.
    WindowTeamDeployEdit* dialog = c.dialogOpen ? &openDialog() : nullptr;
    Window& from = showWindowToGoBackFrom(c, dialog);
    ASSERT_TRUE(inFront(from));

    chooseByMouse(from, "FileGobacktoMainWindow");
    // Both the main window and an open dialog count as in front when checking that the window
    // stays behind.
    std::vector<Window*> front{&main()};
    if (dialog)
        front.push_back(dialog);
    ASSERT_TRUE(behind(from, front)) << "the main window comes in front of it";
    EXPECT_TRUE(from.visible()) << "it stays open";
    if (dialog) {
        EXPECT_TRUE(inFront(*dialog)) << "the dialog stays above the main window";
        RealInput::moveTo(dialog->EditFieldDeployX, 10, 10);
        RealInput::click();
        // Typing 7 and saving must close the dialog and set DeployX, which shows the dialog still
        // takes input after the main window came forward.
        RealInput::type("7");
        RealInput::moveTo(dialog->PushButtonSave, 10, 10);
        RealInput::click();
        ASSERT_TRUE(RealInput::waitFor([] { return !WindowTeamDeployEdit::exists(); }));
        EXPECT_EQ(team().DeployX, 7);
    } else {
        EXPECT_TRUE(inFront(main()));
    }

    const bool help = c.from == GoingBackFrom::Help;
    // The same menu item that first showed the window must raise it over the main window again.
    chooseByMouse(main(), help ? "MenuHelpTexts" : "FileMenuPreferences");
    ASSERT_TRUE(inFront(from)) << "shown again from the main window";
    RealInput::key("ctrl+w");
    EXPECT_TRUE(RealInput::waitFor(
        [help] { return help ? !WindowHelp::exists() : !WindowPreferences::exists(); }));
}

INSTANTIATE_TEST_SUITE_P(
    FromEachWindow, GoBackRealInputTest,
    ::testing::Values(GoingBack{GoingBackFrom::Help, true}, GoingBack{GoingBackFrom::Help, false},
                      GoingBack{GoingBackFrom::Preferences, true},
                      GoingBack{GoingBackFrom::Preferences, false}),
    [](const ::testing::TestParamInfo<GoingBack>& info) {
        // For example, Help with a dialog is named HelpOverADialog.
        return std::string(info.param.from == GoingBackFrom::Help ? "Help" : "Preferences") +
               (info.param.dialogOpen ? "OverADialog" : "WithoutADialog");
    });

using DialogPlacementRealInputTest = DialogWindowsTest;

// Without a window manager nobody else places the dialog: it stands centred over the main
// window that a click on the map opened it from, clear of the main window's menu bar.
TEST_F(DialogPlacementRealInputTest, LocationDialogStandsCentredOverTheMainWindow) {
    WindowRozuruRidiv& w = main();
    // In this edit mode, a click on the map opens the location dialog.
    w.RadioButtonEditModeVL.setValue(true);
    Canvas& map = w.CanvasOVM[static_cast<size_t>(w.TabPanelOVM.value())];
    // The click lands 2 pixels inside the square five squares right of and below the map's
    // top-left corner; with squares 10 pixels wide and the map at 0,0, that is 52,52.
    RealInput::moveTo(map, w.myOVMLeft + 5 * w.mySquareSize + 2,
                      w.myOVMTop + 5 * w.mySquareSize + 2);
    RealInput::click();
    ASSERT_TRUE(RealInput::waitFor(
        [] { return WindowVLEdit::exists() && WindowVLEdit::instance().visible(); }));
    WindowVLEdit& dialog = WindowVLEdit::instance();
    ASSERT_TRUE(inFront(dialog));
    Gui::Box over = Gui::frameOnScreen(w);
    Gui::Box placed = Gui::frameOnScreen(dialog);
    // Integer centring: for a main frame 800 wide at x 100 and a dialog 300 wide, the dialog's x
    // must be 100 + 250 = 350.
    EXPECT_EQ(placed.x, over.x + (over.width - placed.width) / 2);
    EXPECT_EQ(placed.y, over.y + (over.height - placed.height) / 2);
    EXPECT_TRUE(Gui::keptAbove(dialog, w));
    RealInput::moveTo(dialog.PushButtonCancel, 10, 10);
    RealInput::click();
    EXPECT_TRUE(RealInput::waitFor([] { return !WindowVLEdit::exists(); }));
}

} // namespace
