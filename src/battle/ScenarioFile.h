#pragma once
#include "battle/BattleClass.h"
#include "platform/BinaryStream.h"
#include <string>
#include <vector>

// The game's "Scenario" file: map, victory locations, bridge blow time, initial side and the
// deployment zones of both sides.
namespace CC2ScenarioFile {

std::vector<std::string> Lines(BattleClass& battle);

// Reads a file that the battle-file frame recognised as a Scenario, from its first line.
void Read(BattleClass& battle, BinaryStream& stream, int32_t eol);

} // namespace CC2ScenarioFile
