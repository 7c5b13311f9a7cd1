#pragma once
// Platform-internal: a label that never shows a letter cut by its edges.
#include <QLabel>

// Qt cuts a text that is too wide or too tall for its label wherever the edge falls, through a
// letter; this label shortens it to whole letters and ends it with "…", as desktop labels show
// it. A one-line text keeps its letters up to the right edge. A wrapping text shows only the
// lines that lie whole inside the label, each where Qt's wrapping label would place it; a word
// wider than the label (a long path has no spaces to break at) wraps anywhere, and the last line
// shown ends with "…" when more text follows. The label's text stays whole: only the drawing is
// cut. Texts that fit are drawn by Qt exactly as they are.
class CutLabel : public QLabel {
  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void drawOneLine(const QString& shown);
    void drawWrapped(const QRect& room);
};
