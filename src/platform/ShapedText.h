#pragma once
// Platform-internal: the fonts of drawing contexts, and texts laid out once for them.
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

// The font of a drawing context: a family ("" for the system's), a size in pixels (0 for the
// system's), plain or bold.
QFont contextFont(const std::string& family, int32_t size, bool bold);

// A text as a painter's drawText would place its glyphs for a baseline at y = 0.
struct ShapedText {
    QList<QGlyphRun> runs;
    qreal ascent = 0; // from the top of the laid-out line down to its baseline
    qreal advance = 0;
    std::optional<int> inkEnd; // of inkEnd(): measured once, when first asked for
};

// The text laid out in the context font, from what was laid out before when the same text was
// drawn in the same font: lists and canvases draw the same few texts again on every update.
ShapedText& shapedText(const std::string& family, int32_t size, bool bold, const QString& text);

// The first column right of every pixel of the letters drawn from x = 0: where their ink ends,
// which may be short of their advance or past it.
int inkEnd(ShapedText& shaped);
