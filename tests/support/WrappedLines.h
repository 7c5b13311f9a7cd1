#pragma once
// What Qt's wrapping text layout makes of a text, for tests of labels that wrap.
#include "support/GuiDriver.h"
#include <QFont>
#include <QString>
#include <vector>

namespace Gui {

// A text of that many lines of one short word each: Qt's layout places the lines of one font
// alike, whatever they say.
QString shortLines(int lines);
// The height that Qt's layout needs for that many lines of the font.
int heightOfLines(const QFont& font, int lines);
// How many lines of the font lie whole in that height, as Qt's layout places them.
int linesInHeight(const QFont& font, int height);
// A text of that many lines as Qt lays it out at that width: with spaces, as Qt's word wrap
// breaks it; without, as Qt::TextWrapAnywhere breaks it (a path).
QString textOfLines(const QFont& font, int width, int lines, bool spaces);
// The lines a control drew, from the top down: the texts drawn on one baseline make a line.
std::vector<PaintedText> paintedLines(const std::vector<PaintedText>& texts);

} // namespace Gui
