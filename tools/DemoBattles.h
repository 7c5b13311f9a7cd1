#pragma once
#include "DemoMaps.h"
#include "fixtures/BaseDataWriters.h"
#include "fixtures/BattleFileWriters.h"
#include <string>
#include <vector>

// The demo's battles: the battle list, the game battle of each list entry, and a few custom
// user battles. Each battle is fought on its operation's map, over that map's bridge,
// crossroads, church, farm, hill and woods.
namespace DemoBattles {

// The full-size battle list of the fixtures, named after the demo's places.
std::vector<BaseDataWriters::BatnamesEntry> battleList();

// The folder of a list entry in the game's battles folder: its operation number followed by
// its index, with "1" in front for the single-battle version.
std::string folderName(const BaseDataWriters::BatnamesEntry& entry, bool singleBattle);

// The map that an entry's battle is fought on.
const DemoMaps::Layout& mapOf(const BaseDataWriters::BatnamesEntry& entry);

// The battle in an entry's folder; the operation version has fewer teams than the single one.
BattleFiles::Battle battle(const BaseDataWriters::BatnamesEntry& entry, bool singleBattle);

struct UserBattle {
    std::string fileName;
    BattleFiles::Battle battle;
};

// Custom user battles for the installation's own battles folder, on maps of 20 x 20 mega-tiles
// (the grid that the user battle file holds).
std::vector<UserBattle> userBattles();

} // namespace DemoBattles
