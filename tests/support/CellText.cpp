#include "support/CellText.h"
#include "platform/PictureImpl.h"

namespace {

// Whether the drawing leaves no pixel right of the cell, drawn where nothing stops it.
bool inside(const QImage& cell, const QString& text,
            const std::function<void(QPainter&, const QString&)>& draw) {
    QImage wide(cell.width() * 2 + 100, cell.height(), QImage::Format_ARGB32);
    wide.fill(Qt::transparent);
    {
        QPainter p(&wide);
        draw(p, text);
    }
    for (int y = 0; y < wide.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(wide.constScanLine(y));
        for (int x = cell.width(); x < wide.width(); ++x)
            if (qAlpha(line[x]) != 0)
                return false;
    }
    return true;
}

} // namespace

namespace Gui {

CellText cellText(const Picture& cell, const Picture& background, const std::string& text,
                  const std::function<void(QPainter&, const QString&)>& draw) {
    const QImage& shown = cell.impl().image;
    const QString letters = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    for (qsizetype n = letters.size(); n > 0; --n) {
        for (const QString& end : {QString(), QString(u'\u2026')}) {
            const QString start = letters.left(n) + end;
            QImage drawn = background.impl().image.copy();
            {
                QPainter p(&drawn);
                draw(p, start);
            }
            if (drawn == shown)
                return {true, start.toStdString(), inside(shown, start, draw)};
        }
    }
    return {};
}

} // namespace Gui
