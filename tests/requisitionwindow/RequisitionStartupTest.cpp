#include "basedata/TeamClass.h"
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

// The team types that start-up read from "Teams" and "TeamDesc", with their icons from
// "Gadget0", are what the window shows of a battle: in the roster places, the pool and the info
// panel. A screenshot of it is written for a person to look at.
TEST_F(RequisitionStartupTest, ShowsTheTeamTypesThatStartUpRead) {
    WindowRozuruRidiv& main = WindowRozuruRidiv::instance();
    main.myBattle = std::make_shared<BattleClass>();
    main.myBattle->Init();
    // Class numbers of the full-size data: 15 a nation block of 25, 9 infantry kinds first.
    const std::vector<int32_t> blue = {0, 1, 2, 3, 15, 16, 9, 10, 11};
    for (size_t j = 0; j < blue.size(); ++j)
        main.myBattle->BattleTeams[SideBlue][j]->TeamClassID = blue[j];
    main.ShowForcesRequisitionScreen(SideBlue);
    WindowRequisition& w = WindowRequisition::instance();

    const std::vector<BaseDataWriters::TeamRow> written = BaseDataWriters::fullSizeTeams();
    auto description = [&](int32_t id) {
        const BaseDataWriters::TeamRow& t = written[static_cast<size_t>(id)];
        int32_t soldiers = 0;
        for (int m : t.members)
            soldiers += m >= 0 ? 1 : 0;
        return t.shortDescription + "  (" + std::to_string(soldiers) + " soldiers)";
    };
    auto expectTeam = [&](const Label& name, const Label& desc, const Canvas& icon, int32_t id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(name.text(), written[static_cast<size_t>(id)].longName);
        EXPECT_EQ(desc.text(), description(id));
        const PicturePtr& loaded = a().gTeams[static_cast<size_t>(id)]->LargeIcon;
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->width(), 32);
        EXPECT_TRUE(icon.visible());
        EXPECT_EQ(icon.backdrop(), loaded);
    };
    // Infantry in places 0 to 5, support in 9 to 11, the rest empty.
    const std::vector<std::pair<size_t, int32_t>> filled = {
        {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 15}, {5, 16}, {9, 9}, {10, 10}, {11, 11}};
    for (auto [place, id] : filled)
        expectTeam(w.StaticTextForcesName[place], w.StaticTextForcesDesc[place],
                   w.CanvasForcesIcon[place], id);
    for (size_t place : {6, 7, 8, 12, 13, 14}) {
        EXPECT_EQ(w.StaticTextForcesName[place].text(), "") << place;
        EXPECT_FALSE(w.CanvasForcesIcon[place].visible()) << place;
    }

    ListBox& pool = w.ListBoxPool;
    pool.setExpanded(0, true);
    pool.setExpanded(pool.rowCount() - 1, true);
    ASSERT_FALSE(pool.isFolder(2));
    const int32_t selected = std::stoi(pool.cell(2, PoolColumnClass));
    pool.setListIndex(2);
    expectTeam(w.StaticTextMouseOverName, w.StaticTextMouseOverDesc, w.CanvasMouseOverIcon,
               selected);

    w.StaticTextForcesName[1].MouseEnter();
    expectTeam(w.StaticTextMouseOverName, w.StaticTextMouseOverDesc, w.CanvasMouseOverIcon, 1);
    EXPECT_EQ(w.StaticTextMouseOverLongDesc.text(),
              "The " + written[1].longName + " fights as one unit of " +
                  std::to_string(written[1].value) + " points.");
    Gui::screenshot(w, "requisition-window");
}

} // namespace
