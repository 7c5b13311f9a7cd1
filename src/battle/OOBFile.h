#pragma once
#include "battle/BattleClass.h"
#include <string>
#include <vector>

// The game's order-of-battle files "AlOOB" (side 0) and "AxOOB" (side 1).
namespace CC2OOBFile {

std::vector<std::string> Lines(BattleClass& battle, int32_t side);

// "AlOOB", "AxOOB", or "XXXOOB" for any other side.
std::string FileName(int32_t side);

} // namespace CC2OOBFile
