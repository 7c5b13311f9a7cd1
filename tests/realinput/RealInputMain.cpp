#include "support/TestProgram.h"
#include "support/XvfbServer.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

// This program's tests get real X input: a private Xvfb display, Qt on it through xcb.
int main(int argc, char** argv) {
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || std::strncmp(argv[i], "--gtest_list_tests", 18) == 0;
    XvfbServer server;
    if (listing) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    } else {
        if (!server.start()) {
            std::fprintf(stderr, "no X display for real input: %s\n", server.error().c_str());
            return 1;
        }
        setenv("DISPLAY", server.display().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    return runTestProgram(argc, argv);
}
