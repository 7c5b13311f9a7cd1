#pragma once
// Platform-internal: a one-line text as it fits the room that a control draws it in.
#include <QFont>
#include <QString>

class QImage;

// A text that Qt draws into a room too narrow for it is clipped at the room's edges, wherever
// they fall, often through a letter. This gives the text to draw there instead: the text itself
// where every pixel of its letters shows, placed as the alignment places it (a text whose
// advance is a little too wide but whose last letter ends inside the room is drawn whole, as Qt
// always drew it); otherwise as many of its first letters as fit whole with "…" after them.
// Measured in the font the text is drawn in; flags are Qt's text flags, Qt::TextShowMnemonic where
// "&" marks a mnemonic, Qt::TextDontClip where nothing clips the text at the room's edges.
QString fittedText(const QFont& font, const QString& text, int room,
                   Qt::Alignment alignment = Qt::AlignLeft, int flags = 0);

// The columns that hold a pixel of the image's drawing: from first up to, not including, end;
// both 0 where it holds none.
struct InkColumns {
    int first = 0;
    int end = 0;
};
InkColumns inkColumns(const QImage& image);
