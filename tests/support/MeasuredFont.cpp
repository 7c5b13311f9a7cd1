#include "support/MeasuredFont.h"
#include <QApplication>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace {
const QString Family = "DejaVu Sans";
} // namespace

MeasuredFont::MeasuredFont() : desktop_(QApplication::font()) {
    QFont measured = desktop_;
    measured.setFamilies({Family});
    QApplication::setFont(measured);
    if (QFontInfo(measured).family() != Family)
        ADD_FAILURE() << Family.toStdString() << " is not installed: run scripts/install-deps";
}

MeasuredFont::~MeasuredFont() {
    QApplication::setFont(desktop_);
}
