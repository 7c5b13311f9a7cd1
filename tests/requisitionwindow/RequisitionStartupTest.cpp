#include "fixtures/BaseDataWriters.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "requisitionmodel/PoolColumns.h"
#include "requisitionwindow/WindowRequisition.h"
#include "support/FullStartupTest.h"
#include "support/GuiDriver.h"

namespace {

// The full-size demo data through start-up: team types with icons, flags from the build.
class RequisitionStartupTest : public FullStartupTest {};

TEST_F(RequisitionStartupTest, StartUpMakesTheWindowHiddenWithItsPoolBuilt) {
    ASSERT_TRUE(WindowRequisition::exists());
    WindowRequisition& w = WindowRequisition::instance();
    EXPECT_FALSE(w.visible());
    ASSERT_GT(w.ListBoxPool.rowCount(), 1);
    for (int32_t r = 0; r < w.ListBoxPool.rowCount(); ++r)
        EXPECT_TRUE(w.ListBoxPool.isFolder(r));
    EXPECT_EQ(w.StaticTextForcesName[0].text(), "Team0");
}

TEST_F(RequisitionStartupTest, ScreenshotWithAFilledRosterAndAnExpandedGroup) {
    WindowRozuruRidiv& main = WindowRozuruRidiv::instance();
    main.myBattle = std::make_shared<BattleClass>();
    main.myBattle->Init();
    // Class numbers of the full-size data: 15 a nation block of 25, 9 infantry kinds first.
    const std::vector<int32_t> blue = {0, 1, 2, 3, 15, 16, 9, 10, 11};
    for (size_t j = 0; j < blue.size(); ++j)
        main.myBattle->BattleTeams[SideBlue][j]->TeamClassID = blue[j];
    main.ShowForcesRequisitionScreen(SideBlue);
    WindowRequisition& w = WindowRequisition::instance();
    ListBox& pool = w.ListBoxPool;
    pool.setExpanded(0, true);
    pool.setExpanded(pool.rowCount() - 1, true);
    pool.setListIndex(2);
    w.StaticTextForcesName[1].MouseEnter();
    EXPECT_TRUE(w.CanvasForcesIcon[1].visible());
    Gui::screenshot(w, "requisition-window");
}

} // namespace
