/*
 * Fuzzes the Batnames reader with the input as the base folder's Batnames.
 */
#include "FuzzBaseFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzBaseFiles(data, size, "Batnames", {});
    app().LoadCC2FileBatnames();
    return 0;
}
