#pragma once
// The one font that tests measure texts in when they expect fixed counts of letters, lines or
// pixels. The program draws in the desktop's sans-serif font, whichever the machine prefers;
// such a test draws in this one, which scripts/install-deps installs, for as long as it runs.
#include <QFont>

class MeasuredFont {
  public:
    // Windows made after this draw in the measured font.
    MeasuredFont();
    ~MeasuredFont();
    MeasuredFont(const MeasuredFont&) = delete;
    MeasuredFont& operator=(const MeasuredFont&) = delete;

  private:
    QFont desktop_;
};
