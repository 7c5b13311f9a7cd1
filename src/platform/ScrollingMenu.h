#pragma once
// Platform-internal: menus taller than the screen scroll instead of spreading into columns.
// With a few hundred items the columns run past the screen's right edge, where no pointer can
// reach them; a scrolling menu keeps every item in reach of the mouse (its scroll arrows and
// wheel) and of the keyboard (arrows, Home, End, Page Up, Page Down). Each time a menu opens it
// shows its first items, however far it was scrolled when it last closed.

class QMenu;

void letMenuScroll(QMenu* menu);
