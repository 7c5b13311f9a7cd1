#include "core/FileTypes.h"
#include "core/Startup.h"
#include "platform/Paths.h"
#include "platform/QtHost.h"
#include <QApplication>

// The process entry: the platform's runtime, then Startup, then the event loop until Quit.
int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    // Quitting goes through the application's close event, which saves the preferences.
    QApplication::setQuitOnLastWindowClosed(false);
    Paths::setProgramHostFolder(QCoreApplication::applicationDirPath().toStdString());
    setHost(std::make_unique<QtHost>(&FileTypes::extensionsOf));
    Startup();
    return QApplication::exec();
}
