#pragma once
#include "battle/BattleClass.h"
#include "platform/BinaryStream.h"
#include <string>
#include <vector>

// The program's own battle file, under any name: description, map, team numbers, one
// deployment table, victory locations and requisition points.
namespace CC2UserBattleFile {

std::vector<std::string> Lines(BattleClass& battle);

// Writes the battle into the chosen file; on success the battle takes the file's name. A failure
// shows a message and changes nothing. True when written.
bool Save(BattleClass& battle, const FolderItemPtr& file);

// Reads a file that the battle-file frame recognised as a user battle, from its first line.
void Read(BattleClass& battle, BinaryStream& stream, int32_t eol, const std::string& fileName);

} // namespace CC2UserBattleFile
