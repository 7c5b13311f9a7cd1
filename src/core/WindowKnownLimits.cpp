/*
 * Builds the known-limits window with two tabs. The first holds the array limits and the needed
 * files, and the second holds the damaged-file problem with a clickable picture. On open, the real
 * limit values are appended to their labels, and on resize the panel and labels are stretched to
 * the window's width.
 */
#include "core/WindowKnownLimits.h"
#include "basedata/PictureResources.h"
#include "core/Constants.h"
#include "core/MenuBarHelp.h"
#include "preferences/WindowPreferences.h"
#include <string>

namespace {

enum class Style { OneLine, Several, BoldSeveral };

// Every label sits at x 22 and is 430 wide on the given tab page. The style only picks bold and
// multiline: BoldSeveral for headings, Several for paragraphs and OneLine for single facts.
void limitLabel(Label& label, TabPanel& panel, int32_t page, int32_t top, int32_t height,
                Style style, const std::string& text) {
    label.setParent(panel, page);
    label.setBounds(22, top, 430, height);
    label.setTextSize(12);
    label.setBold(style == Style::BoldSeveral);
    label.setMultiline(style != Style::OneLine);
    label.setText(text);
}

void appendNumber(Label& label, int32_t number) {
    // Adds a space and the number to the label's current text, so a caption ending "=" followed by
    // 4 becomes "= 4".
    label.setText(label.text() + " " + std::to_string(number));
}

} // namespace

WindowKnownLimits::WindowKnownLimits() {
    Layout();
    CreateControls();
    AddMenuHandlers();
    Open = [this] { Event_Open(); };
    Resized = [this] { Event_Resized(); };
}

void WindowKnownLimits::Layout() {
    setMenuBar(MenuBarHelp::instance());
    WindowLayout l;
    l.title = "Known limits and problems of Vorthane";
    l.width = 471;
    l.height = 403;
    // The window may grow up to 800 by 800, and Event_Resized then widens the panel and labels to
    // match.
    l.maxWidth = 800;
    l.maxHeight = 800;
    l.visible = false;
    applyLayout(l);
}

void WindowKnownLimits::CreateControls() {
    TabPanel1.setBounds(8, 7, 455, 386);
    TabPanel1.setTextSize(12);
    TabPanel1.setCaptions({"Limits", "Problems"});

    // The rows on tab 0 step down by about 20 pixels, from 43 to 182, leaving a gap before the
    // second heading at 246.
    limitLabel(StaticTextHeading, TabPanel1, 0, 43, 20, Style::BoldSeveral,
               "Internal array limits of this program:");
    limitLabel(StaticTextSides, TabPanel1, 0, 62, 20, Style::OneLine,
               "Max. number of sides in gameplay =");
    limitLabel(StaticTextCC2TeamNumber, TabPanel1, 0, 82, 20, Style::OneLine,
               "CC2 number of teams = 133 (can be extended up to 149)");
    limitLabel(StaticTextMaxTeams, TabPanel1, 0, 102, 20, Style::OneLine,
               "Max. number of teams this program will read from file 'Teams' =");
    limitLabel(StaticTextMaxSoldiers, TabPanel1, 0, 122, 20, Style::OneLine,
               "Max. number of soldiers per team =");
    limitLabel(StaticTextMaxVL, TabPanel1, 0, 142, 20, Style::OneLine,
               "Max. number of victory locations =");
    limitLabel(StaticTextMainNations, TabPanel1, 0, 162, 20, Style::OneLine,
               "CC2 number of nationality IDs = 4  (US, BR, PO, GE)");
    limitLabel(StaticTextMaxNations, TabPanel1, 0, 182, 20, Style::OneLine,
               "Max. number of nationality IDs this program can handle = ");
    limitLabel(StaticTextHead2, TabPanel1, 0, 246, 20, Style::BoldSeveral, "Needed files:");
    limitLabel(StaticTextNeededFiles, TabPanel1, 0, 265, 124, Style::Several,
               "On startup the program will ask for the location of the actual CC2-ABTF "
               "installation. On Mac "
               "the program will look automatically for a volume (CD, CD-image, ...) named 'Zevor "
               "Combat' to "
               "get the following files: 'Batnames', 'Teams', 'TeamDesc' and 'Gadget0'. On PC the "
               "program will "
               "look for these files inside the CC2-ABTF installation on HD.");

    limitLabel(StaticTextProblemsHeading, TabPanel1, 1, 43, 20, Style::BoldSeveral,
               "Problems when reading original CC2 files:");
    limitLabel(
        StaticTextProblemsText, TabPanel1, 1, 64, 133, Style::Several,
        "Some original text-based CC2-files (AlOOB, AxOOB, Scenario) may contain randomly "
        "additional "
        "TAB-chars (Chr(9)) indicating empty columns where there should be no empty column. The "
        "original game engine can compensate this. To make Vorthane compensate this as well, such "
        "a "
        "functionality was added in v1.02 and can be turned off in the Preferences window. Saving "
        "of "
        "files will be done by Vorthane always without additional empty columns.");

    // The canvas goes on the second tab, just below the problems text, which ends at 64 + 133 =
    // 197.
    Canvas1.setParent(TabPanel1, 1);
    Canvas1.setBounds(78, 199, 289, 125);
    Canvas1.setBackdrop(helpScreen6());
    Canvas1.MouseDown = [this](int32_t x, int32_t y) { return Canvas1_MouseDown(x, y); };
}

// The picture shows the option that deals with the damaged files: a click leads to it.
bool WindowKnownLimits::Canvas1_MouseDown(int32_t, int32_t) {
    WindowPreferences::instance().show();
    return false;
}

void WindowKnownLimits::Event_Open() {
    // The values are appended here rather than in CreateControls, so each label shows its caption
    // followed by the value once the window opens.
    appendNumber(StaticTextMaxSoldiers, MaxSoldiersPerTeam);
    appendNumber(StaticTextMaxTeams, MaxTeams);
    appendNumber(StaticTextSides, MaxSides);
    appendNumber(StaticTextMaxVL, MaxVictoryLocations);
    appendNumber(StaticTextMaxNations, MaxNationalityIDs);
}

void WindowKnownLimits::Event_Resized() {
    // The panel keeps its left margin on both sides, and its bottom margin equals its left one. At
    // 471 by 403 with left 8 and top 7, it becomes 455 wide and 403 - 8 - 7 = 388 high.
    TabPanel1.setWidth(width() - 2 * TabPanel1.left());
    TabPanel1.setHeight(height() - TabPanel1.left() - TabPanel1.top());
    StaticTextHeading.setWidth(width() - 2 * StaticTextHeading.left());
    // The heading's width is the window width minus twice the heading's left, 471 - 44 = 427 at
    // the starting size, and every other label takes that same width.
    int32_t w = StaticTextHeading.width();
    for (Label* l :
         {&StaticTextHead2, &StaticTextSides, &StaticTextCC2TeamNumber, &StaticTextMaxTeams,
          &StaticTextMaxSoldiers, &StaticTextMaxVL, &StaticTextMainNations, &StaticTextMaxNations,
          &StaticTextNeededFiles, &StaticTextProblemsHeading, &StaticTextProblemsText})
        l->setWidth(w);
}
