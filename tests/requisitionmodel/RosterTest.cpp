/*
 * Checks how the requisition window loads a battle's team slots into each side's infantry and
 * support rosters, adds and retires teams, and writes the rosters back. Each test builds a battle
 * with fill() and loads it with InitMyTeams before AddMyTeamsEntry, DeleteMyTeamsEntry or
 * StoreChangesBack. It then reads the rosters through roster() and the info panel. The rosters are
 * compared as 15 slots padded with -1. The cases hold to 9 infantry and 6 support teams per side.
 */
#include "basedata/PictureResources.h"
#include "requisitionmodel/RequisitionFixture.h"

namespace {

// Classes: 1 US infantry, 2 US support, 3 GE infantry, 4 GE support, 5 US of requisition type
// 2, 6 US of type -1, 7 RU (neutral) infantry, 8 FR (no nation entry) infantry; 149 and 150
// keep their placeholders (US infantry).
class RosterTest : public RequisitionTest {
  protected:
    void SetUp() override {
        RequisitionTest::SetUp();
        // Only the classes listed in the comment above are set; the rest keep their placeholders.
        teams({{1, "US"},
               {2, "US", 0, ReqTypeSupport},
               {3, "GE"},
               {4, "GE", 0, ReqTypeSupport},
               {5, "US", 0, 2},
               {6, "US", 0, -1},
               {7, "RU"},
               {8, "FR"}});
    }
    std::string panelText() { return window().StaticTextMouseOverLongDesc.text(); }
};

// The texts the panel shows when a load had to cut a side's list.
const std::string BlueCut =
    "Too many Infantry teams defined for Blue Side! List is cut at the end!";
const std::string RedCut = "Too many Support teams defined for Red Side! List is cut at the end!";

// Each case gives both sides' slots, the four expected rosters and the panel's warning text.
TEST_F(RosterTest, LoadTakesEachSidesTeamsIntoItsListsAndWarnsOfOverflow) {
    struct Case {
        const char* name;
        std::vector<int32_t> blue, red;
        std::vector<int32_t> blueInf, blueSup, redInf, redSup;
        std::string warning; // empty: the info panel keeps what it showed
    };
    const std::vector<Case> cases = {
        {"ten infantry teams: the tenth is cut",
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 7},
         {},
         list({1, 1, 1, 1, 1, 1, 1, 1, 1}),
         list({}),
         list({}),
         list({}),
         BlueCut},
        {"interleaved with gaps, packed in slot order",
         {-1, 2, 1, -1, 7, 2, -1, 149},
         {4, 3},
         list({1, 7, 149}),
         list({2, 2}),
         list({3}),
         list({4}),
         ""},
        {"Red support overflow",
         {},
         {4, 4, 4, 4, 4, 4, 2},
         list({}),
         list({}),
         list({}),
         list({4, 4, 4, 4, 4, 4}),
         RedCut},
        {"both sides cut: both warnings, Blue first",
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         {4, 4, 4, 4, 4, 4, 4},
         list({1, 1, 1, 1, 1, 1, 1, 1, 1}),
         list({}),
         list({}),
         list({4, 4, 4, 4, 4, 4}),
         BlueCut + "\n" + RedCut},
        {"class numbers beyond the table and odd requisition types are skipped",
         {150, 151, -2, 5, 6, 1},
         {},
         list({1}),
         list({}),
         list({}),
         list({}),
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattlePtr b = newBattle();
        fill(*b, SideBlue, c.blue);
        fill(*b, SideRed, c.red);
        WindowRequisition& w = window();
        // The panel is reset to its help text first, so a case without a warning can show an empty
        // name and a hidden icon.
        w.ShowALittleHelpText();
        w.InitMyTeams(b, nullptr);
        EXPECT_EQ(roster(SideBlue, ReqTypeInfantry), c.blueInf);
        EXPECT_EQ(roster(SideBlue, ReqTypeSupport), c.blueSup);
        EXPECT_EQ(roster(SideRed, ReqTypeInfantry), c.redInf);
        EXPECT_EQ(roster(SideRed, ReqTypeSupport), c.redSup);
        // The window keeps the battle it was given, which a later write-back uses.
        EXPECT_EQ(w.myReturnBattle, b);
        if (c.warning.empty()) {
            EXPECT_EQ(w.StaticTextMouseOverName.text(), "");
            EXPECT_FALSE(w.CanvasMouseOverIcon.visible());
        } else {
            EXPECT_EQ(w.StaticTextMouseOverName.text(), "Warning:");
            EXPECT_EQ(panelText(), c.warning);
            EXPECT_EQ(w.CanvasMouseOverIcon.backdrop(), AttentionIcon());
            EXPECT_TRUE(w.CanvasMouseOverIcon.visible());
        }
    }
}

TEST_F(RosterTest, ALoadWithoutOverflowLeavesAnEarlierWarningShown) {
    WindowRequisition& w = window();
    BattlePtr cut = newBattle();
    fill(*cut, SideBlue, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    w.InitMyTeams(cut, nullptr);
    BattlePtr clean = newBattle();
    fill(*clean, SideBlue, {1, 2});
    // The second load fits, yet the first load's warning stays in the panel.
    w.InitMyTeams(clean, nullptr);
    EXPECT_EQ(roster(SideBlue, ReqTypeInfantry), list({1}));
    EXPECT_EQ(w.StaticTextMouseOverName.text(), "Warning:");
    EXPECT_EQ(panelText(), BlueCut);
    EXPECT_EQ(w.CanvasMouseOverIcon.backdrop(), AttentionIcon());
    EXPECT_TRUE(w.CanvasMouseOverIcon.visible());
}

TEST_F(RosterTest, LoadKeepsAllSevenFieldsAndIgnoresSlotsFrom15On) {
    BattlePtr b = newBattle();
    *b->BattleTeams[SideRed][3] = FighterClass{2, 6, 4, 5, 3, 120, "held the bridge"};
    b->BattleTeams[SideRed][15]->TeamClassID = 1;
    // Slots 15 and 50 lie past the 15 slots a load reads, so these class-1 teams are not taken.
    b->BattleTeams[SideRed][50]->TeamClassID = 1;
    window().InitMyTeams(b, nullptr);
    const FighterClass& got = *window().myTeams[SideRed][ReqTypeSupport][0];
    EXPECT_EQ(got.TeamClassID, 2);
    EXPECT_EQ(got.Skill, 6);
    EXPECT_EQ(got.DeployX, 4);
    EXPECT_EQ(got.DeployY, 5);
    EXPECT_EQ(got.DeployDirection, 3);
    EXPECT_EQ(got.DeployMapFixing, 120);
    EXPECT_EQ(got.CommentText, "held the bridge");
    EXPECT_EQ(roster(SideRed, ReqTypeInfantry), list({}));
    // The roster holds a record of its own, not the battle's pointer.
    EXPECT_NE(window().myTeams[SideRed][ReqTypeSupport][0], b->BattleTeams[SideRed][3]);
}

TEST_F(RosterTest, NoBattleEmptiesTheRostersAndLeavesThePanel) {
    WindowRequisition& w = window();
    BattlePtr b = newBattle();
    fill(*b, SideBlue, {1, 2});
    w.InitMyTeams(b, nullptr);
    w.StaticTextMouseOverLongDesc.setText("kept");
    // Loading no battle empties all four rosters and clears the kept battle, but leaves the panel
    // as it was.
    w.InitMyTeams(nullptr, nullptr);
    for (int32_t side : {SideBlue, SideRed})
        for (int32_t type : {ReqTypeInfantry, ReqTypeSupport})
            EXPECT_EQ(roster(side, type), list({}));
    EXPECT_EQ(w.myReturnBattle, nullptr);
    EXPECT_EQ(panelText(), "kept");
}

TEST_F(RosterTest, RequisitionFollowsTheSideRuleAndTheSlotLimits) {
    // Side-rule messages: Blue's list refuses a Red nation, and Red's list refuses a Blue nation
    // unless captured teams are allowed.
    const std::string Msg0 = "You cannot assign Red Side teams to the Blue Side list of teams.";
    const std::string Msg1 =
        "You cannot assign Blue Side teams to the Red Side list of teams unless you have enabled "
        "this special feature. Using such 'captured' units requires some special 'Both'-marked "
        "deployment zones in the custom user battle. For 'AxOOB' files it is necessary to bound "
        "such 'captured' teams to fixed deployment tiles.";
    const std::string InfantryLimit =
        "Only 9 Infantry teams are allowed. You must retire an Infantry team first (by clicking "
        "on it) to free a slot.";
    const std::string SupportLimit = "Only 6 Support teams are allowed. You must retire a Support "
                                     "team first (by clicking on it) to free a slot.";
    struct Case {
        const char* name;
        std::vector<int32_t> blue, red; // loaded first
        bool captured;
        int32_t side, classNumber;
        std::vector<int32_t> inf, sup; // the side's lists afterwards
        std::string message;           // empty: the panel keeps its help text
    };
    // Neutral nations and nations without a side may join either list. The side rule is checked
    // before the limit, and class 151, class -1 and side 2 are refused without a message.
    const std::vector<Case> cases = {
        {"own nation", {1}, {}, false, SideBlue, 1, list({1, 1}), list({}), ""},
        {"support into its own list", {1}, {}, false, SideBlue, 2, list({1}), list({2}), ""},
        {"Red nation on Blue", {}, {}, false, SideBlue, 3, list({}), list({}), Msg0},
        {"Blue nation on Red", {}, {3}, false, SideRed, 1, list({3}), list({}), Msg1},
        {"captured Blue nation on Red", {}, {3}, true, SideRed, 1, list({3, 1}), list({}), ""},
        {"neutral nation on Blue", {}, {}, false, SideBlue, 7, list({7}), list({}), ""},
        {"neutral nation on Red", {}, {}, false, SideRed, 7, list({7}), list({}), ""},
        {"nation of no side on Red", {}, {}, false, SideRed, 8, list({8}), list({}), ""},
        {"class 150 is a team type", {}, {}, false, SideBlue, 150, list({150}), list({}), ""},
        {"tenth infantry team",
         {1, 1, 1, 1, 1, 1, 1, 1, 1},
         {},
         false,
         SideBlue,
         7,
         list({1, 1, 1, 1, 1, 1, 1, 1, 1}),
         list({}),
         InfantryLimit},
        {"seventh support team",
         {2, 2, 2, 2, 2, 2},
         {},
         false,
         SideBlue,
         2,
         list({}),
         list({2, 2, 2, 2, 2, 2}),
         SupportLimit},
        {"side rule comes before the limit",
         {1, 1, 1, 1, 1, 1, 1, 1, 1},
         {},
         false,
         SideBlue,
         3,
         list({1, 1, 1, 1, 1, 1, 1, 1, 1}),
         list({}),
         Msg0},
        {"requisition type 2",
         {},
         {},
         false,
         SideBlue,
         5,
         list({}),
         list({}),
         "This team cannot be requisitioned: its requisition type 2 is neither Infantry nor "
         "Support."},
        {"class 151", {}, {}, false, SideBlue, 151, list({}), list({}), ""},
        {"class -1", {}, {}, false, SideBlue, -1, list({}), list({}), ""},
        {"side 2", {}, {}, false, 2, 1, list({}), list({}), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowRequisition& w = window();
        BattlePtr b = newBattle();
        fill(*b, SideBlue, c.blue);
        fill(*b, SideRed, c.red);
        w.InitMyTeams(b, nullptr);
        w.CheckBoxAxisAllowCaptured.setValue(c.captured);
        w.ShowALittleHelpText();
        // The description is set to "before" so that a message can be seen to clear it; help keeps
        // the panel's text for the silent cases.
        w.StaticTextMouseOverDesc.setText("before");
        const std::string help = panelText();
        w.AddMyTeamsEntry(c.side, c.classNumber);
        // Any side other than Red is checked against Blue's lists, so a refused side 2 must leave
        // Blue empty.
        const int32_t side = c.side == SideRed ? SideRed : SideBlue;
        EXPECT_EQ(roster(side, ReqTypeInfantry), c.inf);
        EXPECT_EQ(roster(side, ReqTypeSupport), c.sup);
        if (c.message.empty()) {
            EXPECT_EQ(panelText(), help);
            EXPECT_FALSE(w.CanvasMouseOverIcon.visible());
            continue;
        }
        EXPECT_EQ(panelText(), c.message);
        EXPECT_EQ(w.StaticTextMouseOverName.text(), "Message:");
        EXPECT_EQ(w.StaticTextMouseOverDesc.text(), "");
        EXPECT_EQ(w.CanvasMouseOverIcon.backdrop(), AttentionIcon());
        EXPECT_TRUE(w.CanvasMouseOverIcon.visible());
    }
}

TEST_F(RosterTest, RequisitionedTeamsStartAsEmptySlotsAndRepeatFreely) {
    WindowRequisition& w = window();
    w.InitMyTeams(newBattle(), nullptr);
    // The same class may be added twice; each new entry starts with skill 4, deploy x and map
    // fixing -1, and no comment.
    w.AddMyTeamsEntry(SideBlue, 1);
    w.AddMyTeamsEntry(SideBlue, 1);
    for (int32_t k : {0, 1}) {
        const FighterClass& f = *w.myTeams[SideBlue][ReqTypeInfantry][k];
        EXPECT_EQ(f.TeamClassID, 1);
        EXPECT_EQ(f.Skill, 4);
        EXPECT_EQ(f.DeployX, -1);
        EXPECT_EQ(f.DeployMapFixing, -1);
        EXPECT_EQ(f.CommentText, "");
    }
}

TEST_F(RosterTest, LimitMessagesUseTheLabelsAsTheyAre) {
    // The infantry label comes from gUIstrings and is used verbatim, so the message reads "an
    // Rifle".
    a().gUIstrings[UIstringInfantry] = "Rifle";
    WindowRequisition& w = window();
    BattlePtr b = newBattle();
    fill(*b, SideBlue, {1, 1, 1, 1, 1, 1, 1, 1, 1});
    w.InitMyTeams(b, nullptr);
    w.AddMyTeamsEntry(SideBlue, 1);
    EXPECT_EQ(panelText(), "Only 9 Rifle teams are allowed. You must retire an Rifle team first "
                           "(by clicking on it) to free a slot.");
}

TEST_F(RosterTest, RetireMovesTheLaterTeamsUpWithAllTheirFields) {
    struct Case {
        const char* name;
        int32_t side, type, slot;
        std::vector<int32_t> inf;
    };
    // Loaded infantry of Blue: classes 1, 7, 8, 149 with skills 1..4.
    const std::vector<Case> cases = {
        {"first", SideBlue, ReqTypeInfantry, 0, list({7, 8, 149})},
        {"middle", SideBlue, ReqTypeInfantry, 1, list({1, 8, 149})},
        {"last used", SideBlue, ReqTypeInfantry, 3, list({1, 7, 8})},
        {"empty slot", SideBlue, ReqTypeInfantry, 6, list({1, 7, 8, 149})},
        {"slot 14", SideBlue, ReqTypeInfantry, 14, list({1, 7, 8, 149})},
        {"slot 15", SideBlue, ReqTypeInfantry, 15, list({1, 7, 8, 149})},
        {"type 2", SideBlue, 2, 0, list({1, 7, 8, 149})},
        {"side 2", 2, ReqTypeInfantry, 0, list({1, 7, 8, 149})},
        {"other list", SideBlue, ReqTypeSupport, 0, list({1, 7, 8, 149})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattlePtr b = newBattle();
        fill(*b, SideBlue, {1, 7, 8, 149});
        for (int32_t j = 0; j < 4; ++j) {
            b->BattleTeams[SideBlue][j]->Skill = j + 1;
            b->BattleTeams[SideBlue][j]->CommentText = "c" + std::to_string(j);
        }
        WindowRequisition& w = window();
        w.InitMyTeams(b, nullptr);
        // Retiring a team moves the later teams up one slot each.
        w.DeleteMyTeamsEntry(c.side, c.type, c.slot);
        EXPECT_EQ(roster(SideBlue, ReqTypeInfantry), c.inf);
        for (int32_t k = 0; k < MaxTeamsPerSide; ++k) {
            const FighterClass& f = *w.myTeams[SideBlue][ReqTypeInfantry][k];
            // Each team keeps the skill and comment it was loaded with.
            for (int32_t j = 0; j < 4; ++j)
                if (f.TeamClassID == b->BattleTeams[SideBlue][j]->TeamClassID) {
                    EXPECT_EQ(f.Skill, j + 1);
                    EXPECT_EQ(f.CommentText, "c" + std::to_string(j));
                }
            // A freed slot goes back to class -1 with skill 4 and no comment.
            if (f.TeamClassID == -1) {
                EXPECT_EQ(f.Skill, 4);
                EXPECT_EQ(f.CommentText, "");
            }
        }
    }
}

TEST_F(RosterTest, AcceptPacksInfantryFirstAndEmptiesTheRestOfTheSide) {
    WindowRequisition& w = window();
    BattlePtr b = newBattle();
    *b->BattleTeams[SideBlue][0] = FighterClass{2, 5, 1, 2, 3, 130, "support first"};
    *b->BattleTeams[SideBlue][1] = FighterClass{1, 6, 7, 8, 0, 131, "infantry second"};
    // Slot 30 lies past what a load reads, but the write-back still clears it.
    b->BattleTeams[SideBlue][30]->TeamClassID = 1;
    fill(*b, SideRed, {3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4});
    // Side index 2 is not a side the window handles; the write-back must leave it alone.
    b->BattleTeams[2][5]->TeamClassID = 1;
    FighterPtr sameRecord = b->BattleTeams[SideBlue][0];

    w.InitMyTeams(b, nullptr);
    w.AddMyTeamsEntry(SideBlue, 7);
    // Blue holds infantry classes 1 and 7 and support class 2, written in that order from slot 0.
    w.StoreChangesBack();

    const auto& blue = b->BattleTeams[SideBlue];
    // The battle's existing record objects are reused and their fields overwritten, so slot 0 is
    // still the same pointer.
    EXPECT_EQ(blue[0], sameRecord);
    const FighterClass& inf = *blue[0];
    EXPECT_EQ(std::tie(inf.TeamClassID, inf.Skill, inf.DeployX, inf.DeployY, inf.DeployDirection,
                       inf.DeployMapFixing, inf.CommentText),
              std::make_tuple(1, 6, 7, 8, 0, 131, std::string("infantry second")));
    EXPECT_EQ(blue[1]->TeamClassID, 7);
    EXPECT_EQ(blue[1]->Skill, 4);
    const FighterClass& sup = *blue[2];
    EXPECT_EQ(std::tie(sup.TeamClassID, sup.Skill, sup.DeployX, sup.DeployY, sup.DeployDirection,
                       sup.DeployMapFixing, sup.CommentText),
              std::make_tuple(2, 5, 1, 2, 3, 130, std::string("support first")));
    // Every later slot of the side is reset to class -1 and skill 4.
    for (int32_t j = 3; j < BattleTeamSlotsPerSide; ++j) {
        EXPECT_EQ(blue[j]->TeamClassID, -1) << j;
        EXPECT_EQ(blue[j]->Skill, 4) << j;
    }
    const auto& red = b->BattleTeams[SideRed];
    // Red's nine infantry and six support teams fill slots 0 to 14 in that order, with -1 after
    // them.
    for (int32_t j = 0; j < BattleTeamSlotsPerSide; ++j)
        EXPECT_EQ(red[j]->TeamClassID, j < 9 ? 3 : j < 15 ? 4 : -1) << j;
    EXPECT_EQ(b->BattleTeams[2][5]->TeamClassID, 1);
}

TEST_F(RosterTest, AcceptWithoutABattleWritesNothing) {
    WindowRequisition& w = window();
    BattlePtr b = newBattle();
    fill(*b, SideBlue, {1});
    // Loading no battle drops the earlier battle, so the add and the write-back that follow have
    // no battle to change.
    w.InitMyTeams(nullptr, nullptr);
    w.AddMyTeamsEntry(SideBlue, 7);
    w.StoreChangesBack();
    EXPECT_EQ(b->BattleTeams[SideBlue][0]->TeamClassID, 1);
}

} // namespace
