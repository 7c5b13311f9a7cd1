#pragma once
#include <functional>

// Things that outlive a test (window instances, cached pictures) register how to reset them.
namespace TestReset {
void add(std::function<void()> reset);
void runAll();
} // namespace TestReset
