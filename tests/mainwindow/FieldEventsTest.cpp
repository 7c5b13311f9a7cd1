/*
 * Drives the main window's controls through the Gui helpers and checks what each handler does to
 * the window and the held battle. Map number, initial side and requisition store into the battle
 * as they change. Dates, name and description reach it only when PrepareForSaving copies the form,
 * and that copy also clamps blow time and requisition to at least 0. Every field, popup and mode
 * change tried here resets myActiveListbox to -1. A right click on a group box opens the help
 * window at that group's tab.
 */
#include "core/WindowHelp.h"
#include "support/GuiDriver.h"
#include "support/MainWindowTest.h"
#include <functional>
#include <utility>

namespace {

class FieldEventsTest : public MainWindowTest {};

TEST_F(FieldEventsTest, EveryFieldPopupAndModeChangeMakesNoListActive) {
    using Act = std::function<void(WindowRozuruRidiv&)>;
    // Each entry pairs a label for the failure message with one user change to the window.
    const std::pair<const char*, Act> changes[] = {
        {"map number", [](auto& w) { Gui::typeText(w.EditFieldMapNumber, "1"); }},
        {"name", [](auto& w) { Gui::typeText(w.EditFieldBatName, "a"); }},
        {"description", [](auto& w) { Gui::typeText(w.EditFieldBatDesc, "a"); }},
        {"year", [](auto& w) { Gui::typeText(w.EditFieldOOByy[1], "4"); }},
        {"month", [](auto& w) { Gui::typeText(w.EditFieldOOBmm[0], "4"); }},
        {"day", [](auto& w) { Gui::typeText(w.EditFieldOOBdd[1], "4"); }},
        {"hour", [](auto& w) { Gui::typeText(w.EditFieldOOBhh[0], "4"); }},
        {"blow time", [](auto& w) { Gui::typeText(w.EditFieldBridgeBlowTime, "4"); }},
        {"requisition", [](auto& w) { Gui::typeText(w.EditFieldRequisition[1], "4"); }},
        {"initial side", [](auto& w) { Gui::pickRow(w.PopupMenuInitialsetup, 1); }},
        {"deployment value", [](auto& w) { Gui::pickRow(w.PopupMenuEditDeployment, 2); }},
        {"zones mode", [](auto& w) { Gui::clickButton(w.RadioButtonEditModeDeployment); }},
        {"team mode", [](auto& w) { Gui::clickButton(w.RadioButtonTeamDeployment); }},
        {"locations mode", [](auto& w) { Gui::clickButton(w.RadioButtonEditModeVL); }},
    };
    WindowRozuruRidiv& w = window();
    for (const auto& [what, change] : changes) {
        // Resetting to 0 before each change makes a -1 afterwards the work of that change alone.
        w.myActiveListbox = 0;
        change(w);
        EXPECT_EQ(w.myActiveListbox, -1) << what;
    }
}

TEST_F(FieldEventsTest, MapNumberAndInitialSideReachTheBattleAtOnce) {
    WindowRozuruRidiv& w = window();
    BattleClass& b = holdNewBattle();
    b.AssociatedMap = std::make_shared<MapClass>();
    MapPtr map = b.AssociatedMap;
    w.EditFieldMapNumber.setText("");
    // Typing appends one digit at a time, and each change stores the whole field's number: 1, then
    // 12, then 123.
    for (auto [typed, stored] : {std::pair{"1", 1}, {"2", 12}, {"3", 123}}) {
        Gui::typeText(w.EditFieldMapNumber, typed);
        EXPECT_EQ(b.CC2Map, stored);
    }
    // Emptying the field stores 0 but keeps the same map object, and CC2Sector reads 1.
    w.EditFieldMapNumber.setText("");
    EXPECT_EQ(b.CC2Map, 0);
    EXPECT_EQ(b.AssociatedMap, map);
    EXPECT_EQ(b.CC2Sector, 1);

    Gui::pickRow(w.PopupMenuInitialsetup, 1);
    EXPECT_EQ(b.SideToUseForInitialSetup, 1);
}

// Without a battle the fields that store at once have nothing to store into, and they make no
// battle to store into either; each leaves its control as the user set it.
TEST_F(FieldEventsTest, WithoutABattleFieldsMakeNone) {
    WindowRozuruRidiv& w = window();
    Gui::typeText(w.EditFieldMapNumber, "250");
    EXPECT_EQ(w.myBattle, nullptr) << "map number";
    Gui::pickRow(w.PopupMenuInitialsetup, 1);
    EXPECT_EQ(w.myBattle, nullptr) << "initial side";
    Gui::typeText(w.EditFieldRequisition[0], "5");
    EXPECT_EQ(w.myBattle, nullptr) << "requisition";
    EXPECT_EQ(w.EditFieldMapNumber.text(), "250");
    EXPECT_EQ(w.PopupMenuInitialsetup.listIndex(), 1);
    // Typing appends to what the field already holds, so the requisition field reads "05".
    EXPECT_EQ(w.EditFieldRequisition[0].text(), "05");
}

TEST_F(FieldEventsTest, NegativeBlowTimeIsReplacedInTheFieldOnly) {
    WindowRozuruRidiv& w = window();
    BattleClass& b = holdNewBattle();
    b.BridgeBlowTime = 300;
    w.EditFieldBridgeBlowTime.setText("");
    Gui::typeText(w.EditFieldBridgeBlowTime, "-");
    // A lone "-" is left as typed. Once the text reads as a negative number, the handler replaces
    // it with "0" in the field, while the battle keeps 300 until PrepareForSaving.
    EXPECT_EQ(w.EditFieldBridgeBlowTime.text(), "-");
    Gui::typeText(w.EditFieldBridgeBlowTime, "5");
    EXPECT_EQ(w.EditFieldBridgeBlowTime.text(), "0");
    EXPECT_EQ(b.BridgeBlowTime, 300);
    w.PrepareForSaving();
    EXPECT_EQ(b.BridgeBlowTime, 0);

    // A negative number that the field's handler never saw is left for the copy to correct.
    b.BridgeBlowTime = 300;
    // The handler is taken out with std::exchange so that setText does not run it, then put back.
    // This leaves "-5" in the field for PrepareForSaving to clamp by itself.
    const std::function<void()> handler = std::exchange(w.EditFieldBridgeBlowTime.TextChange, {});
    w.EditFieldBridgeBlowTime.setText("-5");
    w.EditFieldBridgeBlowTime.TextChange = handler;
    w.PrepareForSaving();
    EXPECT_EQ(b.BridgeBlowTime, 0);
}

TEST_F(FieldEventsTest, DatesNameAndDescriptionWaitForTheCopy) {
    WindowRozuruRidiv& w = window();
    BattleClass& b = holdNewBattle();
    w.InitMapNumberEditField();
    w.EditFieldOOByy[0].setText("1945");
    w.EditFieldBatName.setText("Typed");
    // Changing these fields alone leaves the battle's default year 44 and empty name in place
    // until the copy.
    EXPECT_EQ(b.ReinforcementDates[0]->Year, 44);
    EXPECT_EQ(b.Name, "");
    w.PrepareForSaving();
    EXPECT_EQ(b.ReinforcementDates[0]->Year, 45);
    EXPECT_EQ(b.Name, "Typed");
}

TEST_F(FieldEventsTest, RequisitionIsStoredAsTypedUntilTheCopy) {
    WindowRozuruRidiv& w = window();
    BattleClass& b = holdNewBattle();
    w.EditFieldRequisition[0].setText("-20");
    // Requisition is stored as typed, even when negative. The copy clamps it to 0, and text that
    // is not a number stores 0.
    EXPECT_EQ(b.RequisitionPoints[0], -20);
    w.PrepareForSaving();
    EXPECT_EQ(b.RequisitionPoints[0], 0);
    w.EditFieldRequisition[1].setText("lots");
    EXPECT_EQ(b.RequisitionPoints[1], 0);
}

TEST_F(FieldEventsTest, ModeButtonsSetAllThreeAndThePopup) {
    WindowRozuruRidiv& w = window();
    struct Step {
        RadioButton* button;
        bool vl, zones, team, popupEnabled;
    };
    const Step steps[] = {
        {&w.RadioButtonEditModeDeployment, false, true, false, true},
        {&w.RadioButtonTeamDeployment, false, false, true, false},
        {&w.RadioButtonEditModeVL, true, false, false, false},
    };
    // Value 3 is picked before any mode click, so each step can check that the popup keeps its
    // index whether it is enabled or not.
    Gui::pickRow(w.PopupMenuEditDeployment, 3);
    for (const Step& s : steps) {
        Gui::clickButton(*s.button);
        EXPECT_EQ(w.RadioButtonEditModeVL.value(), s.vl) << s.button->caption();
        EXPECT_EQ(w.RadioButtonEditModeDeployment.value(), s.zones) << s.button->caption();
        EXPECT_EQ(w.RadioButtonTeamDeployment.value(), s.team) << s.button->caption();
        EXPECT_EQ(w.PopupMenuEditDeployment.enabled(), s.popupEnabled) << s.button->caption();
        EXPECT_EQ(w.PopupMenuEditDeployment.listIndex(), 3) << s.button->caption();
    }
}

TEST_F(FieldEventsTest, ContextualClickOnAGroupOpensItsHelpAndAPlainOneNothing) {
    WindowRozuruRidiv& w = window();
    const std::pair<GroupBox*, int32_t> groups[] = {
        {&w.GroupBoxEditModes, 0}, {&w.GroupBoxBattle, 1}, {&w.GroupBoxScenario, 2}};
    for (auto [group, topic] : groups) {
        w.myActiveListbox = 0;
        // A plain click at 3, 3 must not show help. The right click that follows opens the group's
        // tab and leaves myActiveListbox at 0.
        Gui::click(*group, 3, 3);
        EXPECT_FALSE(WindowHelp::exists() && WindowHelp::instance().visible());
        Gui::click(*group, 3, 3, Gui::Button::Right);
        ASSERT_TRUE(WindowHelp::exists());
        EXPECT_TRUE(WindowHelp::instance().visible());
        EXPECT_EQ(WindowHelp::instance().TabPanelHelp.value(), topic);
        EXPECT_EQ(w.myActiveListbox, 0);
        // Hiding help means each group's plain click starts with help not visible.
        WindowHelp::instance().hide();
    }
}

} // namespace
