/*
 * Fuzzes the input as Teams through the team load, with TeamDesc given fixed contents.
 */
#include "FuzzBaseFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzBaseFiles(data, size, "Teams", {{"TeamDesc", "3\tA rifle team\r12\tA gun\r#\r"}});
    app().LoadCC2FileTeams();
    return 0;
}
