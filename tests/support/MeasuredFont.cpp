#include "support/MeasuredFont.h"
#include <QApplication>
#include <QFontInfo>
#include <gtest/gtest.h>

MeasuredFont::MeasuredFont(const QString& family) : desktop_(QApplication::font()) {
    QFont measured = desktop_;
    measured.setFamilies({family});
    QApplication::setFont(measured);
    // A family that several foundries make is named with its foundry: "URW Gothic [UKWN]".
    const QString found = QFontInfo(measured).family();
    if (found != family && !found.startsWith(family + " ["))
        ADD_FAILURE() << family.toStdString() << " is not installed: run scripts/install-deps";
}

MeasuredFont::~MeasuredFont() {
    QApplication::setFont(desktop_);
}
