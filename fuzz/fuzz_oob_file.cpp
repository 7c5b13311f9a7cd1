/*
 * Fuzzes the OOB-file reader on a freshly initialised battle; the input length's parity picks the
 * second argument.
 */
#include "FuzzSupport.h"
#include "battle/BattleClass.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FolderItemPtr file = fuzzInputFile(data, size, "AlOOB");
    BattleClass battle;
    battle.Init();
    battle.ReadFromOOBFile(file, size % 2 == 0 ? 0 : 1);
    return 0;
}
