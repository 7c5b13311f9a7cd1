#pragma once
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <string>

// The reference that decoding and file benchmarks compare with: a memcpy of the same bytes
// into a buffer of their size.
inline void copyReference(benchmark::State& state, const std::string& bytes) {
    std::string target(bytes.size(), '\0');
    for (auto _ : state) {
        std::memcpy(target.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
