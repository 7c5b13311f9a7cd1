/*
 * Holds the texts of the editor's help screens as string literals. all() builds a new vector of
 * seven screens on each call, named helpScreen0 to helpScreen6. The first six are 400 x 300 and
 * each explains one area of the editor: teams, victory locations, edit modes, battle fields,
 * scenario fields and team deployment. The last is a small 289 x 125 note about extra TAB
 * characters.
 */
#pragma once
#include <vector>

// The texts of the help screens; each paragraph is wrapped to the screen's width.
namespace HelpTexts {

// All text fields point at string literals, so the texts live for the whole program and a Screen
// can be copied without owning any memory.
struct Screen {
    // The key of the screen: "helpScreen" followed by its index in all().
    const char* name;
    // The screen size in pixels; it is the width that the paragraphs are wrapped to.
    int width;
    int height;
    const char* title;
    // The paragraphs are shown in order and none holds a line break of its own, since all wrapping
    // is left to the screen.
    std::vector<const char*> paragraphs;
};

// The list order follows the digit in the names, so a screen's index and its name agree. The
// limits and values quoted in the texts, such as at most 10 victory locations, the values 10, 20
// and 40, or up to 9 infantry and 6 support teams, are plain text. Nothing here checks them
// against the editor's own limits, so they must be changed together with the editor.
inline std::vector<Screen> all() {
    // The last screen's first paragraph holds byte escapes between its words. It is written
    // exactly as listed, with three spaces on either side of "reads as".
    return {
        {"helpScreen0",
         400,
         300,
         "Edit teams",
         {"Each side has two team lists on its coloured panel: infantry teams on the left, "
          "support teams on the right. A row shows the team type, its skill, a fixed position "
          "(Mega-X, Mega-Y, Dir, Map; -1 when not fixed), its slot \"#\" and a comment.",
          "Skill and comment can be typed into the list; they reach the battle when it is saved.",
          "Click a side's nation button or team label to open the forces requisition window on "
          "that side: pick up to 9 infantry and 6 support teams from the pool of the game's team "
          "types and set the requisition points. Accept writes the teams into the battle.",
          "Double-click a team to fix its starting position.",
          "A right click on a label or nation button shows this help."}},
        {"helpScreen1",
         400,
         300,
         "VL Edit",
         {"The list holds the battle's victory locations, at most 10: name, value, Mega-X and "
          "Mega-Y. Values are 10 (tertiary), 20 (secondary) and 40 (primary target).",
          "In the mode \"Victory Locations\" a click on a map cell opens the dialog for the "
          "location on that cell, or places the first free one there. In the dialog give the "
          "name and the value, then Set; Delete frees the location; Cancel leaves it as it was.",
          "Only the first location of the list can be the blowable bridge; its blow time is set "
          "in the scenario fields. Drag rows or press a heading to reorder the list; names and "
          "numbers can be edited in place. Edit > Clear removes the selected location."}},
        {"helpScreen2",
         400,
         300,
         "Modes",
         {"The group \"Deployment Edit Mode\" decides what a click on a side's map does:",
          "Victory Locations: opens the dialog of the victory location on the clicked cell, or "
          "places a free one there.",
          "Deployment Zones: paints the clicked cell of this side's setup with the value chosen "
          "below: Neutral (0), Allied Deployment (1), Axis Deployment (2) or Both (3). Drag to "
          "paint several cells.",
          "Team Deployment: proposes the clicked cell as the fixed position of the team last "
          "selected in a team list.",
          "The Map menu exchanges the two setups or copies one onto the other."}},
        {"helpScreen3",
         400,
         300,
         "Battle Edit",
         {"Map: the three-digit number of the map file \"Map###\". Its first digit is the "
          "sector, the first two the operation, the last the battle within the operation. The "
          "map menu picks the map from a \"Map###\" or a \"Scenario\" file, which also sets the "
          "grid size.",
          "Name: the battle's name; a custom user battle takes the name of its file when saved.",
          "Description: a short text that is saved with the battle.",
          "Battles of the game's own list are opened from the File menu: as a new user battle, "
          "as a single battle or as an operation battle."}},
        {"helpScreen4",
         400,
         300,
         "Scenario Edit",
         {"These fields go into the game's \"Scenario\", \"AlOOB\" and \"AxOOB\" files; the Edit "
          "menu switches their editing on and off.",
          "Bridge blow time: when the bridge of the first victory location is blown; 0 for "
          "none.",
          "Initial setup: which side's deployment the game uses for the initial setup.",
          "Reinforcements: year, month, day and hour of each side's reinforcement date.",
          "Requisition points: the points each side may spend on its forces.",
          "Save into a battle folder, or as single \"Scenario\", \"AlOOB\" or \"AxOOB\" files."}},
        {"helpScreen5",
         400,
         300,
         "Deploy teams",
         {"The dialog \"Deploying a team to a fixed position\" sets where one team starts: the "
          "mega-tile (X and Y) and its place inside the tile, one of eight directions clockwise "
          "from the top, or \"not fixed\".",
          "Tick the map box to tie the position to this battle's map, so that the team stays "
          "there when the operation moves on to other maps.",
          "Set stores the position, Remove Position-Fixing clears it, Cancel changes nothing.",
          "Fixed positions are kept only in the \"AlOOB\" and \"AxOOB\" files."}},
        {"helpScreen6",
         289,
         125,
         "Extra TAB characters",
         {"Name \xbb \xbb 12   reads as   Name \xbb 12",
          "Empty columns between two TABs are dropped while the preference is on. Click here "
          "to open the Preferences."}},
    };
}

} // namespace HelpTexts
