#include "platform/Window.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

// The main of the benchmarks that make windows: they need a Qt application, headless unless
// the caller asks for a display, and their windows go before the application does.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qtApp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Window::destroyAll();
    return 0;
}
