#include "platform/CheckBox.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/PopupMenu.h"
#include "platform/PushButton.h"
#include "platform/RadioButton.h"
#include "platform/TabPanel.h"
#include "support/AppTest.h"
#include "support/GuiDriver.h"
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::string Ellipsis = "\u2026";

// One control of each kind that shows a text in a room of its own, at sizes of the forms.
class NarrowWindow : public Window, public WindowInstance<NarrowWindow> {
  public:
    NarrowWindow() {
        WindowLayout l;
        l.width = 400;
        l.height = 400;
        applyLayout(l);
        place(Text, 10, 10, 110, 16, 10);
        place(Popup, 10, 30, 108, 20, 12);
        for (const char* row : {"Neutral (0)", "Allied Deployment (1)"})
            Popup.addRow(row);
        place(Check, 10, 60, 140, 20, 12);
        place(Radio, 10, 90, 140, 20, 12);
        place(Button, 10, 120, 60, 20, 12);
        place(Group, 200, 10, 170, 95, 12, true);
        place(Tabs, 200, 120, 190, 60, 12);
        place(List, 10, 200, 200, 100, 12);
        List.setColumnCount(2);
        List.setColumnWidths({60, 100});
    }
    Label Text{*this};
    PopupMenu Popup{*this};
    CheckBox Check{*this};
    RadioButton Radio{*this};
    PushButton Button{*this};
    GroupBox Group{*this};
    TabPanel Tabs{*this};
    ListBox List{*this};
};

using CutTextTest = AppTest;

// A text too wide for its control shows up to its last whole letter that leaves room for "…",
// as desktop controls show it, never cut through a letter by the control's edge; a text that
// fits shows whole. What code reads back stays the whole text.
TEST_F(CutTextTest, TextTooWideForItsControlEndsWithAnEllipsis) {
    NarrowWindow& w = NarrowWindow::instance();
    struct Case {
        const char* kind;
        Control& control;
        std::function<void(const std::string&)> show;
        std::function<std::string()> value;
        std::string fits, tooWide;
    };
    const Case cases[] = {
        {"label", w.Text, [&](const std::string& t) { w.Text.setText(t); },
         [&] { return w.Text.text(); }, "Initial Side:", "Date & time of Reinforcements"},
        {"drop-down", w.Popup,
         [&](const std::string& t) { w.Popup.setListIndex(t == "Neutral (0)" ? 0 : 1); },
         [&] { return w.Popup.text(); }, "Neutral (0)", "Allied Deployment (1)"},
        {"check box", w.Check, [&](const std::string& t) { w.Check.setCaption(t); },
         [&] { return w.Check.caption(); }, "Map & team", "Map & team fixed to this map"},
        {"radio button", w.Radio, [&](const std::string& t) { w.Radio.setCaption(t); },
         [&] { return w.Radio.caption(); }, "Victory Locations", "A&&B Deployment Zones"},
        {"push button", w.Button, [&](const std::string& t) { w.Button.setCaption(t); },
         [&] { return w.Button.caption(); }, "Cancel", "Remove Position-Fixing"},
        {"group box", w.Group, [&](const std::string& t) { w.Group.setCaption(t); },
         [&] { return w.Group.caption(); }, "Battle", "Deployment & Edit Modes of the Battle"},
        {"list heading", w.List,
         [&](const std::string& t) {
             w.List.setHeadings({t, "Team"});
         },
         [&] { return w.List.heading(0); }, "Side", "Nationality"},
    };
    for (const Case& c : cases) {
        for (const std::string& text : {c.fits, c.tooWide}) {
            c.show(text);
            const std::vector<Gui::PaintedText> painted = Gui::paintedTexts(c.control);
            ASSERT_FALSE(painted.empty()) << c.kind << ": " << text;
            const Gui::PaintedText& shown = painted.front();
            EXPECT_TRUE(shown.whole) << c.kind << " cuts '" << shown.text << "' at its edge";
            EXPECT_EQ(c.value(), text) << c.kind;
            if (text == c.fits) {
                EXPECT_EQ(shown.text, text) << c.kind;
                continue;
            }
            ASSERT_TRUE(shown.text.ends_with(Ellipsis))
                << c.kind << " shows '" << shown.text << "'";
            const std::string kept = shown.text.substr(0, shown.text.size() - Ellipsis.size());
            EXPECT_FALSE(kept.empty()) << c.kind;
            EXPECT_TRUE(text.starts_with(kept)) << c.kind << " shows '" << shown.text << "'";
        }
    }
}

// Tabs that do not fit side by side share the panel's width; a caption that then does not fit
// its tab ends with "…", and a caption that does stays whole.
TEST_F(CutTextTest, TabCaptionsTooWideForThePanelEndWithAnEllipsis) {
    NarrowWindow& w = NarrowWindow::instance();
    const std::vector<std::string> captions = {"Custom User Battle Setup / Blue Side Setup", "Red"};
    w.Tabs.setCaptions(captions);
    std::vector<std::string> shown;
    for (const Gui::PaintedText& t : Gui::paintedTexts(w.Tabs)) {
        EXPECT_TRUE(t.whole) << "'" << t.text << "' is cut at the panel's edge";
        shown.push_back(t.text);
    }
    ASSERT_EQ(shown.size(), 2u);
    const std::string& cut = shown[0].ends_with(Ellipsis) ? shown[0] : shown[1];
    ASSERT_TRUE(cut.ends_with(Ellipsis)) << shown[0] << " / " << shown[1];
    EXPECT_TRUE(captions[0].starts_with(cut.substr(0, cut.size() - Ellipsis.size()))) << cut;
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Red"), shown.end());
    EXPECT_EQ(w.Tabs.caption(0), captions[0]);
}

} // namespace
