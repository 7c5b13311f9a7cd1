#pragma once
#include "platform/Paths.h"
#include <filesystem>

// Points the program folder at the build's output, so that the pictures the build draws are found
// where a started program finds its own. Only test programs define VORTHANE_GENERATED_RESOURCES,
// so this stays inline.
inline void useBuiltPictures() {
    Paths::setProgramHostFolder(std::filesystem::path(VORTHANE_GENERATED_RESOURCES).parent_path());
}
