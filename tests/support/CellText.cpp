/*
 * Finds which start of a text, with or without an ellipsis, a cell's picture shows. It redraws
 * each start over the background and compares whole images. drawnInside checks for spill on a
 * canvas wider than the cell.
 */
#include "support/CellText.h"
#include "platform/PictureImpl.h"

namespace Gui {

bool drawnInside(QSize cell, const QString& text, const CellDrawing& draw) {
    // The canvas is twice the cell's width plus 100 so that text running past the cell still lands
    // on it; e.g. a 40-wide cell gives 180.
    QImage wide(cell.width() * 2 + 100, cell.height(), QImage::Format_ARGB32);
    wide.fill(Qt::transparent);
    {
        QPainter p(&wide);
        draw(p, text);
    }
    for (int y = 0; y < wide.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(wide.constScanLine(y));
        // Columns from the cell's width on lie right of the cell, so any pixel with alpha there
        // means the text spilled.
        for (int x = cell.width(); x < wide.width(); ++x)
            if (qAlpha(line[x]) != 0)
                return false;
    }
    return true;
}

CellText cellText(const Picture& cell, const Picture& background, const std::string& text,
                  const CellDrawing& draw) {
    const QImage& shown = cell.impl().image;
    const QString letters = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    const QString ellipsis(u'\u2026');
    // Starts are tried longest first, so the first match is the longest that fits; an empty text
    // tries nothing and gives a default CellText with found false.
    for (qsizetype n = letters.size(); n > 0; --n) {
        for (const QString& end : {QString(), ellipsis}) {
            const QString start = letters.left(n) + end;
            QImage drawn = background.impl().image.copy();
            {
                QPainter p(&drawn);
                draw(p, start);
            }
            if (drawn != shown)
                continue;
            // Holds when the whole text matched, or when one letter more with an ellipsis would
            // already spill out of the cell.
            const bool longest = n == letters.size() ||
                                 !drawnInside(shown.size(), letters.left(n + 1) + ellipsis, draw);
            return {true, start.toStdString(), drawnInside(shown.size(), start, draw), longest};
        }
    }
    return {};
}

} // namespace Gui
