#pragma once
#include <array>
#include <cstddef>
#include <fstream>
#include <span>
#include <string>

// The reference that reader and load benchmarks compare with, the physical least of their
// work: each of the given files opened and all its bytes read, through one buffer as `cat`
// does, so that only the reading is measured and no memory for the bytes is made; returns how
// many bytes there were.
inline size_t plainReadOfFiles(std::span<const std::string> files) {
    static std::array<char, 128 * 1024> buffer;
    size_t total = 0;
    for (const std::string& f : files) {
        std::ifstream in(f, std::ios::binary);
        while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0)
            total += static_cast<size_t>(in.gcount());
    }
    return total;
}
