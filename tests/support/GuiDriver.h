#pragma once
#include "platform/Canvas.h"
#include "platform/ListBox.h"
#include "platform/MenuItem.h"
#include "platform/Window.h"
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

// Acts as the user on real widgets: mouse events, clicks on headings and disclosure arrows,
// menu choices through a window's own menu bar, the close box, screenshots.
namespace Gui {

enum class Button { Left, Right };
void mouseDown(Control& c, int x, int y, Button b = Button::Left, bool ctrl = false);
void mouseMove(Control& c, int x, int y, bool pressed);
void mouseUp(Control& c, int x, int y);
void click(Control& c, int x, int y, Button b = Button::Left, bool ctrl = false);
// How long a test waits for what it awaits before it fails: long enough for a machine that is
// busy with much else besides.
constexpr int WaitLimitMs = 20000;
// Handles events until done() is true; false once the limit has passed without it.
bool waitFor(const std::function<bool()>& done, int limitMs = WaitLimitMs);
// Handles the events that are pending and those that handling them brings about in turn, without
// waiting for time to pass: what the steps so far set going has happened when it returns.
void handlePending();
// Runs the event loop until a timer of ms, started now, has fired, then handles what is pending.
// Timers run out in the order of their ends, so every timer started before with no later end has
// fired and done its work by then, however busy the machine is.
void waitPast(int ms);
// The pointer leaves the control.
void mouseLeave(Control& c);
// Runs steps inside the event loop of the next modal window (a message box that a handler
// opens) once it is shown, then closes that window.
void whileModal(std::function<void()> steps);
// A release of the left button on the modal window that is open.
void mouseUpOnModal();
// Two quick clicks: the second press reaches the widget as a double click.
void doubleClick(Control& c, int x, int y);
// Moves the pointer over the shown window to x, y of its content area, through the window
// system's path: the controls it leaves and enters get their leave and enter events.
void movePointer(Window& w, int x, int y);
// Whether a click at the control's centre reaches it rather than a control stacked over it.
bool isOnTop(Control& c);
// Whether Tab moves the keyboard focus from one control straight to the other.
bool tabMovesFocus(Control& from, Control& to);

// Clicks inside a cell of a list, at x, y inside the cell.
void clickCell(ListBox& list, int32_t row, int32_t column, int x = 5, int y = 5,
               Button b = Button::Left, bool ctrl = false);
// A cell's whole area in the coordinates of the list's snapshot.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};
Box cellBox(ListBox& list, int32_t row, int32_t column);
// Opens the in-place editor of a cell and types the text, leaving the editor open.
void startCellEdit(ListBox& list, int32_t row, int32_t column, const std::string& text);
// The cell whose in-place editor is open, {-1, -1} when none is.
std::pair<int32_t, int32_t> editedCell(ListBox& list);
// Tab (or Shift+Tab) typed into the open cell editor.
void tabInCellEditor(ListBox& list, bool backwards = false);
// Moves the list's horizontal scroll bar by that many pixels, as a drag of its knob does.
void scrollSideways(ListBox& list, int pixels);
// The Right arrow key typed into the list.
void pressRightArrow(ListBox& list);
// Whether the cell lies whole inside the list's visible area.
bool cellInView(ListBox& list, int32_t row, int32_t column);
// Lets the time for a double click pass with the event loop running: the next press is no double
// click, and what a click started for the end of that time (a cell's delayed editing) is done.
void waitPastDoubleClick();
// Hovers the pointer over a cell and gives the list the keyboard focus.
void hoverAndFocus(ListBox& list, int32_t row, int32_t column);
void doubleClickCell(ListBox& list, int32_t row, int32_t column);
void dragRow(ListBox& list, int32_t from, int32_t to);
void pressHeader(ListBox& list, int32_t column);
void toggleDisclosure(ListBox& list, int32_t row);
// Whether the view shows the row (its folders are open).
bool rowShown(ListBox& list, int32_t row);
// The texts of a column in the rows that the view shows, from the top down.
std::vector<std::string> shownColumn(ListBox& list, int32_t column);
// Checks every change that the list announces to its view against what the list then tells
// the view, for as long as it lives; what did not agree is in complaints().
class ViewCheck {
  public:
    explicit ViewCheck(ListBox& list);
    ~ViewCheck();
    std::vector<std::string> complaints() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
// The pictures of a list's scroll bars and heading as the application's own style draws them
// and as the list draws them.
struct FramePictures {
    PicturePtr styleVertical, styleHorizontal, styleHeading;
    PicturePtr listVertical, listHorizontal, listHeading;
};
FramePictures framePictures(ListBox& list);
// Gives the application another colour for buttons, as a change of the desktop's colours would,
// or its own colours back.
void changeApplicationColours(bool on);
// The list's vertical scroll bar and its heading, in the coordinates of the list's snapshot.
Box verticalScrollBarBox(ListBox& list);
Box headingBox(ListBox& list);
// Moves the pointer over the list's vertical scroll bar, to y from its top, and presses or
// releases the left button there if asked to.
void pointAtVerticalScrollBar(ListBox& list, int y, std::optional<bool> press = std::nullopt);
// Scrolls the list to the row, or to the end of its vertical scroll bar for -1.
void scrollTo(ListBox& list, int32_t row);
void typeIntoCell(ListBox& list, int32_t row, int32_t column, const std::string& text);
// Opens the cell's editor, pastes the text from the clipboard into it and presses Return.
void pasteIntoCell(ListBox& list, int32_t row, int32_t column, const std::string& text);
// The text of the open cell editor, "" when none is open.
std::string cellEditorText(ListBox& list);
// Return typed into the open cell editor; the view commits the edit from the event loop.
void returnInCellEditor(ListBox& list);

// Characters of any script, given as UTF-8, entered at the cursor of a field or of the open cell
// editor of a list: typed one key each, or pasted from the clipboard.
enum class Entry { Typed, Pasted };
void enterCharacters(Control& editField, Entry how, const std::string& utf8);
void enterCharactersInCellEditor(ListBox& list, Entry how, const std::string& utf8);

// Types at the end of the field's text, as after a click right of its last character.
void typeText(Control& editField, const std::string& text);
// Pastes the text from the clipboard into the field, at its cursor.
void pasteText(Control& editField, const std::string& text);
// Puts the field's text cursor before the character at that index.
void placeCursor(Control& editField, int position);
// Gives the control the keyboard focus of its window.
void focus(Control& c);
// Selects the whole text of a field, as a drag over it does.
void selectAllText(Control& editField);
// The index of the first character that the field shows at its left edge.
int firstShownCharacter(Control& editField);
// The text as the control draws it for the user, in UTF-8: a label's or a field's text, the
// caption of a button, check box, radio button or group, page `item`'s tab caption of a tab
// panel, row `item` of a drop-down.
std::string shownText(Control& c, int32_t item = 0);
// A text that the control draws when it paints, in UTF-8, and whether every pixel of its letters
// lies inside the control and inside the painter's clip: a text whose letters the control's edge
// cuts is not whole; and where its baseline lies, in the control's pixels from its top.
struct PaintedText {
    std::string text;
    bool whole = false;
    double baseline = 0;
};
std::vector<PaintedText> paintedTexts(Control& c);
std::vector<PaintedText> paintedTexts(QWidget* widget);
// The texts of the rows that a drop-down's list draws, from the top down.
std::vector<PaintedText> paintedRows(Control& popupMenu);
void pickRow(Control& popupMenu, int32_t row);
void clickButton(Control& button);
void selectTab(Control& tabPanel, int32_t page);

// The window's own menu bar: the caption, shortcut and enabled state of the action that shows
// the item, and choosing it (the enabling pass runs first, as when its menu opens).
std::string actionText(Window& w, const MenuItem& item);
// The caption as the menu draws it: an access-key '&' gone, "&&" shown as one '&'.
std::string actionShownText(Window& w, const MenuItem& item);
std::string actionShortcut(Window& w, const MenuItem& item);
bool actionEnabled(Window& w, const MenuItem& item);
void choose(Window& w, const MenuItem& item);
// As the user: a press on the menu's title in the menu bar, then the item in the menu.
void chooseWithMouse(Window& w, const MenuItem& item);
// Ctrl+letter typed into the window where its keyboard focus is, through its shortcuts.
void typeShortcut(Window& w, char letter);
void openMenu(Window& w, const MenuItem& menu);
// The captions of the shown items of a menu (or of the bar) in the window's own menu bar, in
// their order; "-" for a separator.
std::vector<std::string> shownCaptions(Window& w, const MenuItem& menu);
// The Qt action that shows the item, as an opaque handle: it stays the same object for as
// long as the bar shows the item in place.
const void* actionHandle(Window& w, const MenuItem& item);
// The window's menu bar is shown, at the top, above the content area and not covered by it.
bool menuBarOnTop(Window& w);

// Where the window stands on the screen, its frame included.
Box frameOnScreen(Window& w);
// The title as the window shows it, in UTF-8.
std::string shownTitle(Window& w);
// The boxes in the window's title bar, and whether its size can be changed.
struct FrameBoxes {
    bool close = false, minimise = false, maximise = false, resizable = false;
};
FrameBoxes frameBoxes(Window& w);
// Whether the window system is asked to keep the window above that one.
bool keptAbove(Window& w, Window& below);
// Whether the window takes the user's input: no modal window but itself is open.
bool takesInput(Window& w);

void closeBox(Window& w);
// The shortcut check that precedes a key combination typed into the window (Ctrl+letter).
void shortcutCheck(Window& w, char letter);
// Return or Escape typed into the window.
void pressReturn(Window& w);
void pressEscape(Window& w);
// Runs the steps and gives the windows they made that still exist, in the order of their making.
std::vector<Window*> windowsMadeDuring(const std::function<void()>& steps);
// Writes the whole window as it is drawn into <build folder of the tests>/screenshots/<name>.png.
std::string screenshot(Window& w, const std::string& name);

} // namespace Gui
