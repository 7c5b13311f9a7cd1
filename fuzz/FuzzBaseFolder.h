#pragma once
#include "FuzzSupport.h"
#include "core/App.h"
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// The base-data readers find their files in the game's base folder, so the fuzz input is
// written there, in a volume of a temporary volume root; the other files of the load are
// given fixed contents. The App is fresh and its tables set up.
inline void fuzzBaseFiles(const uint8_t* data, size_t size, const char* fuzzedName,
                          std::initializer_list<std::pair<const char*, std::string>> others) {
    namespace fs = std::filesystem;
    static const std::string base = [] {
        std::string pattern = (fs::temp_directory_path() / "vorthane-fuzzbase-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        setenv("VORTHANE_VOLUME_ROOTS", pattern.c_str(), 1);
        std::string folder = pattern + "/Zevor Combat/Data/Data/Base";
        fs::create_directories(folder);
        return folder;
    }();
    fuzzInputFile(nullptr, 0, "unused");
    app().InitGlobalCCProperties();
    auto write = [](const std::string& path, const void* bytes, size_t n) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f)
            std::abort();
        if (n > 0)
            std::fwrite(bytes, 1, n, f);
        std::fclose(f);
    };
    write(base + "/" + fuzzedName, data, size);
    for (const auto& [name, bytes] : others)
        write(base + "/" + name, bytes.data(), bytes.size());
}
