/*
 * Fuzzes reading a map's dimensions from a file named Map105, with the map pointed at that file's
 * absolute path.
 */
#include "FuzzSupport.h"
#include "battle/BattleClass.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FolderItemPtr file = fuzzInputFile(data, size, "Map105");
    MapClass map;
    map.Name = "Map105";
    map.DataAbsolutePathOnLoad = file->absolutePath();
    map.GetMapDimensionsFromFile();
    return 0;
}
