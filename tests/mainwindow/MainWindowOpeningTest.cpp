/*
 * Checks the main window as opened through MainWindowTest's window(), and how the scenario-editing
 * setting turns a fixed group of controls on or off along with the Edit menu caption.
 * scenarioControls reads twenty flags in a fixed order: for each side, whether its two team lists
 * allow a horizontal scroll bar and whether its four date fields are enabled, then eight single
 * controls. The tests compare that vector with all-true or all-false and the item caption with
 * Enable or Disable. They flip the setting directly, through ToggleModdingFeatures, or through
 * gmToggleScenarioEditingMenu.
 */
#include "mainwindow/MenuBar1.h"
#include "platform/ControlImpl.h"
#include "support/GuiDriver.h"
#include "support/MainWindowTest.h"
#include <QAbstractScrollArea>

namespace {

class MainWindowOpeningTest : public MainWindowTest {
  protected:
    // A list counts as on when its Qt widget is a scroll area whose horizontal scroll bar policy
    // is anything other than always-off; a widget that is not a QAbstractScrollArea counts as off.
    static bool horizontalScrollBar(ListBox& list) {
        auto* area = qobject_cast<QAbstractScrollArea*>(list.impl().widget.data());
        return area && area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    }
    // Reads the live caption of the Edit menu's scenario-editing item from the shared menu bar.
    static std::string itemText() {
        return MenuBar1::instance()->find("EditEnableScenarioEditing")->text();
    }
    // The scenario-editing controls, each as on or off.
    std::vector<bool> scenarioControls() {
        WindowRozuruRidiv& w = window();
        std::vector<bool> on;
        // Each side adds six flags, the two list flags and then the four date flags;
        // ScenarioControlCount counts two such sides.
        for (size_t side = 0; side < MaxSides; ++side) {
            on.push_back(horizontalScrollBar(w.ListBoxInfTeams[side]));
            on.push_back(horizontalScrollBar(w.ListBoxSupTeams[side]));
            for (EditField* f : {&w.EditFieldOOByy[side], &w.EditFieldOOBmm[side],
                                 &w.EditFieldOOBdd[side], &w.EditFieldOOBhh[side]})
                on.push_back(f->enabled());
        }
        // The eight single controls follow in this fixed order, and the vectors are compared
        // element by element.
        for (Control* c : std::initializer_list<Control*>{
                 &w.RadioButtonTeamDeployment, &w.GroupBoxScenario, &w.EditFieldBridgeBlowTime,
                 &w.PopupMenuInitialsetup, &w.StaticTextBridgeBlowTime, &w.StaticTextInitialSetup,
                 &w.StaticTextReinforceAlOOB, &w.StaticTextReinforceAxOOB})
            on.push_back(c->enabled());
        return on;
    }
};

// Per side two lists and four date fields, then eight single controls.
constexpr size_t ScenarioControlCount = 2 * 6 + 8;

// The item shows Disable while editing is on and Enable while it is off.
const std::string Disable = "Disable 'Scenario'/'AlOOB'/'AxOOB' editing";
const std::string Enable = "Enable 'Scenario'/'AlOOB'/'AxOOB' editing";

TEST_F(MainWindowOpeningTest, OpensEmptyInVictoryLocationMode) {
    WindowRozuruRidiv& w = window();
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.myBattle, nullptr);
    EXPECT_EQ(w.myXDeploy, 0);
    EXPECT_EQ(w.myYDeploy, 0);
    // -1 marks that no team side, team number or active list has been chosen yet, while the deploy
    // coordinates start at 0.
    EXPECT_EQ(w.myTeamSide, -1);
    EXPECT_EQ(w.myTeamNumber, -1);
    EXPECT_EQ(w.myActiveListbox, -1);
    EXPECT_FALSE(w.myReorderVL);
    EXPECT_EQ(w.ListBoxVL.rowCount(), 0);
    for (size_t side = 0; side < MaxSides; ++side) {
        EXPECT_EQ(w.ListBoxInfTeams[side].rowCount(), 0);
        EXPECT_EQ(w.ListBoxSupTeams[side].rowCount(), 0);
        EXPECT_EQ(w.EditFieldRequisition[side].text(), "0");
        EXPECT_EQ(w.EditFieldOOByy[side].text(), "");
        EXPECT_EQ(w.EditFieldOOBhh[side].text(), "");
    }
    EXPECT_TRUE(w.RadioButtonEditModeVL.value());
    EXPECT_FALSE(w.RadioButtonEditModeDeployment.value());
    EXPECT_FALSE(w.RadioButtonTeamDeployment.value());
    EXPECT_FALSE(w.PopupMenuEditDeployment.enabled());
    // Outside deployment mode the deployment popup is disabled but still shows its first row,
    // Neutral (0).
    EXPECT_EQ(w.PopupMenuEditDeployment.text(), "Neutral (0)");
    EXPECT_EQ(w.EditFieldBridgeBlowTime.text(), "0");
    EXPECT_EQ(w.EditFieldMapNumber.text(), "");
    EXPECT_EQ(w.EditFieldBatName.text(), "");
    EXPECT_EQ(w.EditFieldBatDesc.text(), "");
    EXPECT_EQ(w.StaticTextAxisTeams.text(), "Red Side Teams");
    EXPECT_EQ(w.ListBoxVL.columnAlignment(0), TextAlign::Left);
    // All four VL columns are editable; column 0 is left-aligned and columns 1 to 3 are centred.
    for (int32_t column = 0; column < 4; ++column) {
        EXPECT_TRUE(w.ListBoxVL.columnEditable(column)) << column;
        if (column > 0) {
            EXPECT_EQ(w.ListBoxVL.columnAlignment(column), TextAlign::Center) << column;
        }
    }
    EXPECT_EQ(scenarioControls(), std::vector<bool>(ScenarioControlCount, true));
    EXPECT_EQ(itemText(), Disable);
}

TEST_F(MainWindowOpeningTest, OpensWithScenarioEditingOffWhenTheSettingSaysSo) {
    // The setting is cleared before window(), so the window opens with every scenario control off
    // and the Enable caption.
    app().gEnableScenarioEditing = false;
    window();
    EXPECT_EQ(scenarioControls(), std::vector<bool>(ScenarioControlCount, false));
    EXPECT_EQ(itemText(), Enable);
    Gui::screenshot(window(), "main-window-scenario-editing-off");
}

TEST_F(MainWindowOpeningTest, ToggleTwiceGivesBackTheStartAndKeepsValuesAndMode) {
    WindowRozuruRidiv& w = window();
    // The new battle is the window's battle, and InitMapNumberEditField fills the form from it, so
    // its bridge time 900 reaches the field.
    BattleClass& b = holdNewBattle();
    b.BridgeBlowTime = 900;
    w.InitMapNumberEditField();
    w.RadioButtonTeamDeployment.setValue(true);
    // Passing the negation of the current setting flips it. The first call turns editing off, and
    // the field value and the chosen team-deployment mode must survive it.
    w.ToggleModdingFeatures(!app().gEnableScenarioEditing);
    EXPECT_FALSE(app().gEnableScenarioEditing);
    EXPECT_EQ(itemText(), Enable);
    EXPECT_EQ(scenarioControls(), std::vector<bool>(ScenarioControlCount, false));
    EXPECT_TRUE(w.RadioButtonTeamDeployment.value());
    EXPECT_EQ(w.EditFieldBridgeBlowTime.text(), "900");
    // The second call brings back the starting state, and the battle's own BridgeBlowTime stays
    // 900, so toggling writes nothing into the battle.
    w.ToggleModdingFeatures(!app().gEnableScenarioEditing);
    EXPECT_TRUE(app().gEnableScenarioEditing);
    EXPECT_EQ(itemText(), Disable);
    EXPECT_EQ(scenarioControls(), std::vector<bool>(ScenarioControlCount, true));
    EXPECT_EQ(b.BridgeBlowTime, 900);
}

TEST_F(MainWindowOpeningTest, MenuCaptionFollowsTheSettingWithoutTheWindow) {
    // The setting and the caption change even though no main window has been made, as the last
    // check confirms.
    app().gmToggleScenarioEditingMenu(false);
    EXPECT_FALSE(app().gEnableScenarioEditing);
    EXPECT_EQ(itemText(), Enable);
    app().gmToggleScenarioEditingMenu(true);
    EXPECT_TRUE(app().gEnableScenarioEditing);
    EXPECT_EQ(itemText(), Disable);
    EXPECT_FALSE(WindowRozuruRidiv::exists());
}

} // namespace
