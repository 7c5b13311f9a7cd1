/*
 * Checks how the pool list is built from the loaded team types and how it behaves. It covers one
 * folder row per nationality, style and requisition type, sorted by label, and the registration of
 * a new code in the nation table. It also covers expanding and collapsing, what team rows hold,
 * header presses, double-clicks and the info panel on selection. The helpers read the list through
 * its cells only. rowOf matches the class column exactly: group rows hold a blank and the
 * upper-cased code there, and team rows hold their class number.
 */
#include "basedata/PictureResources.h"
#include "requisitionmodel/PoolColumns.h"
#include "requisitionmodel/RequisitionFixture.h"
#include "requisitionmodel/RequisitionTables.h"
#include "support/GuiDriver.h"

namespace {

class PoolTest : public RequisitionTest {
  protected:
    ListBox& pool() { return window().ListBoxPool; }
    // The texts of one column from top to bottom, as currently shown.
    std::vector<std::string> column(int32_t c) {
        std::vector<std::string> texts;
        for (int32_t r = 0; r < pool().rowCount(); ++r)
            texts.push_back(pool().cell(r, c));
        return texts;
    }
    int32_t rowOf(const std::string& classText) {
        for (int32_t r = 0; r < pool().rowCount(); ++r)
            if (pool().cell(r, PoolColumnClass) == classText)
                return r;
        return -1;
    }
};

// Different styles make different rows even when their labels agree: US styles 0, 1 and 2 all read
// " US Infantry Army", and GE styles 6, -1 and 99 all read " GE Support Special". The sort
// compares plain character codes, so the empty code's label with two blanks comes first and " fr"
// comes after " US". Rows with equal labels keep the order of their teams.
TEST_F(PoolTest, OneGroupRowPerNationalityStyleAndRequisitionTypeSortedByLabel) {
    // Entries 0..9 keep their placeholders: US infantry of style 0.
    teams({{10, "US", 1},
           {11, "US", 4},
           {12, "US", 2},
           {13, "GE", 6, ReqTypeSupport},
           {14, "GE", -1, ReqTypeSupport},
           {15, "GE", 99, 2},
           {16, "fr"},
           {17, "FR"},
           {18, ""},
           {19, "FR", 0, ReqTypeSupport}});
    struct Row {
        std::string label, nationality, style, reqType, kind, side;
    };
    const std::vector<Row> expected = {
        {"  Infantry Army", "", "0", "0", " ", "undefined"},
        {" FR Support Army", "FR", "0", "1", " FR", "undefined"},
        {" GE Support Special", "GE", "6", "1", " GE", "Red Side"},
        {" GE Support Special", "GE", "-1", "1", " GE", "Red Side"},
        {" GE Support Special", "GE", "99", "2", " GE", "Red Side"},
        {" US Infantry Airborne", "US", "4", "0", " US", "Blue Side"},
        {" US Infantry Army", "US", "0", "0", " US", "Blue Side"},
        {" US Infantry Army", "US", "1", "0", " US", "Blue Side"},
        {" US Infantry Army", "US", "2", "0", " US", "Blue Side"},
        {" fr Infantry Army", "fr", "0", "0", " FR", "undefined"},
    };
    // The second pass rebuilds the pool, which must give the same rows and must not register FR a
    // second time.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1)
            window().InitForcesPool();
        ASSERT_EQ(pool().rowCount(), static_cast<int32_t>(expected.size()));
        for (int32_t r = 0; r < pool().rowCount(); ++r) {
            SCOPED_TRACE(r);
            const Row& e = expected[static_cast<size_t>(r)];
            EXPECT_TRUE(pool().isFolder(r));
            EXPECT_FALSE(pool().expanded(r));
            // Group rows leave the first column and the value empty.
            EXPECT_EQ(pool().cell(r, 0), "");
            EXPECT_EQ(pool().cell(r, PoolColumnTeam), e.label);
            EXPECT_EQ(pool().cell(r, PoolColumnValue), "");
            EXPECT_EQ(pool().cell(r, PoolColumnNationality), e.nationality);
            EXPECT_EQ(pool().cell(r, PoolColumnStyle), e.style);
            EXPECT_EQ(pool().cell(r, PoolColumnReqType), e.reqType);
            EXPECT_EQ(pool().cell(r, PoolColumnClass), e.kind);
            EXPECT_EQ(pool().cell(r, PoolColumnSide), e.side);
        }
        // "FR" went into the first free entry once, the empty code into the next.
        const NationClass& fr = *a().gMainFourNations[7];
        EXPECT_EQ(fr.ID, "FR");
        EXPECT_EQ(fr.Side, SideNeutral);
        EXPECT_EQ(fr.LongName, "undefined");
        EXPECT_EQ(fr.SmallFlag, flagFR());
        EXPECT_EQ(a().gMainFourNations[8]->ID, "");
        EXPECT_EQ(a().gMainFourNations[9]->ID, EmptyNationID);
    }
    // Alignments are checked once, after both passes.
    EXPECT_EQ(pool().columnAlignment(PoolColumnTeam), TextAlign::Left);
    EXPECT_EQ(pool().columnAlignment(PoolColumnStyle), TextAlign::Center);
    EXPECT_EQ(pool().columnAlignment(PoolColumnClass), TextAlign::Right);
    EXPECT_EQ(pool().columnAlignment(PoolColumnSide), TextAlign::Center);
}

TEST_F(PoolTest, ACodeHeldBehindAFreeEntryIsFoundNotRegisteredAgain) {
    // CA is placed at entry 12, behind free entry 7.
    NationClass& ca = *a().gMainFourNations[12];
    ca.ID = "CA";
    ca.Side = SideBlue;
    ca.LongName = "Commonwealth";
    // The lower-case code finds CA at entry 12, and its long name fills the side column; entry 7
    // stays free.
    teams({{0, "ca"}});
    EXPECT_EQ(pool().cell(0, PoolColumnSide), "Commonwealth");
    EXPECT_EQ(a().gMainFourNations[7]->ID, EmptyNationID);
}

TEST_F(PoolTest, NoTeamTypesLoadedStillGroupsEntryZero) {
    // gTeamsMax holds the highest index the fixture set, not a count, so 0 still includes entry 0
    // and gives one group.
    ASSERT_EQ(a().gTeamsMax, 0);
    ASSERT_EQ(pool().rowCount(), 1);
    EXPECT_EQ(pool().cell(0, PoolColumnTeam), " US Infantry Army");
    EXPECT_EQ(pool().cell(0, PoolColumnClass), " US");
    EXPECT_EQ(pool().cell(0, PoolColumnSide), "Blue Side");
}

TEST_F(PoolTest, CodesBeyondTheNationTableLeaveTheSideEmpty) {
    // Every entry from 7 to the last holds some other code, so FR finds no free entry and gets no
    // side text.
    for (int32_t j = 7; j < MaxNationalityIDs; ++j)
        a().gMainFourNations[static_cast<size_t>(j)]->ID = "X" + std::to_string(j);
    teams({{0, "FR"}});
    EXPECT_EQ(pool().cell(0, PoolColumnSide), "");
}

// Groups GE (classes 6, 7), RU (8) and US (0..5, one of them written "us"); values chosen to
// test the text order of blank-filled numbers.
class PoolRowsTest : public PoolTest {
  protected:
    void SetUp() override {
        PoolTest::SetUp();
        // Team 4 has no icon. The values make the text order of the blank-filled numbers differ
        // from numeric order.
        teams({{0, "US", 0, 0, 100},
               {1, "US", 0, 0, 1000},
               {2, "US", 0, 0, 101},
               {3, "us", 0, 0, -5},
               {4, "US", 0, 0, 7, 4, false},
               {5, "US", 0, 0, 100},
               {6, "GE", 0, 0, 50},
               {7, "GE", 0, 0, 40},
               {8, "RU", 0, 0, 30}});
    }
    // The group row is found by its class text; its expanded state is set directly.
    void toggle(const std::string& group, bool on) { pool().setExpanded(rowOf(group), on); }
};

TEST_F(PoolRowsTest, ExpandAndCollapseTouchOnlyTheirOwnGroup) {
    struct Step {
        const char* group;
        bool expand;
        std::vector<std::string> classes;
    };
    // US teams appear in the text order of their values "  7", " -5", "100", "100", "1000", "101",
    // that is, classes 4, 3, 0, 5, 1, 2. Blanks sort before "-" and digits, "1000" sorts before
    // "101", and the two "100" values keep team order. Each step adds or removes only the rows
    // under the group it names.
    const std::vector<Step> steps = {
        {" US", true, {" GE", " RU", " US", "4", "3", "0", "5", "1", "2"}},
        {" GE", true, {" GE", "7", "6", " RU", " US", "4", "3", "0", "5", "1", "2"}},
        {" US", false, {" GE", "7", "6", " RU", " US"}},
        {" RU", true, {" GE", "7", "6", " RU", "8", " US"}},
        {" GE", false, {" GE", " RU", "8", " US"}},
        {" US", true, {" GE", " RU", "8", " US", "4", "3", "0", "5", "1", "2"}},
        {" US", false, {" GE", " RU", "8", " US"}},
    };
    ASSERT_EQ(column(PoolColumnClass), (std::vector<std::string>{" GE", " RU", " US"}));
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.group) + (s.expand ? " expands" : " collapses"));
        toggle(s.group, s.expand);
        EXPECT_EQ(column(PoolColumnClass), s.classes);
    }
}

TEST_F(PoolRowsTest, TeamRowsCarryNameValueNationalityClassAndIcon) {
    toggle(" US", true);
    // The values are blank-filled to three places, so "  7" and " -5" lead, and four digits pass
    // the width unchanged.
    const std::vector<std::string> values = {"  7", " -5", "100", "100", "1000", "101"};
    for (int32_t k = 0; k < 6; ++k) {
        const int32_t r = rowOf(" US") + 1 + k;
        // Column 6 holds the team's class number, which indexes the team table.
        const TeamClass& t = *a().gTeams[static_cast<size_t>(std::stoi(pool().cell(r, 6)))];
        EXPECT_FALSE(pool().isFolder(r));
        EXPECT_EQ(pool().depth(r), 1);
        EXPECT_EQ(pool().cell(r, PoolColumnTeam), t.LongName);
        EXPECT_EQ(pool().cell(r, PoolColumnValue), values[static_cast<size_t>(k)]);
        EXPECT_EQ(pool().cell(r, PoolColumnNationality), t.Nationality);
        EXPECT_EQ(pool().cell(r, PoolColumnStyle), "");
        EXPECT_EQ(pool().cell(r, PoolColumnSide), "");
        EXPECT_EQ(pool().rowPicture(r), t.LargeIcon);
    }
    // Team 4 was set up without an icon, so its row has no picture.
    EXPECT_EQ(pool().rowPicture(rowOf("4")), nullptr);
}

TEST_F(PoolRowsTest, HeadingPressesChangeNoOrder) {
    toggle(" US", true);
    const std::vector<std::string> shown = {" GE", " RU", " US", "4", "3", "0", "5", "1", "2"};
    for (int32_t c = 0; c < pool().columnCount(); ++c) {
        SCOPED_TRACE(c);
        // Three presses on every header, including a column's first and second press, leave the
        // rows as they were.
        Gui::pressHeader(pool(), c);
        Gui::pressHeader(pool(), c);
        Gui::pressHeader(pool(), c);
        EXPECT_EQ(column(PoolColumnClass), shown);
    }
    // Groups opened later still list their teams in ascending order of value.
    toggle(" GE", true);
    // GE opens as 7 then 6, since their values are 40 and 50.
    EXPECT_EQ(column(PoolColumnClass), (std::vector<std::string>{" GE", "7", "6", " RU", " US", "4",
                                                                 "3", "0", "5", "1", "2"}));
}

TEST_F(PoolRowsTest, ExpandingClearsTheSelection) {
    pool().setListIndex(rowOf(" GE"));
    toggle(" RU", true);
    // Expanding any group resets the selection to none.
    EXPECT_EQ(pool().listIndex(), -1);
}

TEST_F(PoolRowsTest, DoubleClickOpensAndClosesGroupsAndRequisitionsForTheSideShown) {
    WindowRequisition& w = window();
    // A battle must be loaded for a double-click on a team to add it to a roster.
    w.InitMyTeams(newBattle(), nullptr);
    pool().setListIndex(rowOf(" RU"));
    w.ListBoxPool_DoubleClick();
    EXPECT_TRUE(pool().expanded(rowOf(" RU")));
    EXPECT_EQ(pool().listIndex(), -1);
    // With no row selected after the expand, a second double-click changes nothing.
    w.ListBoxPool_DoubleClick();
    EXPECT_TRUE(pool().expanded(rowOf(" RU")));

    // The tab shown decides the side: class 8 goes into Red's infantry and Blue stays empty.
    w.TabPanelForces.setValue(SideRed);
    pool().setListIndex(rowOf("8"));
    w.ListBoxPool_DoubleClick();
    EXPECT_EQ(roster(SideRed, ReqTypeInfantry), list({8}));
    EXPECT_EQ(roster(SideBlue, ReqTypeInfantry), list({}));

    pool().setListIndex(rowOf(" RU"));
    // Double-clicking an expanded group collapses it and removes its team rows.
    w.ListBoxPool_DoubleClick();
    EXPECT_FALSE(pool().expanded(rowOf(" RU")));
    EXPECT_EQ(column(PoolColumnClass), (std::vector<std::string>{" GE", " RU", " US"}));
}

TEST_F(PoolRowsTest, SelectionShowsTheTeamOrTheHelpText) {
    WindowRequisition& w = window();
    toggle(" US", true);
    // The text the long description shows before any selection, to which it returns when no team
    // is selected.
    const std::string help = w.StaticTextMouseOverLongDesc.text();
    pool().setListIndex(rowOf("0"));
    EXPECT_EQ(w.StaticTextMouseOverName.text(), "US team 0");
    EXPECT_EQ(w.StaticTextMouseOverDesc.text(), "short 0  (4 soldiers)");
    EXPECT_EQ(w.StaticTextMouseOverLongDesc.text(), "long 0");
    EXPECT_TRUE(w.CanvasMouseOverIcon.visible());
    EXPECT_EQ(w.CanvasMouseOverIcon.backdrop(), a().gTeams[0]->LargeIcon);

    pool().setListIndex(rowOf("4"));
    EXPECT_EQ(w.StaticTextMouseOverName.text(), "US team 4");
    EXPECT_FALSE(w.CanvasMouseOverIcon.visible());
    EXPECT_EQ(w.CanvasMouseOverIcon.backdrop(), nullptr);

    for (const char* other : {" US", "none", "above the loaded classes"}) {
        SCOPED_TRACE(other);
        // A team is selected first in each case, so that the clearing of the panel can be seen.
        pool().setListIndex(rowOf("5"));
        if (std::string(other) == " US") {
            pool().setListIndex(rowOf(" US"));
        } else if (std::string(other) == "none") {
            pool().setListIndex(-1);
        } else {
            // Rewriting team 1's class cell to 9, beyond the highest loaded class 8, makes a team
            // row with no class to show.
            pool().setCell(rowOf("1"), PoolColumnClass, "9");
            pool().setListIndex(rowOf("9"));
        }
        EXPECT_EQ(w.StaticTextMouseOverName.text(), "");
        EXPECT_EQ(w.StaticTextMouseOverDesc.text(), "");
        EXPECT_EQ(w.StaticTextMouseOverLongDesc.text(), help);
        EXPECT_FALSE(w.CanvasMouseOverIcon.visible());
    }
}

// The count follows two blanks, in "soldier" for one and "soldiers" otherwise; zero or negative
// counts add nothing, and an empty description still gets the count.
TEST(TeamDescription, ShortDescriptionWithTheSoldierCount) {
    struct Case {
        std::string shortDescription;
        int32_t members;
        std::string shown;
    };
    for (const Case& c : std::vector<Case>{{"Rifles", 1, "Rifles  (1 soldier)"},
                                           {"Rifles", 2, "Rifles  (2 soldiers)"},
                                           {"Rifles", 7, "Rifles  (7 soldiers)"},
                                           {"Rifles", 0, "Rifles"},
                                           {"Rifles", -3, "Rifles"},
                                           {"", 7, "  (7 soldiers)"}}) {
        TeamClass t;
        t.ShortDescription = c.shortDescription;
        t.MemberCount = c.members;
        EXPECT_EQ(TeamDescriptionWithSoldiers(t), c.shown) << c.members;
    }
}

} // namespace
