#include "core/Startup.h"
#include "core/WindowAbout.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/Application.h"
#include "platform/ScriptedHost.h"
#include "support/RememberedInstallation.h"
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Every way out of the program ends the window instances while the QApplication still exists.
// Each way runs in a process of its own, as the program does: the QApplication on main's stack,
// start-up on a full installation, then the way out and the return from main.

namespace {

// The ways out, as the program can take them after start-up.
void takeWayOut(const std::string& way) {
    if (way == "return without quit")
        return;
    if (way == "quit")
        Application::quit();
    else if (way == "close the main window")
        WindowRozuruRidiv::instance().close();
    else if (way == "quit from the event loop") {
        QTimer::singleShot(0, [] { Application::quit(); });
        QApplication::exec();
    } else if (way == "return with a closed window not yet freed") {
        WindowAbout::instance().show();
        WindowAbout::instance().close();
    }
}

int runWayOut(int argc, char** argv, const std::string& way) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    GameInstallation install;
    writeRememberedInstallation(install);
    QApplication qtApp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    auto host = std::make_unique<ScriptedHost>();
    host->onUnexpected = [](const std::string& what) {
        std::fprintf(stderr, "unexpected: %s\n", what.c_str());
        std::_Exit(3);
    };
    setHost(std::move(host));
    Startup();
    if (!WindowRozuruRidiv::exists())
        return 4;
    takeWayOut(way);
    return 0;
}

// Runs this program for one way out; the exit status of that run, -1 when it was killed.
int exitStatusOf(const std::string& way) {
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        const char* self = "/proc/self/exe";
        execl(self, self, "--way-out", way.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ExitPathsTest, EveryWayOutEndsCleanly) {
    for (const char* way :
         {"return without quit", "quit", "close the main window", "quit from the event loop",
          "return with a closed window not yet freed"})
        EXPECT_EQ(exitStatusOf(way), 0) << way;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--way-out")
        return runWayOut(argc, argv, argv[2]);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
