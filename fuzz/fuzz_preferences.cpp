#include "FuzzSupport.h"
#include "core/App.h"
#include <cstdlib>

// The preferences reader on any bytes, then a write and a second read of what was written.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FolderItemPtr file = fuzzInputFile(data, size, "Vorthane.ini");
    static const bool pointed = [&file] {
        return setenv("XDG_CONFIG_HOME", file->parent()->hostPath().c_str(), 1) == 0;
    }();
    if (!pointed)
        std::abort();
    App& a = app();
    a.InitGlobalCCProperties();
    a.ReadPreferencesFile();
    if (a.gPreferencesFileAbsolutePath.empty())
        std::abort();
    a.WritePreferencesFile();
    a.InitDefaultSettings();
    a.InitGlobalCCProperties();
    a.ReadPreferencesFile();
    return 0;
}
