/*
 * Keeps reset callbacks in a function-local static list, and runAll calls them in the order they
 * were added.
 */
#include "support/TestReset.h"
#include <vector>

namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> all;
    return all;
}
} // namespace

namespace TestReset {
void add(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}
void runAll() {
    for (auto& r : resets())
        r();
}
} // namespace TestReset
