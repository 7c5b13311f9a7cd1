#include "core/App.h"
#include "core/FileTypes.h"
#include "platform/Paths.h"
#include "platform/QtHost.h"
#include <QApplication>

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    Paths::setProgramHostFolder(QCoreApplication::applicationDirPath().toStdString());
    FileTypes::_Initialize();
    setHost(std::make_unique<QtHost>(&FileTypes::extensionsOf));
    createApp();
    app().InitDefaultSettings();
    return 0;
}
