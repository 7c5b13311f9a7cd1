#pragma once
// The one place that names the fonts tests measure texts in when they expect fixed counts of
// letters, lines or pixels, or a rule made for one font's shape. The program draws in the
// desktop's sans-serif font, whichever the machine prefers; such a test draws in one of these,
// which scripts/install-deps installs, for as long as it runs.
#include <QFont>
#include <QString>

namespace MeasuredFonts {
// The usual desktop font: no leading at the sizes of the forms, and tails within its descent.
inline const QString DejaVuSans = QStringLiteral("DejaVu Sans");
// Tails that reach below its declared descent, and a leading of about a pixel.
inline const QString FreeSans = QStringLiteral("FreeSans");
// Narrower digits than DejaVu Sans, and a leading of a third of a pixel.
inline const QString LiberationSans = QStringLiteral("Liberation Sans");
// Letters ("A", "t", "w", "z") that reach a pixel left of where they are placed.
inline const QString UrwGothic = QStringLiteral("URW Gothic");
} // namespace MeasuredFonts

class MeasuredFont {
  public:
    // Windows made after this draw in that font.
    explicit MeasuredFont(const QString& family = MeasuredFonts::DejaVuSans);
    ~MeasuredFont();
    MeasuredFont(const MeasuredFont&) = delete;
    MeasuredFont& operator=(const MeasuredFont&) = delete;

  private:
    QFont desktop_;
};
