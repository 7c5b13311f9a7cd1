/*
 * Checks, through the GUI driver, how the platform's controls behave when a user or code drives
 * them: how children stack over parents, the tab focus order, change events raised by code, what
 * an edit field accepts, drop-down rebuilds, pointer enter and exit, radio exclusivity, visibility
 * and enabling through parents, and default and cancel buttons. Two window classes hold the
 * controls, and a third window comes from the support code. Each test reaches its window through
 * instance(). Most tests install lambdas on a control's event members that count or record calls,
 * drive the controls through Gui or setters, and then compare the counts and values.
 */
#include "platform/Canvas.h"
#include "platform/CheckBox.h"
#include "platform/ControlArray.h"
#include "platform/EditField.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/PopupMenu.h"
#include "platform/PushButton.h"
#include "platform/RadioButton.h"
#include "platform/Rectangle.h"
#include "platform/TabPanel.h"
#include "support/AppTest.h"
#include "support/GuiDriver.h"
#include "support/RosterPlaceWindow.h"
#include <functional>
#include <string>
#include <vector>

namespace {

// The tab panel covers the whole 400 x 300 window. The group box lies on page 1, the second tab
// "Two", and RadioA and RadioB lie inside that group. Elsewhere, Field, Popup, Check and Button
// get no parent here, so they lie directly in the window.
class FormWindow : public Window, public WindowInstance<FormWindow> {
  public:
    FormWindow() {
        WindowLayout l;
        l.width = 400;
        l.height = 300;
        // The window starts hidden. Tests that depend on what is drawn or on key presses call
        // show() themselves.
        l.visible = false;
        applyLayout(l);
        Tabs.setBounds(0, 0, 400, 300);
        Tabs.setCaptions({"One", "Two"});
        // Page index 1 is the second caption. While page 0 is selected, the group and everything
        // in it is hidden.
        Group.setParent(Tabs, 1);
        Group.setBounds(10, 40, 200, 150);
        // The casts give the initializer list a single element type. Sharing Group as parent makes
        // RadioA and RadioB one exclusive set that leaves Elsewhere out.
        for (Control* c : {static_cast<Control*>(&RadioA), static_cast<Control*>(&RadioB)})
            c->setParent(Group);
        RadioA.setBounds(20, 60, 100, 20);
        RadioB.setBounds(20, 80, 100, 20);
        // Field sits beside the group, outside it, so it stays shown whichever tab page is
        // selected.
        Field.setBounds(220, 40, 100, 20);
    }
    TabPanel Tabs{*this};
    GroupBox Group{*this};
    RadioButton RadioA{*this};
    RadioButton RadioB{*this};
    RadioButton Elsewhere{*this};
    EditField Field{*this};
    PopupMenu Popup{*this};
    CheckBox Check{*this};
    PushButton Button{*this};
};

// Controls made before the parents they lie in, and per-side fields made as arrays.
class LateParentWindow : public Window, public WindowInstance<LateParentWindow> {
  public:
    // Members are built in declaration order, so Inside exists before Group and Group before
    // Panel. Bounds are set child first, and parents are joined only afterwards.
    LateParentWindow() {
        WindowLayout l;
        l.width = 400;
        l.height = 300;
        applyLayout(l);
        Inside.setBounds(20, 180, 80, 20);
        Group.setBounds(10, 160, 200, 100);
        Panel.setBounds(0, 150, 400, 150);
        // Parents are joined after every control exists. The stacking test expects each child to
        // end above its parent all the same.
        Inside.setParent(Group);
        Group.setParent(Panel);
        // Side 0 lies at y 10 and side 1 at y 40 (10 + 30 * 1). Year sits at x 10 and Month at x
        // 60 on both sides.
        for (size_t side = 0; side < 2; ++side) {
            Year[side].setBounds(10, 10 + 30 * static_cast<int32_t>(side), 40, 20);
            Month[side].setBounds(60, 10 + 30 * static_cast<int32_t>(side), 40, 20);
        }
        // The order interleaves the two arrays (Year[0], Month[0], Year[1], Month[1]) instead of
        // running through one array and then the other.
        setFocusOrder({&Year[0], &Month[0], &Year[1], &Month[1]});
    }
    Label Inside{*this};
    ControlArray<EditField, 2> Year{*this};
    ControlArray<EditField, 2> Month{*this};
    GroupBox Group{*this};
    Rectangle Panel{*this};
};

using ControlEventsTest = AppTest;

TEST_F(ControlEventsTest, ControlsLieAboveTheParentsTheyAreIn) {
    LateParentWindow& w = LateParentWindow::instance();
    // Inside was made before both Group and Panel, yet it must lie above them, and Group must lie
    // above Panel.
    EXPECT_TRUE(Gui::isOnTop(w.Inside));
    EXPECT_TRUE(Gui::isOnTop(w.Group));
}

TEST_F(ControlEventsTest, FocusOrderFollowsTheGivenOrderAcrossArrays) {
    LateParentWindow& w = LateParentWindow::instance();
    EXPECT_TRUE(Gui::tabMovesFocus(w.Year[0], w.Month[0]));
    EXPECT_TRUE(Gui::tabMovesFocus(w.Month[0], w.Year[1]));
    EXPECT_TRUE(Gui::tabMovesFocus(w.Year[1], w.Month[1]));
}

// Each control is changed once from code and once by the user, so every counter must reach 2.
// Check goes true through setValue and back to false through the click.
TEST_F(ControlEventsTest, CodeSetsRaiseChangeEventsAsTheUsersChangesDo) {
    FormWindow& w = FormWindow::instance();
    int fieldChanges = 0, popupChanges = 0, checkActions = 0;
    w.Field.TextChange = [&] { ++fieldChanges; };
    w.Popup.Change = [&] { ++popupChanges; };
    w.Check.Action = [&] { ++checkActions; };

    // Adding rows leaves the choice at -1 and raises no Change. The later count of 2 therefore
    // comes only from the two choices.
    w.Popup.addRow("Neutral (0)");
    w.Popup.addRow("Allied (1)");
    EXPECT_EQ(w.Popup.listIndex(), -1) << "adding rows chooses none";
    EXPECT_EQ(popupChanges, 0);

    // The typed "5" lands after "1200", giving "12005".
    w.Field.setText("1200");
    Gui::typeText(w.Field, "5");
    w.Popup.setListIndex(1);
    Gui::pickRow(w.Popup, 0);
    w.Check.setValue(true);
    Gui::clickButton(w.Check);

    EXPECT_EQ(w.Field.text(), "12005");
    EXPECT_EQ(fieldChanges, 2);
    EXPECT_EQ(w.Popup.text(), "Neutral (0)");
    EXPECT_EQ(popupChanges, 2);
    EXPECT_FALSE(w.Check.value());
    EXPECT_EQ(checkActions, 2);
}

TEST_F(ControlEventsTest, TextSetByCodeShowsFromItsStartWhenTooLongForTheField) {
    FormWindow& w = FormWindow::instance();
    w.show();
    // The text is longer than the 100-pixel field. firstShownCharacter returning 0 means the field
    // shows its start, yet the typed "!" still goes at the end.
    w.Field.setText("Counterattack at the crossroads of Korvenbeek");
    EXPECT_EQ(Gui::firstShownCharacter(w.Field), 0);
    Gui::typeText(w.Field, "!");
    EXPECT_EQ(w.Field.text(), "Counterattack at the crossroads of Korvenbeek!");
}

// The game's files split columns at TABs and lines at line ends: a one-line field takes none.
TEST_F(ControlEventsTest, PastedTabsAndLineEndsBecomeBlanksInAField) {
    FormWindow& w = FormWindow::instance();
    w.Field.setText("");
    // The tab becomes one blank and CR LF becomes two blanks. The trailing DEL also becomes a
    // blank, giving "Hill 70  East ".
    Gui::pasteText(w.Field, "Hill\t70\r\nEast\x7f");
    EXPECT_EQ(w.Field.text(), "Hill 70  East ");
}

// A user's text, such as a side name, shows exactly as typed on every control: no "&" becomes a
// keyboard mnemonic, and "&&" stays two.
TEST_F(ControlEventsTest, EveryControlShowsAmpersandsAsTyped) {
    FormWindow& w = FormWindow::instance();
    // FormWindow has no Label, so the label comes from the other window.
    Label& label = LateParentWindow::instance().Inside;
    // The three texts cover a doubled ampersand, a lone one between blanks, and ones at both ends.
    // All seven controls must show each text unchanged.
    for (std::string text : {"A&&B Teams", "Fish & Chips", "&Teams&"}) {
        label.setText(text);
        w.Tabs.setCaptions({"One", text});
        w.Popup.removeAllRows();
        w.Popup.addRow(text);
        w.Group.setCaption(text);
        w.Check.setCaption(text);
        w.RadioA.setCaption(text);
        w.Button.setCaption(text);
        const std::vector<std::string> shown = {
            Gui::shownText(label),   Gui::shownText(w.Tabs, 1), Gui::shownText(w.Popup, 0),
            Gui::shownText(w.Group), Gui::shownText(w.Check),   Gui::shownText(w.RadioA),
            Gui::shownText(w.Button)};
        EXPECT_EQ(shown, std::vector<std::string>(shown.size(), text));
        EXPECT_EQ(label.text(), text);
    }
}

// The battle files hold one byte per character (Latin-1 at the screen): other characters are
// not taken, and the typing goes on where the user left it.
TEST_F(ControlEventsTest, FieldTakesOnlyCharactersTheFilesCanHold) {
    FormWindow& w = FormWindow::instance();
    int changes = 0;
    w.Field.TextChange = [&] { ++changes; };
    for (Gui::Entry how : {Gui::Entry::Typed, Gui::Entry::Pasted}) {
        // The entry kind is streamed into each failure message so that a failure names whether
        // typing or pasting went wrong.
        const int label = static_cast<int>(how);
        w.Field.setText("");
        // Characters outside Latin-1 (the euro sign, Ł, ź and the emoji) are dropped. é and ó are
        // stored as their single Latin-1 bytes.
        Gui::enterCharacters(w.Field, how, "Café €uro Łódź 😀");
        EXPECT_EQ(w.Field.text(), "Caf\xe9 uro \xf3"
                                  "d ")
            << label;

        w.Field.setText("AB");
        // With the cursor between A and B, only "x" of "€x€" is taken. The cursor then stands
        // after x, so "!" follows it, giving "Ax!B".
        Gui::placeCursor(w.Field, 1);
        Gui::enterCharacters(w.Field, how, "€x€");
        Gui::enterCharacters(w.Field, Gui::Entry::Typed, "!");
        EXPECT_EQ(w.Field.text(), "Ax!B") << label;

        changes = 0;
        // Entering a single refused character leaves the text as it was, and TextChange must not
        // fire.
        Gui::enterCharacters(w.Field, how, "€");
        EXPECT_EQ(w.Field.text(), "Ax!B") << label;
        EXPECT_EQ(changes, 0) << label << " nothing taken is no change";
    }
}

// Forms rebuild a drop-down's rows and then choose a row again from code: only the choice
// counts as a change, the rebuild (which drops the chosen row) does not.
TEST_F(ControlEventsTest, RebuildingADropDownRaisesNoChangeButChoosingFromCodeDoes) {
    FormWindow& w = FormWindow::instance();
    int changes = 0;
    // The value -2 differs from every value the handler could store, including -1, so a handler
    // that never ran shows up.
    int32_t seenIndex = -2;
    w.Popup.Change = [&] { ++changes, seenIndex = w.Popup.listIndex(); };
    // The lambda clears and refills the rows, as the forms rebuild a drop-down.
    auto rows = [&](std::initializer_list<const char*> texts) {
        w.Popup.removeAllRows();
        for (const char* t : texts)
            w.Popup.addRow(t);
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        int changes;
        int32_t listIndex;
    };
    // The change counts are cumulative. A rebuild resets the choice to -1 without a change, adding
    // a row keeps choice 1, and emptying the rows returns to -1, again with no change.
    const Step steps[] = {
        {"rows made",
         [&] {
             rows({"Blue", "Red"});
         },
         0, -1},
        {"row chosen", [&] { w.Popup.setListIndex(1); }, 1, 1},
        {"rows rebuilt",
         [&] {
             rows({"Allies", "Axis", "None"});
         },
         1, -1},
        {"chosen again", [&] { w.Popup.setListIndex(1); }, 2, 1},
        {"rows added", [&] { w.Popup.addRow("More"); }, 2, 1},
        {"rows emptied", [&] { w.Popup.removeAllRows(); }, 2, -1},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(changes, step.changes) << step.what;
        EXPECT_EQ(w.Popup.listIndex(), step.listIndex) << step.what;
    }
    EXPECT_EQ(seenIndex, 1) << "the handler sees the row chosen";
}

TEST_F(ControlEventsTest, RosterPlacesSeeThePointerComeAndGoAndTheClicksOnThem) {
    RosterPlaceWindow& w = RosterPlaceWindow::instance();
    std::vector<std::string> events;
    watchPointer(w.Name, "name", events);
    watchPointer(w.Icon, "icon", events);
    // The pointer starts away from both watched controls, so the first step sees only "name
    // enter".
    Gui::movePointer(w, 150, 150);
    struct Step {
        int x, y;
        std::vector<std::string> events;
    };
    // Moving from the name to the icon must give the exit before the enter. Going onto the
    // description label ends the icon's hover with no event of its own.
    const Step steps[] = {
        {70, 45, {"name enter"}},
        {80, 47, {}},
        {20, 50, {"name exit", "icon enter"}},
        {70, 60, {"icon exit"}}, // the description label has no handlers
        {150, 150, {}},
        {70, 45, {"name enter"}},
        {150, 150, {"name exit"}},
    };
    for (const Step& step : steps) {
        events.clear();
        Gui::movePointer(w, step.x, step.y);
        EXPECT_EQ(events, step.events) << step.x << "," << step.y;
    }
    events.clear();
    // The clicks use each control's own coordinates and are recorded as "down" events in click
    // order.
    Gui::click(w.Name, 5, 5);
    Gui::click(w.Icon, 5, 5);
    EXPECT_EQ(events, (std::vector<std::string>{"name down", "icon down"}));
}

TEST_F(ControlEventsTest, RadioButtonsAreExclusiveWithinTheirParent) {
    FormWindow& w = FormWindow::instance();
    int actions = 0;
    w.RadioB.Action = [&] { ++actions; };
    // Setting Elsewhere first shows that RadioA and RadioB, under another parent, leave it alone.
    // The handler sits only on RadioB, so the count reflects just the click.
    w.Elsewhere.setValue(true);
    w.RadioA.setValue(true);
    Gui::clickButton(w.RadioB);
    EXPECT_FALSE(w.RadioA.value());
    EXPECT_TRUE(w.RadioB.value());
    EXPECT_TRUE(w.Elsewhere.value()) << "another parent, another group";
    EXPECT_EQ(actions, 1);
}

TEST_F(ControlEventsTest, ParentsShowHideAndDisableTheControlsInside) {
    FormWindow& w = FormWindow::instance();
    w.show();
    // Page 0 is selected at first, so the group on page 1 and RadioA inside it are hidden.
    EXPECT_FALSE(w.RadioA.isShown()) << "its group lies on the second page";
    Gui::selectTab(w.Tabs, 1);
    EXPECT_EQ(w.Tabs.value(), 1);
    EXPECT_TRUE(w.RadioA.isShown());
    // Disabling the group disables RadioA through its parent while RadioA's own enabled flag stays
    // true.
    w.Group.setEnabled(false);
    EXPECT_FALSE(w.RadioA.isEnabledInParents());
    EXPECT_TRUE(w.RadioA.enabled()) << "its own setting stays";
    // Selecting page 0 from code hides the group, while Field, which lies directly in the window,
    // stays shown.
    w.Tabs.setValue(0);
    EXPECT_FALSE(w.Group.isShown());
    EXPECT_TRUE(w.Field.isShown());
}

TEST_F(ControlEventsTest, DefaultButtonAnswersReturnAndCancelButtonEscape) {
    FormWindow& w = FormWindow::instance();
    int pressed = 0;
    w.Button.Action = [&] { ++pressed; };
    w.show();
    // With no default or cancel button set, Return presses nothing.
    Gui::pressReturn(w);
    EXPECT_EQ(pressed, 0);
    w.Button.setDefault(true);
    Gui::pressReturn(w);
    // Escape must not press a button that is only the default, so the count stays at 1 until
    // setCancel.
    Gui::pressEscape(w);
    EXPECT_EQ(pressed, 1);
    w.Button.setCancel(true);
    Gui::pressEscape(w);
    EXPECT_EQ(pressed, 2);
}

} // namespace
