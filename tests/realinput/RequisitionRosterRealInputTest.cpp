#include "requisitionmodel/RequisitionFixture.h"
#include "support/RealInput.h"

namespace {

using RequisitionRosterRealInputTest = RequisitionTest;

TEST_F(RequisitionRosterRealInputTest, PointingAtARosterPlaceShowsItsTeamAndAClickRetiresIt) {
    teams({{1, "US"}, {2, "US", 0, ReqTypeSupport, 10, 2}});
    WindowRequisition& w = window();
    BattlePtr b = newBattle();
    fill(*b, SideBlue, {1, 2, 1});
    w.InitMyTeams(b, nullptr);
    w.AdjustTextsToMyTeams();
    RealInput::showExposed(w);

    RealInput::moveTo(w.StaticTextForcesName[9], 10, 5);
    ASSERT_TRUE(
        RealInput::waitFor([&] { return w.StaticTextMouseOverName.text() == "US team 2"; }));
    EXPECT_EQ(w.StaticTextMouseOverDesc.text(), "short 2  (2 soldiers)");
    RealInput::moveTo(w.PushButtonRestore, 5, 5);
    ASSERT_TRUE(RealInput::waitFor([&] { return w.StaticTextMouseOverName.text().empty(); }));

    RealInput::moveTo(w.CanvasForcesIcon[1], 5, 5);
    ASSERT_TRUE(
        RealInput::waitFor([&] { return w.StaticTextMouseOverName.text() == "US team 1"; }));
    RealInput::click();
    ASSERT_TRUE(RealInput::waitFor([&] { return roster(SideBlue, ReqTypeInfantry) == list({1}); }));
    EXPECT_EQ(w.StaticTextForcesName[1].text(), "");

    // A description answers neither the pointer coming in and going out nor a click: the panel
    // keeps what it shows and the team stays. The pointer starts and ends over a button, which
    // has nothing to do with the panel.
    RealInput::moveTo(w.PushButtonRestore, 5, 5);
    ASSERT_TRUE(RealInput::waitFor([&] { return w.StaticTextMouseOverName.text().empty(); }));
    w.StaticTextMouseOverName.setText("kept");
    RealInput::moveTo(w.StaticTextForcesDesc[0], 5, 8);
    RealInput::settle();
    EXPECT_EQ(w.StaticTextMouseOverName.text(), "kept");
    RealInput::click();
    RealInput::settle();
    EXPECT_EQ(roster(SideBlue, ReqTypeInfantry), list({1}));
    RealInput::moveTo(w.PushButtonRestore, 5, 5);
    RealInput::settle();
    EXPECT_EQ(w.StaticTextMouseOverName.text(), "kept");
}

} // namespace
