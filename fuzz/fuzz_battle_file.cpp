#include "FuzzSupport.h"
#include "battle/BattleClass.h"

// A Scenario or user battle file: both go through the one battle-file reader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FolderItemPtr file = fuzzInputFile(data, size, "battle");
    BattleClass battle;
    battle.ReadFromFile(file);
    return 0;
}
