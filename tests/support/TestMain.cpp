#include "support/TestProgram.h"
#include <cstdlib>

// Every test program runs with one offscreen QApplication: pictures, fonts and widgets need it.
// The real-input program (tests/realinput) has a main of its own that starts an X display.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return runTestProgram(argc, argv);
}
