#pragma once
// Platform-internal: the press a control holds from its mouse-down until the button goes up.

class Control;

namespace PressCapture {
// The button went down on c; c holds the press until end(). A modal window opening meanwhile
// ends the press: the release then goes to that window and never reaches c.
void begin(Control& c);
// The press of c is over: released, lost, or c goes away.
void end(Control& c);
// Whatever press is held is over: a modal box took its release.
void endHeld();
} // namespace PressCapture
