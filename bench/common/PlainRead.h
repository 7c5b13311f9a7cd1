#pragma once
#include <cstddef>
#include <fstream>
#include <iterator>
#include <span>
#include <string>

// The reference that load benchmarks compare with: the bytes of the given files, each read in
// one piece; returns how many there were.
inline size_t plainReadOfFiles(std::span<const std::string> files) {
    size_t total = 0;
    for (const std::string& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        total += bytes.size();
    }
    return total;
}
