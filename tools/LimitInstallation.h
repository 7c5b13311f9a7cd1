#pragma once
#include <cstdint>
#include <string>

class GameInstallation;

// A game installation at the limits of the game and the editor, for measuring speed where it
// matters most, written with the same builder the tests use:
//   Base     Teams, TeamDesc (150 team types), Batnames (255 battles, as many as the menus hold)
//   Maps     Map100: a grid of 160 x 160 mega-tiles; Map101 ... Map103: smaller grids
//   Battles  a single-battle and an operation folder per listed battle, each side at its 15 teams
//   Graphics Gadget0 with 2000 entries; OVMap100 of 4096 x 4096 pixels and smaller ones
//   install/CC2/Games/Battles   a user battle with both sides full
//   config/Vorthane.ini         names the folders as the editor resolves them at write time
namespace LimitInstallation {

constexpr int32_t BattleCount = 255;
// The listed battle on the largest map: the first of the list.
constexpr int32_t LargestMapBattle = 0;
constexpr int32_t LargestMapNumber = 100;
constexpr int32_t LargestGrid = 160;
constexpr int32_t LargestPictureSide = 4096;

// The folder of a listed battle in the game's battles folder, "1" in front for the single battle.
std::string folderName(int32_t battle, bool singleBattle);

// Teams, TeamDesc and Batnames alone.
void writeBaseData(const GameInstallation& game);
void write(const GameInstallation& game);

} // namespace LimitInstallation
