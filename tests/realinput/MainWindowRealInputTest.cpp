#include "platform/ControlImpl.h"
#include "support/GuiDriver.h"
#include "support/MainWindowTest.h"
#include "support/RealInput.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <string>
#include <vector>

namespace {

using MainWindowRealInputTest = MainWindowTest;

// Typing into the main window's fields and list cells by real keys reaches the battle as the
// field and list events promise: the map number at once, a victory-location cell with its
// commit, the other fields at the copy before a save.
TEST_F(MainWindowRealInputTest, TypedFieldAndLocationCellReachTheBattle) {
    WindowRozuruRidiv& w = window();
    BattleClass& b = holdNewBattle();
    *b.VictoryLocation[0] = VictoryLocationClass{"Church", 1, 2, 40};
    *b.VictoryLocation[1] = VictoryLocationClass{"Mill", 3, 4, 20};
    w.InitMapNumberEditField();
    w.InitListBoxVL();
    RealInput::showExposed(w);

    RealInput::moveTo(w.EditFieldMapNumber, 25, 9);
    RealInput::click();
    RealInput::key("End");
    RealInput::type("5");
    ASSERT_TRUE(RealInput::waitFor([&] { return b.CC2Map == 1005; }));

    Gui::Box cell = Gui::cellBox(w.ListBoxVL, 1, 0);
    RealInput::moveTo(w.ListBoxVL, cell.x + 10, cell.y + cell.height / 2);
    RealInput::click();
    ASSERT_TRUE(RealInput::waitFor([&] { return w.ListBoxVL.listIndex() == 1; }));
    EXPECT_EQ(w.myActiveListbox, 0);
    EXPECT_EQ(w.myXDeploy, 3);
    EXPECT_EQ(w.myYDeploy, 4);
    Gui::waitPastDoubleClick();
    RealInput::click();
    ASSERT_TRUE(RealInput::waitFor([&] { return Gui::editedCell(w.ListBoxVL).first == 1; }));
    RealInput::key("ctrl+a");
    RealInput::type("Windmill");
    RealInput::key("Return");
    ASSERT_TRUE(RealInput::waitFor([&] { return b.VictoryLocation[1]->Name == "Windmill"; }));
    EXPECT_EQ(b.VictoryLocation[0]->Name, "Church");

    RealInput::moveTo(w.EditFieldOOByy[1], 12, 10);
    RealInput::click();
    RealInput::key("ctrl+a");
    RealInput::type("1945");
    ASSERT_TRUE(RealInput::waitFor([&] { return w.EditFieldOOByy[1].text() == "1945"; }));
    EXPECT_EQ(b.ReinforcementDates[1]->Year, 44);
    w.PrepareForSaving();
    EXPECT_EQ(b.ReinforcementDates[1]->Year, 45);
    EXPECT_EQ(b.CC2Map, 1005);
}

// The deployment drop-down is narrower than most of its rows: a real click opens its list with
// every row whole, and the row picked there shows in the closed control cut with "…".
TEST_F(MainWindowRealInputTest, NarrowDropDownListsWholeRowsAndShowsThePickedOneCut) {
    WindowRozuruRidiv& w = window();
    PopupMenu& zones = w.PopupMenuEditDeployment;
    w.RadioButtonEditModeDeployment.setValue(true);
    RealInput::showExposed(w);
    RealInput::moveTo(zones, 40, 10);
    RealInput::click();
    auto* view = widgetOf<QComboBox>(zones)->view();
    ASSERT_TRUE(RealInput::waitFor([&] { return view->isVisible(); }));

    std::vector<std::string> rows;
    for (const Gui::PaintedText& row : Gui::paintedRows(zones)) {
        EXPECT_TRUE(row.whole) << row.text;
        rows.push_back(row.text);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"Neutral (0)", "Allied Deployment (1)",
                                              "Axis Deployment (2)", "Both (3)"}));

    const QPoint row =
        view->viewport()->mapToGlobal(view->visualRect(view->model()->index(1, 0)).center());
    RealInput::moveToScreen(row.x(), row.y());
    RealInput::click();
    ASSERT_TRUE(RealInput::waitFor([&] { return !view->isVisible() && zones.listIndex() == 1; }));
    EXPECT_EQ(zones.text(), "Allied Deployment (1)");
    const std::vector<Gui::PaintedText> shown = Gui::paintedTexts(zones);
    ASSERT_EQ(shown.size(), 1u);
    const std::string ellipsis = "\u2026";
    const std::string& cut = shown[0].text;
    EXPECT_TRUE(shown[0].whole);
    ASSERT_TRUE(cut.ends_with(ellipsis)) << cut;
    EXPECT_TRUE(zones.text().starts_with(cut.substr(0, cut.size() - ellipsis.size()))) << cut;
}

} // namespace
