#pragma once
#include <cstdint>
#include <functional>

// Where a long picture read reports its rows, once per progress step. Nothing listens until
// the loading box installs a listener; an empty one stops the reports.
namespace ImageProgress {

using Listener = std::function<void(int32_t rowsDone, int32_t rows)>;

void setListener(Listener listener);
void report(int32_t rowsDone, int32_t rows);

} // namespace ImageProgress
