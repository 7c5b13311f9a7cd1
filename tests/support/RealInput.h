#pragma once
#include "platform/Control.h"
#include "platform/MenuItem.h"
#include "platform/Window.h"
#include "support/GuiDriver.h"
#include <functional>
#include <string>
#include <vector>

// Real X input, for the few tests whose behaviour depends on modality, pointer grabs, focus or
// exposure; everything else is tested offscreen with GuiDriver.
//
// Such tests go into tests/realinput/. That program has its own main: it starts a private Xvfb
// (XvfbServer, display number chosen by the server) and runs Qt on it with the xcb platform.
// ctest runs each test in its own process, so each test gets a fresh display. There is no
// window manager: windows are placed where Qt puts them, and activate() gives the keyboard.
//
//   TEST_F(SomeAppTest, ...) {
//       MyWindow& w = MyWindow::instance();
//       RealInput::showExposed(w);               // mapped, exposed, active, at its place
//       RealInput::moveTo(w.Map, 10, 20);        // the pointer to a point of a control
//       RealInput::press();                      // left button; release(), click(), key("ctrl+s")
//       ASSERT_TRUE(RealInput::waitFor([&] { return downs == 1; }));
//   }
//
// Input goes through xdotool to the X server and reaches Qt as a user's does. The calls return
// once the server has it, before Qt has handled it: wait for what the input should cause with
// waitFor(), or handle all it brings about with settle() to check that something does not happen.
// Neither depends on how long anything takes: a busy machine only makes them wait longer. Two
// clicks that must not make a double click have Gui::waitPastDoubleClick() between them.
// A handler that opens a modal window (message box, dialog) runs its own event loop; steps to
// take while it is open (release the button, press Return) are given to whileModal() first.
namespace RealInput {

// Shows the window and waits until it is exposed and active.
void showExposed(Window& w);
// Moves the pointer to x, y of the control (its own coordinates).
void moveTo(Control& c, int x, int y);
// Moves the pointer to a point of the screen (for what is no control: menu titles, menus).
void moveToScreen(int x, int y);
void press(int button = 1);
void release(int button = 1);
void click(int button = 1);
// Two clicks in quick succession: a double click, however late the second comes on a busy
// machine.
void doubleClick(int button = 1);
// Turns the mouse wheel by that many notches: towards the user (scrolling down) for positive.
void wheel(int notches);
// Keys in xdotool's notation: "Return", "Escape", "ctrl+s".
void key(const std::string& keys);
void type(const std::string& text);
// Opens the menu that holds the item by a click on its title in the window's menu bar; true once
// a menu is open.
bool openMenuHolding(Window& w, const MenuItem& item);
// Clicks the item in the menu that is open.
void clickInOpenMenu(Window& w, const MenuItem& item);

// What the X server shows of the control or the window's content, read back from the screen.
PicturePtr onScreen(Control& c);
PicturePtr onScreen(Window& w);
// The share, 0 to 1, of the window's content area that the screen shows as the window draws
// it: 1 for a window in front of the others, little for one behind another window. Given other
// windows, only the points where each of them that lies there draws something else count: where
// two draw the same, the screen cannot tell which of them is in front.
double shownShare(Window& w, const std::vector<Window*>& others = {});

// The window's title as the X server holds it for the window manager, in UTF-8.
std::string windowName(Window& w);

// Handles events until done() is true; false once the limit has passed without it.
bool waitFor(const std::function<bool()>& done, int limitMs = Gui::WaitLimitMs);
// Handles every event that the X server sent for the input given so far, and what handling them
// brought about in turn: the server answers a request of the tests' own behind all of them.
void settle();
// Runs steps once, inside the event loop of the next modal window, as soon as it is exposed.
void whileModal(std::function<void()> steps);

} // namespace RealInput
