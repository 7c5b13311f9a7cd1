#include "basedata/NationClass.h"
#include "core/WindowKnownLimits.h"
#include "preferences/WindowPreferences.h"
#include "support/AppTest.h"
#include "support/RealInput.h"

namespace {

using PreferencesRealInputTest = AppTest;

// The known-limits window and the Preferences window share one menu bar: Cmd+W typed into the
// Preferences window closes that window alone, and its close takes over what was typed.
TEST_F(PreferencesRealInputTest, PictureClickOpensTheWindowAndTypedNameIsTakenOverOnCtrlW) {
    a().InitGlobalCCProperties();
    WindowKnownLimits& limits = WindowKnownLimits::instance();
    RealInput::showExposed(limits);
    limits.TabPanel1.setValue(1);
    RealInput::settle();
    RealInput::moveTo(limits.Canvas1, 40, 40);
    RealInput::click();
    ASSERT_TRUE(RealInput::waitFor(
        [] { return WindowPreferences::exists() && WindowPreferences::instance().visible(); }));

    WindowPreferences& w = WindowPreferences::instance();
    RealInput::showExposed(w);
    RealInput::moveTo(w.EditFieldUIside[SideBlue], 60, 10);
    RealInput::click();
    RealInput::key("ctrl+a");
    RealInput::type("Commonwealth");
    ASSERT_TRUE(
        RealInput::waitFor([&w] { return w.EditFieldUIside[SideBlue].text() == "Commonwealth"; }));
    EXPECT_EQ(a().gMainFourNations[0]->LongName, "Blue Side");
    RealInput::key("ctrl+w");
    ASSERT_TRUE(RealInput::waitFor([] { return !WindowPreferences::exists(); }));
    EXPECT_EQ(a().gMainFourNations[0]->LongName, "Commonwealth");
    RealInput::settle();
    EXPECT_TRUE(WindowKnownLimits::exists());
}

} // namespace
