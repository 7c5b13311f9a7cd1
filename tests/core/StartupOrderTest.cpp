/*
 * Checks that start-up does its steps in a fixed order: registering the menu handlers yields their
 * names in one set order, and Startup makes its pre-made windows in one set sequence. The fixture
 * gives each test its own GameInstallation, and the window test writes it as the remembered
 * installation so that Startup finds its folders without asking.
 */
#include "core/Startup.h"
#include "core/WindowAbout.h"
#include "core/WindowHelp.h"
#include "core/WindowKnownLimits.h"
#include "fixtures/FullInstallation.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "mapedit/WindowTeamDeployEdit.h"
#include "mapedit/WindowVLEdit.h"
#include "platform/Application.h"
#include "preferences/WindowPreferences.h"
#include "requisitionwindow/WindowRequisition.h"
#include "support/AppTest.h"
#include "support/GuiDriver.h"
#include "support/RememberedInstallation.h"

namespace {

class StartupOrderTest : public AppTest {
  protected:
    GameInstallation install;
};

TEST_F(StartupOrderTest, MenuHandlersAreRegisteredInTheirTableOrder) {
    ApplicationAddMenuHandlers();
    std::vector<std::string> expected = {
        "FileMenuOpen",        "FileMenuNew",         "AppleMenuAbout", "MenuHelpKnownLimits",
        "FileMenuPreferences", "FileMenuSelectNewCC", "MenuHelpTexts",  "MenuHelpKnownProblems"};
    EXPECT_EQ(Application::menuHandlerNames(), expected);
}

TEST_F(StartupOrderTest, PreMadeWindowsAreMadeInTheirStartUpOrder) {
    writeRememberedInstallation(install);
    // Gui::windowsMadeDuring runs Startup and returns the windows it made in the order they were
    // made, so the comparison checks both which windows exist and their order.
    std::vector<Window*> made = Gui::windowsMadeDuring(Startup);
    std::vector<Window*> expected = {
        &WindowRequisition::instance(), &WindowHelp::instance(),
        &WindowAbout::instance(),       &WindowKnownLimits::instance(),
        &WindowPreferences::instance(), &WindowTeamDeployEdit::instance(),
        &WindowVLEdit::instance(),      &WindowRozuruRidiv::instance()};
    EXPECT_EQ(made, expected);
}

} // namespace
