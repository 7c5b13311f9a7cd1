/*
 * Drives the forces requisition window through its fixture and checks what a user would see and
 * what ends up in the battle: the form's layout and texts, resizing, fitting long texts into
 * labels, side names in captions and refusal messages, the menu bar, how the main window opens it,
 * and the ways of closing, accepting and restoring. SetUp defines four team classes for every
 * test; mainWithBattle hands the main window a battle, and battleSide reads a side back slot by
 * slot. Most tests open the window, edit rosters with AddMyTeamsEntry and DeleteMyTeamsEntry or
 * with mouse events, then compare the rosters, the place labels or the battle with expected class
 * numbers.
 */
#include "basedata/PictureResources.h"
#include "core/Startup.h"
#include "core/WindowHelp.h"
#include "core/WindowKnownLimits.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/ControlImpl.h"
#include "requisitionmodel/PoolColumns.h"
#include "requisitionmodel/RequisitionFixture.h"
#include "requisitionwindow/MenuBarRequisition.h"
#include "support/GuiDriver.h"
#include "support/MeasuredFont.h"
#include "support/WrappedLines.h"

namespace {

// The text the long-description label holds when no team is pointed at. Tests expect it after
// opening, after the pointer leaves a place, over an empty place and after the help button.
const std::string UsageHelp =
    "To requisition a team double click on its entry in the list of available teams above. To "
    "retire a team back from the list of selected teams click on the team you want to retire. "
    "To save your changes and go back to the main window press button 'Accept'.";

// Classes 1 US infantry, 2 US support (one soldier, no icon), 3 GE infantry, 4 GE support.
class RequisitionWindowTest : public RequisitionTest {
  protected:
    void SetUp() override {
        RequisitionTest::SetUp();
        // In each row the sixth number is the soldier count that descriptions show: 7 gives "(7
        // soldiers)", 1 gives "(1 soldier)" and 0 gives no count at all, as
        // RosterPlacesShowTheirSlotsTeams expects.
        teams({{1, "US", 0, ReqTypeInfantry, 10, 7},
               {2, "US", 0, ReqTypeSupport, 20, 1, false},
               {3, "GE", 0, ReqTypeInfantry, 30, 0},
               {4, "GE", 0, ReqTypeSupport, 40, 3}});
    }
    // The main window with a battle: Blue infantry 1, 1 and support 2; Red infantry 3.
    WindowRozuruRidiv& mainWithBattle() {
        WindowRozuruRidiv& main = WindowRozuruRidiv::instance();
        // Each call gives the main window a new battle, so every pass of a loop that calls this
        // starts from the same rosters.
        main.myBattle = newBattle();
        // The ids go into battle slots in this order; the window splits them by requisition type,
        // so Blue's infantry roster reads {1, 1} and its support roster {2}.
        fill(*main.myBattle, SideBlue, {1, 2, 1});
        fill(*main.myBattle, SideRed, {3});
        return main;
    }
    // Reads the class id of each of the MaxTeamsPerSide slots in slot order, to see what the
    // window wrote back into a battle.
    std::vector<int32_t> battleSide(BattleClass& b, int32_t side) {
        std::vector<int32_t> ids;
        for (int32_t j = 0; j < MaxTeamsPerSide; ++j)
            ids.push_back(b.BattleTeams[side][j]->TeamClassID);
        return ids;
    }
};

// With no battle handed over, every roster place keeps its form texts "Team0" and "Desc0", and
// both return references stay null.
TEST_F(RequisitionWindowTest, FormAsMadeAndOpened) {
    WindowRequisition& w = window();
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(w.title(), "Forces Requisition");
    EXPECT_EQ(w.menuBar(), MenuBarRequisition::instance());
    EXPECT_EQ(w.width(), 750);
    EXPECT_EQ(w.height(), 560);
    EXPECT_EQ(w.minWidth(), 750);
    EXPECT_EQ(w.minHeight(), 500);

    const ListBox& pool = w.ListBoxPool;
    EXPECT_EQ(std::make_tuple(pool.left(), pool.top(), pool.width(), pool.height()),
              std::make_tuple(370, 14, 360, 370));
    EXPECT_EQ(pool.columnCount(), 8);
    EXPECT_EQ(pool.heading(0), " ");
    EXPECT_EQ(pool.heading(5), "Req.-Type");
    EXPECT_EQ(pool.columnWidth(1), 250);
    EXPECT_EQ(pool.columnWidth(7), 100);
    EXPECT_EQ(pool.defaultRowHeight(), 25);
    EXPECT_TRUE(pool.hierarchical());
    EXPECT_EQ(pool.rowCount(), 4); // US/GE infantry/support, from the open event

    struct Place {
        int32_t index, page, top, nameHeight, descHeight;
    };
    // Places 0 to 14 belong to Blue on page 0 and 15 to 29 to Red on page 1. Infantry places sit
    // 30 apart from 60 and support places from 360, so place 8 is at 60 + 8 * 30 = 300 and place
    // 28, Red support slot 4, is at 360 + 4 * 30 = 480. Page 1 labels are expected two pixels
    // taller.
    for (const Place& p :
         {Place{0, 0, 60, 18, 14}, Place{8, 0, 300, 18, 14}, Place{9, 0, 360, 18, 14},
          Place{28, 1, 480, 20, 16}, Place{29, 1, 510, 20, 16}}) {
        SCOPED_TRACE(p.index);
        const Label& name = w.StaticTextForcesName[static_cast<size_t>(p.index)];
        const Label& desc = w.StaticTextForcesDesc[static_cast<size_t>(p.index)];
        const Canvas& icon = w.CanvasForcesIcon[static_cast<size_t>(p.index)];
        EXPECT_EQ(std::make_tuple(name.left(), name.top(), name.width(), name.height()),
                  std::make_tuple(65, p.top, 230, p.nameHeight));
        EXPECT_EQ(std::make_tuple(desc.left(), desc.top(), desc.height()),
                  std::make_tuple(65, p.top + 13, p.descHeight));
        EXPECT_EQ(std::make_tuple(icon.left(), icon.top(), icon.width(), icon.height()),
                  std::make_tuple(20, p.top, 40, 25));
        // The name, description and icon of a place must all sit on the tab panel's page for their
        // side.
        for (const Control* c :
             {static_cast<const Control*>(&name), static_cast<const Control*>(&desc),
              static_cast<const Control*>(&icon)}) {
            EXPECT_EQ(c->parentControl(), &w.TabPanelForces);
            EXPECT_EQ(c->parentPage(), p.page);
        }
        EXPECT_EQ(name.text(), "Team0");
        EXPECT_EQ(desc.text(), "Desc0");
        EXPECT_EQ(desc.textColor(), rgb(0xff, 0x80, 0x00));
    }
    EXPECT_EQ(w.StaticTextForcesSupport[1].top(), 340);
    EXPECT_EQ(w.StaticTextForcesSupport[1].parentPage(), 1);

    EXPECT_EQ(w.TabPanelForces.caption(0), "Blue Side");
    EXPECT_EQ(w.TabPanelForces.caption(1), "Red Side");
    EXPECT_EQ(w.TabPanelForces.value(), 0);
    EXPECT_EQ(w.CheckBoxAxisAllowCaptured.caption(),
              "allow the 'Red Side' to have 'captured Blue Side' teams");
    EXPECT_FALSE(w.CheckBoxAxisAllowCaptured.value());
    EXPECT_EQ(w.StaticTextForcesInfantry[1].text(), "Infantry Teams:");
    EXPECT_EQ(w.StaticTextForcesSupport[0].text(), "Support Teams:");
    EXPECT_EQ(w.StaticTextMouseOverLongDesc.text(), UsageHelp);
    EXPECT_FALSE(w.CanvasMouseOverIcon.visible());
    EXPECT_EQ(w.PushButtonSave.caption(), "Accept");
    EXPECT_EQ(w.PushButtonShowHelp.top(), 531);
    EXPECT_EQ(w.myReturnBattle, nullptr);
    EXPECT_EQ(w.myReturnWindow, nullptr);
}

// Every vertical value moves by the change in height and the list width by the change in width.
// From 750x560 to 900x700, the list grows from 360x370 to 510x510 and the check box moves from 389
// to 529. The list's left edge, Accept's left edge and the roster places stay put.
TEST_F(RequisitionWindowTest, ResizingMovesTheListPanelAndButtons) {
    struct Case {
        int32_t width, height;
        int32_t listWidth, listHeight, check, icon, restore, accept, help, tabHeight;
    };
    // The last case is the form's opening size, so the layout must come back to its first values
    // after being grown and shrunk.
    for (const Case& c : {Case{900, 700, 510, 510, 529, 558, 575, 639, 671, 682},
                          Case{750, 500, 360, 310, 329, 358, 375, 439, 471, 482},
                          Case{750, 560, 360, 370, 389, 418, 435, 499, 531, 542}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        WindowRequisition& w = window();
        w.setSize(c.width, c.height);
        EXPECT_EQ(w.ListBoxPool.width(), c.listWidth);
        EXPECT_EQ(w.ListBoxPool.height(), c.listHeight);
        EXPECT_EQ(w.CheckBoxAxisAllowCaptured.top(), c.check);
        EXPECT_EQ(w.CanvasMouseOverIcon.top(), c.icon);
        // The mouse-over labels keep fixed offsets from the icon: the name 2 above it, the short
        // description 11 below and the long description 33 below.
        EXPECT_EQ(w.StaticTextMouseOverName.top(), c.icon - 2);
        EXPECT_EQ(w.StaticTextMouseOverDesc.top(), c.icon + 11);
        EXPECT_EQ(w.StaticTextMouseOverLongDesc.top(), c.icon + 33);
        EXPECT_EQ(w.PushButtonRestore.top(), c.restore);
        EXPECT_EQ(w.PushButtonCancel.top(), c.restore + 32);
        EXPECT_EQ(w.PushButtonSave.top(), c.accept);
        EXPECT_EQ(w.PushButtonShowHelp.top(), c.help);
        EXPECT_EQ(w.TabPanelForces.height(), c.tabHeight);
        EXPECT_EQ(w.ListBoxPool.left(), 370);
        EXPECT_EQ(w.PushButtonSave.left(), 320);
        EXPECT_EQ(w.StaticTextForcesName[28].top(), 480);
    }
}

// Widened, the pool keeps its column widths: a heading whose last letter ends just before its
// column's edge shows whole, one too wide for its column ends with "…".
TEST_F(RequisitionWindowTest, PoolHeadingsShowWholeWhereTheyFitTheirColumns) {
    const MeasuredFont measured;
    WindowRequisition& w = window();
    // At 950 wide the list has room, but the "Nation" heading still ends with an ellipsis because
    // its column stays narrow, while "Req.-Type" and "Style" are painted whole.
    w.setSize(950, 700);
    const std::vector<Gui::PaintedText> texts = Gui::paintedTexts(w.ListBoxPool);
    // True only when some painted text has exactly this content and lies entirely inside its
    // column.
    const auto shown = [&](const std::string& text) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const Gui::PaintedText& t) { return t.text == text && t.whole; });
    };
    EXPECT_TRUE(shown("Req.-Type"));
    EXPECT_TRUE(shown("Nation\u2026"));
    EXPECT_TRUE(shown("Style"));
}

// A long description that fills its box shows every line that lies whole in it, and no other;
// with one line more than fit, the last line shown ends with "…". Measured in a font whose
// letters stay right of their origin: a line that starts with a letter reaching left of it would
// lose that pixel column in any label.
TEST_F(RequisitionWindowTest, ALongDescriptionThatFillsItsBoxShowsOnlyWholeLines) {
    const MeasuredFont measured;
    WindowRequisition& w = window();
    BattlePtr b = newBattle();
    // Place 0 then shows class 1, so pointing at it shows class 1's long description, which each
    // pass rewrites.
    fill(*b, SideBlue, {1});
    w.InitMyTeams(b, nullptr);
    w.AdjustTextsToMyTeams();
    Label& box = w.StaticTextMouseOverLongDesc;
    const QFont font = box.impl().widget->font();
    // The number of text lines the box's height holds in the box's own font. The loop tries
    // exactly that many lines, then one more.
    const int fit = Gui::linesInHeight(font, box.height());
    for (int lines : {fit, fit + 1}) {
        SCOPED_TRACE(lines);
        TeamClass& team = *a().gTeams[1];
        // Builds text that wraps into exactly this many lines at the box's width in this font.
        team.LongDescription = Gui::textOfLines(font, box.width(), lines, true).toStdString();
        w.StaticTextForcesName[0].MouseEnter();
        ASSERT_EQ(box.text(), team.LongDescription);
        const std::vector<Gui::PaintedText> shown = Gui::paintedLines(Gui::paintedTexts(box));
        // In both passes exactly fit lines are painted, so the extra line of the second pass is
        // never drawn, even partly.
        ASSERT_EQ(shown.size(), static_cast<size_t>(fit));
        for (const Gui::PaintedText& line : shown)
            EXPECT_TRUE(line.whole) << "'" << line.text << "' is cut";
        // Only the text that overflows is expected to end its last painted line with an ellipsis.
        EXPECT_EQ(shown.back().text.ends_with("\u2026"), lines > fit) << shown.back().text;
        // Leaving the place resets the info panel, so the next pass's MouseEnter fills it again
        // with the new description.
        w.StaticTextForcesName[0].MouseExit();
    }
}

TEST_F(RequisitionWindowTest, SideNamesAndLabelsMakeTheCaptionsAndRefusals) {
    const std::string Unless =
        " list of teams unless you have enabled this special feature. Using such 'captured' "
        "units requires some special 'Both'-marked deployment zones in the custom user battle. "
        "For 'AxOOB' files it is necessary to bound such 'captured' teams to fixed deployment "
        "tiles.";
    struct Case {
        const char* blue;
        const char* red;
        bool nations; // entries 0 and 3 present
        std::string tab0, tab1, check, refusal0, refusal1;
    };
    // First case: nation entry 3 is removed, so both tabs fall back to "Blue Side" and "Red Side"
    // and the refusals to "Allied" and "Axis", even though entry 0 still has a name. Third case:
    // empty names are used as they are, so the fallback depends on the entry being present, not on
    // its text.
    const std::vector<Case> cases = {
        {"Ignored", "Ignored", false, "Blue Side", "Red Side",
         "allow the 'Red Side' to have 'captured Blue Side' teams",
         "You cannot assign Axis teams to the Allied list of teams.",
         "You cannot assign Allied teams to the Axis" + Unless},
        {"Allies", "Axis", true, "Allies", "Axis",
         "allow the 'Axis' to have 'captured Allies' teams",
         "You cannot assign Axis teams to the Allies list of teams.",
         "You cannot assign Allies teams to the Axis" + Unless},
        {"", "", true, "", "", "allow the '' to have 'captured ' teams",
         "You cannot assign  teams to the  list of teams.",
         "You cannot assign  teams to the " + Unless},
    };
    WindowRequisition& w = window();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blue);
        // Resetting at the start of each pass lets the next case set entry 3 after the first case
        // cleared it.
        a().InitGlobalCCProperties();
        a().gMainFourNations[0]->LongName = c.blue;
        a().gMainFourNations[3]->LongName = c.red;
        if (!c.nations)
            a().gMainFourNations[3] = nullptr;
        // The infantry and support words appear on both sides' headings, whatever the side.
        // Prefixing them with the case's names makes the texts differ from case to case.
        a().gUIstrings[UIstringInfantry] = std::string("Foot") + c.blue;
        a().gUIstrings[UIstringSupport] = std::string("Guns") + c.red;
        w.InitNationButtonsAndTexts();
        EXPECT_EQ(w.TabPanelForces.caption(0), c.tab0);
        EXPECT_EQ(w.TabPanelForces.caption(1), c.tab1);
        EXPECT_EQ(w.CheckBoxAxisAllowCaptured.caption(), c.check);
        EXPECT_EQ(w.myMsgText[0], c.refusal0);
        EXPECT_EQ(w.myMsgText[1], c.refusal1);
        if (!c.nations) {
            EXPECT_EQ(w.myMsgText[1].size(), 302u);
        }
        for (int32_t side : {SideBlue, SideRed}) {
            EXPECT_EQ(w.StaticTextForcesInfantry[static_cast<size_t>(side)].text(),
                      std::string("Foot") + c.blue + " Teams:");
            EXPECT_EQ(w.StaticTextForcesSupport[static_cast<size_t>(side)].text(),
                      std::string("Guns") + c.red + " Teams:");
        }
    }
}

TEST_F(RequisitionWindowTest, MenuBarHasItsThreeMenus) {
    const MenuItemPtr& bar = MenuBarRequisition::instance();
    struct Item {
        const char* name;
        const char* text;
        const char* shortcut;
    };
    // The first row of each menu is the menu itself and the rest are its items in order.
    // Separators are "-" items with numbered untitled names.
    const std::vector<std::vector<Item>> menus = {
        {{"FileMenu", "&File", ""},
         {"FileMenuAccept", "Accept, store changes and close", "Cmd+S"},
         {"FileMenuZevorCancel", "Zevor with out storing back", "Cmd+W"},
         {"UntitledMenu2", "-", ""},
         {"FileMenuRestore", "Restore original teams", "Cmd+R"},
         {"UntitledMenu1", "-", ""},
         {"FileQuit", "Quit", "Cmd+Q"}},
        {{"EditMenu", "&Edit", ""},
         {"EditUndo", "&Undo", "Cmd+Z"},
         {"UntitledMenu0", "-", ""},
         {"EditCut", "Cu&t", "Cmd+X"},
         {"EditCopy", "&Copy", "Cmd+C"},
         {"EditPaste", "&Paste", "Cmd+V"},
         {"EditClear", "Clear", ""}},
        {{"HelpMenu", "Help", ""},
         {"MenuHelpTexts", "Help texts...", ""},
         {"MenuHelpKnownLimits", "Known limits...", ""},
         {"MenuHelpKnownProblems", "Known problems with original CC2-files...", ""},
         {"AppleMenuAboutVorthane", "About Vorthane...", ""}}};
    ASSERT_EQ(bar->count(), menus.size());
    for (size_t m = 0; m < menus.size(); ++m) {
        const MenuItem& menu = *bar->item(m);
        EXPECT_EQ(menu.name(), menus[m][0].name);
        EXPECT_EQ(menu.text(), menus[m][0].text);
        ASSERT_EQ(menu.count(), menus[m].size() - 1);
        for (size_t i = 1; i < menus[m].size(); ++i) {
            const MenuItem& item = *menu.item(i - 1);
            EXPECT_EQ(item.name(), menus[m][i].name);
            EXPECT_EQ(item.text(), menus[m][i].text);
            EXPECT_EQ(item.shortcut(), menus[m][i].shortcut);
            // Every item is expected to auto-enable.
            EXPECT_TRUE(item.autoEnable());
        }
    }
    // Quit and About carry special kinds, as the platform's application menu needs.
    EXPECT_EQ(bar->find("FileQuit")->kind(), MenuItem::Kind::Quit);
    EXPECT_EQ(bar->find("AppleMenuAboutVorthane")->kind(), MenuItem::Kind::About);
}

TEST_F(RequisitionWindowTest, TheMainWindowShowsItOnASideWithTheBattlesRosters) {
    WindowRozuruRidiv& main = mainWithBattle();
    main.ShowForcesRequisitionScreen(SideRed);
    WindowRequisition& w = window();
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.TabPanelForces.value(), SideRed);
    EXPECT_EQ(w.myReturnBattle, main.myBattle);
    EXPECT_EQ(w.myReturnWindow, &main);
    // The battle holds Blue ids 1, 2, 1 in slot order. The window's infantry roster keeps the two
    // 1s and support gets the 2.
    EXPECT_EQ(roster(SideBlue, ReqTypeInfantry), list({1, 1}));
    // Place 15 is Red infantry slot 0, and place 2 is Blue's empty third infantry slot.
    EXPECT_EQ(w.StaticTextForcesName[15].text(), "GE team 3");
    EXPECT_EQ(w.StaticTextForcesName[2].text(), "");

    // Shown again while open: the rosters come anew from the battle.
    w.AddMyTeamsEntry(SideBlue, 1);
    // Showing the window again discards the unaccepted team added above and also switches the tab.
    main.ShowForcesRequisitionScreen(SideBlue);
    EXPECT_EQ(w.TabPanelForces.value(), SideBlue);
    EXPECT_EQ(roster(SideBlue, ReqTypeInfantry), list({1, 1}));
}

TEST_F(RequisitionWindowTest, SideLabelsAndNationButtonsOpenTheirSide) {
    struct Case {
        const char* name;
        Control& (*control)(WindowRozuruRidiv&);
        int32_t side;
    };
    const std::vector<Case> cases = {
        {"Blue label", [](WindowRozuruRidiv& m) -> Control& { return m.StaticTextAlliedTeams; },
         SideBlue},
        {"Red label", [](WindowRozuruRidiv& m) -> Control& { return m.StaticTextAxisTeams; },
         SideRed},
        {"Red button", [](WindowRozuruRidiv& m) -> Control& { return m.CanvasNationButton[1]; },
         SideRed},
        {"Blue button", [](WindowRozuruRidiv& m) -> Control& { return m.CanvasNationButton[0]; },
         SideBlue},
    };
    WindowRozuruRidiv& main = WindowRozuruRidiv::instance();
    // A right click on a side label is expected not to open the window at all.
    Gui::click(cases[1].control(main), 3, 3, Gui::Button::Right);
    EXPECT_FALSE(WindowRequisition::exists());
    // The cases alternate sides, so each click must both show the window and switch its tab.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gui::click(c.control(main), 3, 3);
        ASSERT_TRUE(WindowRequisition::exists());
        WindowRequisition& w = window();
        EXPECT_TRUE(w.visible());
        EXPECT_EQ(w.TabPanelForces.value(), c.side);
        ASSERT_TRUE(main.myBattle);
        EXPECT_EQ(w.myReturnBattle, main.myBattle);
    }
}

TEST_F(RequisitionWindowTest, AcceptCancelAndTheCloseBox) {
    enum class Way { AcceptButton, AcceptMenu, CancelButton, CancelMenu, CloseBox };
    struct Case {
        const char* name;
        Way way;
        bool stored;
        int beeps;
    };
    for (const Case& c : {Case{"Accept button", Way::AcceptButton, true, 0},
                          Case{"Accept menu", Way::AcceptMenu, true, 0},
                          Case{"Cancel button", Way::CancelButton, false, 0},
                          Case{"Cancel menu", Way::CancelMenu, false, 0},
                          Case{"close box", Way::CloseBox, false, 1}}) {
        SCOPED_TRACE(c.name);
        WindowRozuruRidiv& main = mainWithBattle();
        main.ShowForcesRequisitionScreen(SideBlue);
        WindowRequisition& w = window();
        // Adds a third infantry team and removes the only support team (class 2). Accepting
        // therefore gives 1, 1, 1, and the untouched battle stays 1, 2, 1.
        w.AddMyTeamsEntry(SideBlue, 1);
        w.DeleteMyTeamsEntry(SideBlue, ReqTypeSupport, 0);
        const int beepsBefore = scripted().beeps;
        switch (c.way) {
        case Way::AcceptButton:
            Gui::clickButton(w.PushButtonSave);
            break;
        case Way::AcceptMenu:
            Gui::choose(w, *w.menuBar()->find("FileMenuAccept"));
            break;
        case Way::CancelButton:
            Gui::clickButton(w.PushButtonCancel);
            break;
        case Way::CancelMenu:
            Gui::choose(w, *w.menuBar()->find("FileMenuZevorCancel"));
            break;
        case Way::CloseBox:
            Gui::closeBox(w);
            break;
        }
        EXPECT_FALSE(WindowRequisition::exists());
        // Only the close box beeps. Every way removes the window and leaves Red untouched.
        EXPECT_EQ(scripted().beeps - beepsBefore, c.beeps);
        EXPECT_EQ(battleSide(*main.myBattle, SideBlue),
                  c.stored ? list({1, 1, 1}) : list({1, 2, 1}));
        EXPECT_EQ(battleSide(*main.myBattle, SideRed), list({3}));
    }
}

TEST_F(RequisitionWindowTest, AcceptRefreshesTheMainWindowsTeamLists) {
    WindowRozuruRidiv& main = mainWithBattle();
    main.InitListBoxTeams(SideBlue);
    main.InitListBoxTeams(SideRed);
    main.ShowForcesRequisitionScreen(SideBlue);
    WindowRequisition& w = window();
    // After these edits Blue has infantry 1, 1, 1 and support 2, and Red has no infantry and
    // support 4. The main window's lists are expected to show 3, 1, 0 and 1 rows.
    w.AddMyTeamsEntry(SideBlue, 1);
    w.AddMyTeamsEntry(SideRed, 4);
    w.DeleteMyTeamsEntry(SideRed, ReqTypeInfantry, 0);
    Gui::clickButton(w.PushButtonSave);
    EXPECT_EQ(main.ListBoxInfTeams[0].rowCount(), 3);
    EXPECT_EQ(main.ListBoxSupTeams[0].rowCount(), 1);
    EXPECT_EQ(main.ListBoxInfTeams[1].rowCount(), 0);
    EXPECT_EQ(main.ListBoxSupTeams[1].rowCount(), 1);
    EXPECT_EQ(main.ListBoxSupTeams[1].cell(0, 6), "0");
}

TEST_F(RequisitionWindowTest, AcceptWritesIntoTheBattleItWasHandedWhateverTheMainWindowDid) {
    WindowRozuruRidiv& main = mainWithBattle();
    main.ShowForcesRequisitionScreen(SideBlue);
    WindowRequisition& w = window();
    w.AddMyTeamsEntry(SideBlue, 2);
    BattlePtr handed = main.myBattle;

    // The main window takes another battle: Accept still writes into the one handed over,
    // and the lists show the main window's own battle.
    main.myBattle = newBattle();
    fill(*main.myBattle, SideBlue, {3});
    Gui::clickButton(w.PushButtonSave);
    // The window writes infantry before support: the original 1, 1 and 2, plus the added 2, give
    // 1, 1, 2, 2.
    EXPECT_EQ(battleSide(*handed, SideBlue), list({1, 1, 2, 2}));
    EXPECT_EQ(battleSide(*main.myBattle, SideBlue), list({3}));
    EXPECT_EQ(main.ListBoxInfTeams[0].rowCount(), 1);

    // The main window ends without the program quitting: Accept writes the battle it holds and
    // leaves the window that is gone alone.
    main.ShowForcesRequisitionScreen(SideBlue);
    WindowRequisition& again = window();
    again.AddMyTeamsEntry(SideBlue, 1);
    BattlePtr kept = main.myBattle;
    main.Zevor = nullptr;
    // Closing and freeing removes the main window object entirely, so Accept must not touch it.
    main.close();
    Window::freeClosed();
    ASSERT_FALSE(WindowRozuruRidiv::exists());
    Gui::clickButton(again.PushButtonSave);
    // The kept battle held Blue infantry 3, and the added 1 follows it.
    EXPECT_EQ(battleSide(*kept, SideBlue), list({3, 1}));
    EXPECT_FALSE(WindowRozuruRidiv::exists());
}

TEST_F(RequisitionWindowTest, RestoreReloadsTheKeptBattleAndNothingWithoutOne) {
    WindowRequisition& w = window();
    w.AddMyTeamsEntry(SideBlue, 1);
    // With no battle kept, Restore has nothing to reload, and place 0 keeps its form text.
    Gui::clickButton(w.PushButtonRestore);
    EXPECT_EQ(w.StaticTextForcesName[0].text(), "Team0");

    WindowRozuruRidiv& main = mainWithBattle();
    main.ShowForcesRequisitionScreen(SideRed);
    w.CheckBoxAxisAllowCaptured.setValue(true);
    w.AddMyTeamsEntry(SideRed, 1);
    w.DeleteMyTeamsEntry(SideBlue, ReqTypeInfantry, 0);
    // Restore reloads both rosters from the battle but keeps the tab shown and the captured-teams
    // check box. Place 16, where the added Red team sat, is empty again.
    Gui::choose(w, *w.menuBar()->find("FileMenuRestore"));
    EXPECT_EQ(roster(SideBlue, ReqTypeInfantry), list({1, 1}));
    EXPECT_EQ(roster(SideRed, ReqTypeInfantry), list({3}));
    EXPECT_EQ(w.StaticTextForcesName[16].text(), "");
    EXPECT_EQ(w.TabPanelForces.value(), SideRed);
    EXPECT_TRUE(w.CheckBoxAxisAllowCaptured.value());
}

TEST_F(RequisitionWindowTest, AFreshWindowAfterClosingStartsOver) {
    WindowRequisition& first = window();
    first.CheckBoxAxisAllowCaptured.setValue(true);
    // A change to the check box and a pool folder opened before Cancel must not carry over into
    // the next window.
    first.ListBoxPool.setExpanded(0, true);
    Gui::clickButton(first.PushButtonCancel);
    ASSERT_FALSE(WindowRequisition::exists());
    WindowRequisition& fresh = window();
    EXPECT_FALSE(fresh.myAllowAxisCapturedTeams);
    EXPECT_FALSE(fresh.CheckBoxAxisAllowCaptured.value());
    EXPECT_EQ(fresh.ListBoxPool.rowCount(), 4);
    EXPECT_FALSE(fresh.ListBoxPool.expanded(0));
}

TEST_F(RequisitionWindowTest, RosterPlacesShowTheirSlotsTeams) {
    WindowRequisition& w = window();
    w.InitMyTeams(newBattle(), nullptr);
    struct Case {
        int32_t side, type, slot, id;
        int32_t index;
        std::string name, desc;
        bool icon;
    };
    // These cases cover a team with an icon, one without, one with zero soldiers (no count shown),
    // id 150 that has no team entry (a fallback name and text), and 151 and -1, which both leave
    // the place blank. The place index is side * 15, plus 9 for support, plus the slot: Red
    // support slot 5 is 15 + 9 + 5 = 29.
    const std::vector<Case> cases = {
        {SideBlue, ReqTypeInfantry, 0, 1, 0, "US team 1", "short 1  (7 soldiers)", true},
        {SideBlue, ReqTypeSupport, 0, 2, 9, "US team 2", "short 2  (1 soldier)", false},
        {SideRed, ReqTypeInfantry, 0, 3, 15, "GE team 3", "short 3", true},
        {SideRed, ReqTypeSupport, 5, 150, 29, "Team #150", "not defined in base file 'Teams'",
         false},
        {SideRed, ReqTypeInfantry, 8, 151, 23, "", "", false},
        {SideBlue, ReqTypeInfantry, 8, -1, 8, "", "", false},
    };
    for (const Case& c : cases)
        w.myTeams[c.side][c.type][c.slot]->TeamClassID = c.id;
    w.AdjustTextsToMyTeams();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const size_t i = static_cast<size_t>(c.index);
        EXPECT_EQ(w.StaticTextForcesName[i].text(), c.name);
        EXPECT_EQ(w.StaticTextForcesDesc[i].text(), c.desc);
        EXPECT_EQ(w.CanvasForcesIcon[i].visible(), c.icon);
        if (c.icon) {
            EXPECT_EQ(w.CanvasForcesIcon[i].backdrop(),
                      a().gTeams[static_cast<size_t>(c.id)]->LargeIcon);
        }
    }
}

TEST_F(RequisitionWindowTest, RosterClicksRetireAndPointingShowsTheTeam) {
    WindowRequisition& w = window();
    BattlePtr b = newBattle();
    // Blue gets infantry 1 x8 then 3, and support 2 and 4. Red gets infantry 3 x8 then 1, and
    // support 4 x5 then 2. Both infantry rosters are full at 9, and Red's support at 6.
    fill(*b, SideBlue, {1, 1, 1, 1, 1, 1, 1, 1, 3, 2, 4});
    fill(*b, SideRed, {3, 3, 3, 3, 3, 3, 3, 3, 1, 4, 4, 4, 4, 4, 2});
    w.InitMyTeams(b, nullptr);
    w.AdjustTextsToMyTeams();
    struct Case {
        int32_t index, side, type, slot;
    };
    // Place 29 is retired before place 24 of the same roster, so it is already empty when checked
    // after the loop.
    for (const Case& c :
         {Case{9, SideBlue, ReqTypeSupport, 0}, Case{8, SideBlue, ReqTypeInfantry, 8},
          Case{23, SideRed, ReqTypeInfantry, 8}, Case{29, SideRed, ReqTypeSupport, 5},
          Case{24, SideRed, ReqTypeSupport, 0}}) {
        SCOPED_TRACE(c.index);
        const size_t i = static_cast<size_t>(c.index);
        const int32_t id = w.myTeams[c.side][c.type][c.slot]->TeamClassID;
        ASSERT_GE(id, 0);
        const TeamClass& t = *a().gTeams[static_cast<size_t>(id)];
        w.StaticTextForcesName[i].MouseEnter();
        EXPECT_EQ(w.StaticTextMouseOverName.text(), t.LongName);
        EXPECT_EQ(w.StaticTextMouseOverDesc.text(), w.StaticTextForcesDesc[i].text());
        EXPECT_EQ(w.StaticTextMouseOverLongDesc.text(), t.LongDescription);
        EXPECT_EQ(w.CanvasMouseOverIcon.visible(), t.LargeIcon != nullptr);
        w.StaticTextForcesName[i].MouseExit();
        EXPECT_EQ(w.StaticTextMouseOverLongDesc.text(), UsageHelp);
        w.CanvasForcesIcon[i].MouseEnter();
        EXPECT_EQ(w.StaticTextMouseOverName.text(), t.LongName);
        w.CanvasForcesIcon[i].MouseExit();
        EXPECT_EQ(w.StaticTextMouseOverName.text(), "");

        // Rosters list every slot of their type, with -1 for empty ones. Retiring removes the
        // entry at the slot, moves the later ones up and appends -1, and the place then shows the
        // team that moved into it.
        const std::vector<int32_t> before = roster(c.side, c.type);
        // The test expects MouseDown to return false while still retiring the team.
        EXPECT_FALSE(w.CanvasForcesIcon[i].MouseDown(3, 3));
        std::vector<int32_t> after = before;
        after.erase(after.begin() + c.slot);
        after.push_back(-1);
        EXPECT_EQ(roster(c.side, c.type), after);
        const int32_t next = after[static_cast<size_t>(c.slot)];
        EXPECT_EQ(w.StaticTextForcesName[i].text(),
                  next < 0 ? "" : a().gTeams[static_cast<size_t>(next)]->LongName);
    }
    // Place 29 is empty now: pointing at it gives the help text, a click changes nothing.
    w.StaticTextForcesName[29].MouseEnter();
    EXPECT_EQ(w.StaticTextMouseOverLongDesc.text(), UsageHelp);
    const std::vector<int32_t> before = roster(SideRed, ReqTypeSupport);
    EXPECT_FALSE(w.StaticTextForcesName[29].MouseDown(3, 3));
    EXPECT_EQ(roster(SideRed, ReqTypeSupport), before);
}

TEST_F(RequisitionWindowTest, ARealClickOnANameRetiresItsTeam) {
    WindowRequisition& w = window();
    BattlePtr b = newBattle();
    fill(*b, SideBlue, {1, 3, 2});
    w.InitMyTeams(b, nullptr);
    w.AdjustTextsToMyTeams();
    // The window is shown before these clicks, unlike the tests that call MouseDown directly.
    w.show();
    Gui::click(w.StaticTextForcesName[0], 5, 5);
    // Clicking place 0 retires class 1, class 3 moves up into it, and clicking support place 9
    // empties Blue's support roster.
    EXPECT_EQ(roster(SideBlue, ReqTypeInfantry), list({3}));
    EXPECT_EQ(w.StaticTextForcesName[0].text(), "GE team 3");
    Gui::click(w.CanvasForcesIcon[9], 5, 5);
    EXPECT_EQ(roster(SideBlue, ReqTypeSupport), list({}));
}

TEST_F(RequisitionWindowTest, ADoubleClickInThePoolRequisitionsForTheTabShown) {
    WindowRozuruRidiv& main = mainWithBattle();
    main.ShowForcesRequisitionScreen(SideRed);
    WindowRequisition& w = window();
    ListBox& pool = w.ListBoxPool;
    int32_t geInfantry = -1;
    for (int32_t r = 0; r < pool.rowCount(); ++r)
        if (pool.cell(r, PoolColumnTeam) == " GE Infantry Army")
            geInfantry = r;
    ASSERT_GE(geInfantry, 0);
    // Double-clicking a folder row opens it, and its first team row follows it directly.
    Gui::doubleClickCell(pool, geInfantry, PoolColumnTeam);
    ASSERT_TRUE(pool.expanded(geInfantry));
    ASSERT_EQ(pool.cell(geInfantry + 1, PoolColumnClass), "3");
    Gui::doubleClickCell(pool, geInfantry + 1, PoolColumnTeam);
    // The team joins the side whose tab is shown, Red, and appears in place 16, Red's second
    // infantry slot.
    EXPECT_EQ(roster(SideRed, ReqTypeInfantry), list({3, 3}));
    EXPECT_EQ(w.StaticTextForcesName[16].text(), "GE team 3");
}

TEST_F(RequisitionWindowTest, HelpButtonAndAboutItem) {
    WindowRequisition& w = window();
    w.StaticTextMouseOverName.setText("something");
    w.CanvasMouseOverIcon.setVisible(true);
    // The help button clears the info panel back to its opening state: no name, no icon and the
    // usage text.
    Gui::clickButton(w.PushButtonShowHelp);
    EXPECT_EQ(w.StaticTextMouseOverName.text(), "");
    EXPECT_EQ(w.StaticTextMouseOverLongDesc.text(), UsageHelp);
    EXPECT_FALSE(w.CanvasMouseOverIcon.visible());
    // The window's About handler is expected to return false.
    EXPECT_FALSE(w._AppleMenuAboutVorthane_Action());
}

// The window registers none of the Help items' names, so the application's commands answer them.
TEST_F(RequisitionWindowTest, HelpItemsOpenTheApplicationsHelpWindows) {
    // Registers the application's menu handlers before the window opens, so its Help items have
    // commands to answer them.
    ApplicationAddMenuHandlers();
    WindowRequisition& w = window();
    w.show();
    const MenuItemPtr& bar = MenuBarRequisition::instance();
    // Both items open the same limits window, on different tabs: known problems on tab 1 and known
    // limits on tab 0.
    for (auto [item, tab] : {std::pair{"MenuHelpKnownProblems", 1}, {"MenuHelpKnownLimits", 0}}) {
        Gui::choose(w, *bar->find(item));
        ASSERT_TRUE(WindowKnownLimits::exists()) << item;
        EXPECT_TRUE(WindowKnownLimits::instance().visible()) << item;
        EXPECT_EQ(WindowKnownLimits::instance().TabPanel1.value(), tab) << item;
    }
    Gui::choose(w, *bar->find("MenuHelpTexts"));
    ASSERT_TRUE(WindowHelp::exists());
    EXPECT_TRUE(WindowHelp::instance().visible());
}

} // namespace
