#pragma once
#include "platform/FolderItem.h"
#include <cstddef>
#include <cstdint>

// A fuzz input as a file on disk (the readers take files), with a fresh App whose
// messages and dialogs go to a host that answers nothing.
FolderItemPtr fuzzInputFile(const uint8_t* data, size_t size, const char* name);
