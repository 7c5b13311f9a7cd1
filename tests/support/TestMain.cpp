#include "mainwindow/MenuBar1.h"
#include "platform/Application.h"
#include "platform/Window.h"
#include "support/TestReset.h"
#include <QApplication>
#include <QStyleHints>
#include <cstdlib>
#include <gtest/gtest.h>

// Every test program runs with one offscreen QApplication: pictures, fonts and widgets need it.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qtApp(argc, argv);
    // Tests that wait out a double click stay quick with a short one.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(120);
    // Each test starts without windows and with an application that registered nothing.
    TestReset::add([] {
        Window::destroyAll();
        Application::reset();
        MenuBar1::reset();
    });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
