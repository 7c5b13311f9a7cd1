#pragma once

// The body of every test program: one QApplication on the platform chosen by the environment,
// the resets that give each test a clean start, and the tests.
int runTestProgram(int argc, char** argv);
