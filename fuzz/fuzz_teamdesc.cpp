/*
 * Fuzzes the input as TeamDesc through the team load, with Teams given one fixed team line.
 */
#include "FuzzBaseFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzBaseFiles(data, size, "TeamDesc",
                  {{"Teams", "&\rRifle\tTeam\tRifle Team\tUS\t40\t0\t30\t0\t1\t0\t0\t1\t1\r#\r"}});
    app().LoadCC2FileTeams();
    return 0;
}
