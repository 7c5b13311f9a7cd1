/*
 * Checks how InitNationButtonsAndTexts writes the two sides' nation data into the main window.
 * Long names go into the tab captions, team labels and initial-setup popup rows, interface strings
 * into the first list headings, and nation button pictures into the two side canvases. Side 0
 * reads gMainFourNations[0] and side 1 reads gMainFourNations[3]. Each test changes that data,
 * calls InitNationButtonsAndTexts again and reads the form back. The last test checks that a
 * rebuild only reselects the battle's initial side and never changes the battle.
 */
#include "basedata/NationClass.h"
#include "support/GuiDriver.h"
#include "support/MainWindowTest.h"
#include <vector>

namespace {

class SideNamesTest : public MainWindowTest {
  protected:
    // Dereferences the app's nation entry without a check, so it is called here only for entries
    // that are set.
    static NationClass& nation(size_t i) { return *app().gMainFourNations[i]; }
};

using Texts = std::vector<std::string>;

// As the window shows them.
Texts sideTexts(WindowRozuruRidiv& w) {
    // Six texts in a fixed order: both tab captions, both team labels, then popup rows 0 and 1,
    // each as shown to the user.
    return {Gui::shownText(w.TabPanelOVM, 0),           Gui::shownText(w.TabPanelOVM, 1),
            Gui::shownText(w.StaticTextAlliedTeams),    Gui::shownText(w.StaticTextAxisTeams),
            Gui::shownText(w.PopupMenuInitialsetup, 0), Gui::shownText(w.PopupMenuInitialsetup, 1)};
}

TEST_F(SideNamesTest, SideNamesGoIntoTabsLabelsAndPopupRows) {
    struct Case {
        std::string blue, red;
        Texts expected;
    };
    // Ampersands pass through unchanged, so A&&B stays doubled and a single & stays single. Empty
    // names leave the surrounding words and spaces, e.g. " Setup".
    const Case cases[] = {
        {"Blue Side",
         "Red Side",
         {"Custom User Battle Setup / Blue Side Setup", "Red Side Setup", "Blue Side Teams",
          "Red Side Teams", "0 - Blue Side initial setup", "1 - Red Side initial setup"}},
        {"Allies",
         "Axis",
         {"Custom User Battle Setup / Allies Setup", "Axis Setup", "Allies Teams", "Axis Teams",
          "0 - Allies initial setup", "1 - Axis initial setup"}},
        {"A&&B",
         "Fish & Chips",
         {"Custom User Battle Setup / A&&B Setup", "Fish & Chips Setup", "A&&B Teams",
          "Fish & Chips Teams", "0 - A&&B initial setup", "1 - Fish & Chips initial setup"}},
        {"",
         "",
         {"Custom User Battle Setup /  Setup", " Setup", " Teams", " Teams", "0 -  initial setup",
          "1 -  initial setup"}},
    };
    for (const Case& c : cases) {
        // Nation 0 names the Blue side and nation 3 names the Red side.
        nation(0).LongName = c.blue;
        nation(3).LongName = c.red;
        WindowRozuruRidiv& w = window();
        w.InitNationButtonsAndTexts();
        EXPECT_EQ(sideTexts(w), c.expected) << c.blue;
        EXPECT_EQ(w.PopupMenuInitialsetup.rowCount(), 2);
    }
}

TEST_F(SideNamesTest, FirstHeadingsComeFromTheInterfaceTexts) {
    WindowRozuruRidiv& w = window();
    for (size_t side = 0; side < MaxSides; ++side) {
        EXPECT_EQ(w.ListBoxInfTeams[side].heading(0), "Infantry");
        EXPECT_EQ(w.ListBoxSupTeams[side].heading(0), "Support");
    }
    // Only heading 0 of each list follows the interface strings; the support list's heading 1
    // keeps Skill.
    app().gUIstrings[UIstringInfantry] = "Foot";
    app().gUIstrings[UIstringSupport] = "Guns";
    w.InitNationButtonsAndTexts();
    for (size_t side = 0; side < MaxSides; ++side) {
        EXPECT_EQ(w.ListBoxInfTeams[side].heading(0), "Foot");
        EXPECT_EQ(w.ListBoxSupTeams[side].heading(0), "Guns");
        EXPECT_EQ(w.ListBoxSupTeams[side].heading(1), "Skill");
    }
}

TEST_F(SideNamesTest, MissingNationEntryLeavesItsSideAlone) {
    WindowRozuruRidiv& w = window();
    // With the Red entry gone, the Red label and tab keep their earlier texts and the popup keeps
    // only the Blue row.
    app().gMainFourNations[3] = nullptr;
    nation(0).LongName = "Allies";
    w.InitNationButtonsAndTexts();
    EXPECT_EQ(w.StaticTextAlliedTeams.text(), "Allies Teams");
    EXPECT_EQ(w.StaticTextAxisTeams.text(), "Red Side Teams");
    EXPECT_EQ(w.TabPanelOVM.caption(1), "Red Side Setup");
    EXPECT_EQ(w.PopupMenuInitialsetup.rowCount(), 1);
}

// Each pixel tells its own column and row.
PicturePtr sideButton(int32_t width, int32_t height) {
    auto p = std::make_shared<Picture>(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            p->setPixel(x, y, rgb(x, y, 0x80));
    return p;
}

TEST_F(SideNamesTest, SideButtonIsCroppedAndDrawnOpaque) {
    WindowRozuruRidiv& w = window();
    PicturePtr formBlue = w.CanvasNationButton[0].backdrop();
    ASSERT_TRUE(formBlue);
    // Only the Red button changes, and the Blue canvas must keep the very same picture object.
    nation(3).NationButton = sideButton(100, 26);
    w.InitNationButtonsAndTexts();
    EXPECT_EQ(w.CanvasNationButton[0].backdrop(), formBlue);
    const PicturePtr& red = w.CanvasNationButton[1].backdrop();
    ASSERT_TRUE(red);
    // A 100x26 source becomes 97x25, 16-bit, with transparent 0. Pixel (0,0) holding source (1,1)
    // shows that column 0 and row 0 are dropped, and (96,24) holding (97,25) shows that the last
    // two columns go while the bottom row stays.
    EXPECT_EQ(red->width(), 97);
    EXPECT_EQ(red->height(), 25);
    EXPECT_EQ(red->depth(), 16);
    EXPECT_EQ(red->transparent(), 0);
    EXPECT_EQ(red->pixel(0, 0) & 0xFFFFFF, rgb(1, 1, 0x80));
    EXPECT_EQ(red->pixel(96, 24) & 0xFFFFFF, rgb(97, 25, 0x80));
}

TEST_F(SideNamesTest, ButtonTooSmallToCropKeepsTheBackdrop) {
    WindowRozuruRidiv& w = window();
    nation(0).NationButton = sideButton(40, 20);
    w.InitNationButtonsAndTexts();
    PicturePtr earlier = w.CanvasNationButton[0].backdrop();
    // 40x20 crops to 37 wide, three columns fewer, just as 100 becomes 97.
    ASSERT_EQ(earlier->width(), 37);
    // Sources too small to crop, 3x26, 100x1 and an empty 0x0 picture, each leave the earlier
    // backdrop object in place.
    for (auto [width, height] : {std::pair{3, 26}, {100, 1}, {0, 0}}) {
        nation(0).NationButton = sideButton(width, height);
        w.InitNationButtonsAndTexts();
        EXPECT_EQ(w.CanvasNationButton[0].backdrop(), earlier) << width << "x" << height;
    }
}

TEST_F(SideNamesTest, RebuildChoosesTheBattlesInitialSideAgainAndWritesNothing) {
    // Sides 0 and 1 select their own row; side 2 has no row, so the popup shows no selection, -1.
    // In every case the battle keeps its value.
    for (int32_t side : {0, 1, 2}) {
        WindowRozuruRidiv& w = window();
        BattleClass& b = holdNewBattle();
        b.SideToUseForInitialSetup = side;
        w.InitMapNumberEditField();
        // Set again after InitMapNumberEditField, so the rebuild is checked against exactly this
        // value.
        b.SideToUseForInitialSetup = side;
        w.InitNationButtonsAndTexts();
        EXPECT_EQ(b.SideToUseForInitialSetup, side);
        EXPECT_EQ(w.PopupMenuInitialsetup.listIndex(), side < 2 ? side : -1) << side;
    }
    BattleClass& b = *window().myBattle;
    // A side that no row stands for, while the popup still shows a row.
    b.SideToUseForInitialSetup = 0;
    // Filling the form with side 0 leaves row 0 selected before the side changes to 5.
    window().InitMapNumberEditField();
    b.SideToUseForInitialSetup = 5;
    window().InitNationButtonsAndTexts();
    EXPECT_EQ(b.SideToUseForInitialSetup, 5);
    // The old row 0 selection is cleared rather than kept.
    EXPECT_EQ(window().PopupMenuInitialsetup.listIndex(), -1);

    b.SideToUseForInitialSetup = 1;
    window().InitMapNumberEditField();
    window().InitNationButtonsAndTexts();
    // PrepareForSaving after the rebuild still leaves side 1 in the battle.
    window().PrepareForSaving();
    EXPECT_EQ(b.SideToUseForInitialSetup, 1);
}

} // namespace
