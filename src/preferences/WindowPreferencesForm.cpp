/*
 * Builds the Preferences window. The constructor sets the size and help menu bar, places every
 * control at fixed pixel positions, and wires each control's Action and the window's Open and
 * Zevor handlers to the event methods. label and checkBox bundle placement, caption and action so
 * that each control takes one call.
 */
#include "core/MenuBarHelp.h"
#include "preferences/WindowPreferences.h"

namespace {

constexpr int32_t TextSize = 12;
constexpr int32_t SmallTextSize = 10;

// Places a label and sets its text; the text size defaults to 12, and wrapping stays off unless
// asked for.
void label(Label& l, int32_t left, int32_t top, int32_t width, int32_t height,
           const std::string& text, int32_t textSize = TextSize, bool multiline = false) {
    place(l, left, top, width, height, textSize);
    l.setMultiline(multiline);
    l.setText(text);
}

// Check boxes are always 20 pixels high; the caller gives only left, top and width.
void checkBox(CheckBox& box, int32_t left, int32_t top, int32_t width, const std::string& caption,
              std::function<void()> action) {
    place(box, left, top, width, 20);
    box.setCaption(caption);
    box.Action = std::move(action);
}

} // namespace

WindowPreferences::WindowPreferences() {
    Layout();
    CreateControls();
    AddMenuHandlers();
    // Open and Zevor are attached after the controls exist, because Event_Open fills those
    // controls.
    Open = [this] { Event_Open(); };
    Zevor = [this] { Event_Zevor(); };
}

void WindowPreferences::Layout() {
    setMenuBar(MenuBarHelp::instance());
    WindowLayout l;
    l.title = "Preferences";
    l.width = 437;
    l.height = 430;
    applyLayout(l);
}

void WindowPreferences::CreateControls() {
    _CreateControls0();
}

void WindowPreferences::_CreateControls0() {
    // Calls follow the member order of the header, not the order on screen: CheckBoxAskFolders at
    // y 82 comes after the Mac-only rows at y 251 and below.
    checkBox(CheckBoxEnableScenarioEditing, 20, 8, 397,
             "Enable 'Scenario'/'AlOOB'/'AxOOB' file editing on startup",
             [this] { CheckBoxEnableScenarioEditing_Action(); });
    checkBox(CheckBoxSaveWithComments, 20, 38, 397,
             "Save 'AlOOB'/'AxOOB' team entries with comments",
             [this] { CheckBoxSaveWithComments_Action(); });
    label(StaticTextCommentAddOn, 40, 55, 382, 16, "(but don't overwrite existing comments)",
          SmallTextSize);
    // The separator at y 240 divides the general settings above it from the Mac-only block, which
    // starts at 251.
    place(Separator1, 20, 240, 397, 4);
    label(StaticTextForMacOSOnly, 20, 251, 254, 20, "For Mac-version only:");
    StaticTextForMacOSOnly.setBold(true);
    checkBox(CheckBoxDeleteSpecialFiles, 20, 302, 237,
             "Delete automatically files named:", [this] { CheckBoxDeleteSpecialFiles_Action(); });
    place(EditFieldDeleteSpecialFile, 267, 302, 150, 21);
    label(StaticTextspecialFileDeleteAddOn, 40, 329, 377, 40,
          "inside the folders 'Games:Battles', 'Data:Battles:1###' and 'Data:Battles:###' after "
          "saving battle files to these folders.",
          TextSize, true);
    label(StaticTextPrefsFile, 20, 200, 91, 28, "Preferences file is stored at:", SmallTextSize,
          true);
    // Empty here; Event_Open fills it with the preferences file's path.
    label(StaticTextPrefsLocation, 117, 207, 301, 33, "", SmallTextSize, true);
    label(StaticTextCDname, 20, 377, 237, 20, "Volume name to search for CC2 files:");
    place(EditFieldCDname, 267, 376, 150, 21);
    checkBox(CheckBoxAskFolders, 20, 82, 397, "Always ask for folders on program startup",
             [this] { CheckBoxAskFolders_Action(); });
    // Each side-name field sits one pixel above its label's top (111 against 112, and 136 against
    // 137) and is 22 pixels high.
    label(StaticTextUIside[0], 20, 112, 195, 20, "UI text for Blue Side (Allies):");
    place(EditFieldUIside[0], 221, 111, 196, 22);
    label(StaticTextUIside[1], 20, 137, 195, 20, "UI text for Red Side (Axis):");
    place(EditFieldUIside[1], 221, 136, 196, 22);
    checkBox(CheckBoxDeleteInvisibleFiles, 20, 275, 390,
             "Delete automatically all hidden files (not recommended)",
             [this] { CheckBoxDeleteInvisibleFiles_Action(); });
    checkBox(CheckBoxEliminateEmptyColumns, 21, 170, 377,
             "Eliminate empty input columns when reading any input-file",
             [this] { CheckBoxEliminateEmptyColumns_Action(); });
    // The "?" button sits to the right of the check box it explains, which ends at x 398 (21 +
    // 377).
    place(PushButtonHelpEliminateColumns, 406, 170, 26, 18);
    PushButtonHelpEliminateColumns.setCaption("?");
    PushButtonHelpEliminateColumns.setBold(true);
    PushButtonHelpEliminateColumns.Action = [this] { PushButtonHelpEliminateColumns_Action(); };
}
