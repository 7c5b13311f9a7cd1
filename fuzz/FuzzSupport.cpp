/*
 * Writes each fuzz input as a file in one temporary folder, after resetting the file types, the
 * host and the App to default settings, and returns that file as a folder item for the readers.
 * The folder is made once per process, so each input overwrites the file of the same name.
 */
#include "FuzzSupport.h"
#include "core/App.h"
#include "core/FileTypes.h"
#include "platform/ScriptedHost.h"
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

FolderItemPtr fuzzInputFile(const uint8_t* data, size_t size, const char* name) {
    static const std::string folder = [] {
        std::string pattern = (fs::temp_directory_path() / "vorthane-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        return pattern;
    }();
    FileTypes::_Initialize();
    setHost(std::make_unique<ScriptedHost>());
    createApp();
    app().InitDefaultSettings();
    std::string path = folder + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        std::abort();
    if (size > 0)
        std::fwrite(data, 1, size, f);
    std::fclose(f);
    return FolderItem::fromHostPath(path);
}
