#pragma once
// What a list's cell-text handler shows of a text that it draws into a cell's picture.
#include "platform/Picture.h"
#include <QPainter>
#include <QSize>
#include <QString>
#include <functional>
#include <string>

namespace Gui {

using CellDrawing = std::function<void(QPainter&, const QString&)>;

struct CellText {
    bool found = false; // some start of the text, with or without "…", is what the cell shows
    std::string shown;  // that start, in UTF-8
    bool whole = false; // every pixel of its letters lies inside the cell
    // No start a letter longer, with "…", would lie inside the cell: the text was not shortened
    // more than it had to be.
    bool longest = false;
};

// Compares the cell with its background over which `draw` puts each start of the text, with and
// without "…", from the longest on; `draw` draws a text as the handler draws one, with Qt's own
// text drawing. A start found whole is what the handler shows and no letter of it is cut.
CellText cellText(const Picture& cell, const Picture& background, const std::string& text,
                  const CellDrawing& draw);

// Whether `draw` leaves no pixel of the text right of a cell of that size, drawn where nothing
// stops it.
bool drawnInside(QSize cell, const QString& text, const CellDrawing& draw);

} // namespace Gui
