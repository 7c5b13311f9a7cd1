#pragma once
// What a list's cell-text handler shows of a text that it draws into a cell's picture.
#include "platform/Picture.h"
#include <QPainter>
#include <QString>
#include <functional>
#include <string>

namespace Gui {

struct CellText {
    bool found = false; // some start of the text, with or without "…", is what the cell shows
    std::string shown;  // that start, in UTF-8
    bool whole = false; // every pixel of its letters lies inside the cell
};

// Compares the cell with its background over which `draw` puts each start of the text, with and
// without "…", from the longest on; `draw` draws a text as the handler draws one, with Qt's own
// text drawing. A start found whole is what the handler shows and no letter of it is cut.
CellText cellText(const Picture& cell, const Picture& background, const std::string& text,
                  const std::function<void(QPainter&, const QString&)>& draw);

} // namespace Gui
