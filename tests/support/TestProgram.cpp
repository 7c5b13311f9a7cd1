#include "support/TestProgram.h"
#include "mainwindow/MenuBar1.h"
#include "platform/Application.h"
#include "platform/Window.h"
#include "support/TestReset.h"
#include <QApplication>
#include <gtest/gtest.h>

int runTestProgram(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    // Each test starts without windows and with an application that registered nothing.
    TestReset::add([] {
        Window::destroyAll();
        Application::reset();
        MenuBar1::reset();
    });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
