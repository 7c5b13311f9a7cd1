#pragma once
#include "battle/BattleClass.h"
#include "core/LineReader.h"
#include "platform/BinaryStream.h"
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the battle-file readers and writers share.
namespace BattleFileSupport {

// Columns and rows of the battle map's grid that lie inside the mesh; 20 x 20 without a map.
int32_t gridWidth(const BattleClass& battle);
int32_t gridHeight(const BattleClass& battle);

// The map-number rule of both battle-file readers: numbers from 100 up set the map fields,
// others are refused with a message naming the text. True when the number was taken.
bool applyMapNumber(BattleClass& battle, const std::string& text);

// A victory-location row as both battle files hold it: name, Mega-X, Mega-Y and value, or
// "None" and zeros for a slot not in use. A location in use whose name is empty is written
// as "Unnamed": an empty name would shift its columns on reading.
std::string writtenVictoryLocationRow(const VictoryLocationPtr& vl);
constexpr const char* UnnamedVictoryLocation = "Unnamed";
// Reads the table of ten such rows back into the battle's slots, as far as the stream goes.
void readVictoryLocations(BattleClass& battle, LineReader& lines);

// Takes one row of a zone table: its index and the values of its cells, from column 0 on.
using ZoneRowSetter = std::function<void(int32_t row, const int32_t* values)>;
// Passes over the lines up to the one that opens a zone table with '&', then reads the table's
// rows up to the line that closes it with '#'. A row holds its index in column 1 and its size
// cells from column 2 on; a row whose index lies outside the table is refused with a message.
// Without a setter the table is only passed over, with no message.
void readZoneTable(LineReader& lines, int32_t size, const ZoneRowSetter& set);

// The file of that name inside the folder when a save may go there without asking: none when
// the folder is none, no item can be made, or the item is a folder or a file that is not writable.
FolderItemPtr targetInFolder(const FolderItemPtr& folder, const std::string& name);

// A save dialog opening in the game's battles folder.
FolderItemPtr askForSaveTarget(const std::string& prompt, const std::string& suggestedName,
                               const std::string& title, const std::string& filter);

// Writes the lines with CR ends through a temporary file. A failure shows a message naming the
// file and leaves any previous file as it was. True when the file was written.
bool writeGameTextFile(const FolderItemPtr& file, const std::vector<std::string>& lines);

// Cleans the folder that holds a file just written.
void cleanFolderOf(const FolderItemPtr& file);

} // namespace BattleFileSupport
