/*
 * Builds a game installation at the game's and the editor's limits by writing through the test
 * fixture writers. The base data and the gadget archive are written first. Each map in Maps is
 * written next with an overview picture of its own. Each listed battle is then written into two
 * folders. Last come one user battle and the preferences file. battleList is computed once in
 * write, so each battle folder carries the same name as its Batnames entry.
 */
#include "LimitInstallation.h"
#include "fixtures/BaseDataWriters.h"
#include "fixtures/BattleFileWriters.h"
#include "fixtures/FullInstallation.h"
#include "fixtures/GameInstallation.h"
#include "fixtures/GraphicsWriters.h"
#include "fixtures/PreferencesWriter.h"
#include <algorithm>
#include <string>
#include <vector>

namespace LimitInstallation {

namespace {

using BaseDataWriters::BatnamesEntry;
using BattleFiles::Battle;

// Grid size in mega-tiles and the overview picture's size in pixels; maps 101 to 103 get 24 pixels
// per mega-tile (480 / 20), the largest 25.6 (4096 / 160).
struct MapPlan {
    int32_t number;
    int32_t width; // mega-tiles
    int32_t height;
    int32_t pictureWidth;
    int32_t pictureHeight;
};

// mapOfBattle relies on the largest map being the first entry.
constexpr MapPlan Maps[] = {
    {LargestMapNumber, LargestGrid, LargestGrid, LargestPictureSide, LargestPictureSide},
    {101, 20, 20, 480, 480},
    {102, 40, 40, 960, 960},
    {103, 80, 60, 1920, 1440},
};
constexpr int32_t TeamsPerSide = 15;
constexpr int32_t FirstOperation = 10;
constexpr int32_t TeamTypesPerNation = 25;
constexpr int32_t Germany = 3;

// Battle 0 gets the largest map, and the others cycle through the rest: i = 1 gives map 102, i = 2
// gives 103, i = 3 gives 101.
const MapPlan& mapOfBattle(int32_t i) {
    return i == LargestMapBattle ? Maps[0] : Maps[1 + i % 3];
}

// Packs three 5-bit components, red highest, into one 15-bit colour; every value passed here is
// within 0 to 31.
uint16_t rgb15(int32_t r, int32_t g, int32_t b) {
    return static_cast<uint16_t>((r << 10) | (g << 5) | b);
}

// Fields of a few crops in blocks of mega-tiles, a meandering river and the mega-tile grid
// faintly drawn, so that a picture shows where it is scaled and where it is cut.
std::vector<uint16_t> overviewPixels(const MapPlan& m) {
    const uint16_t crops[] = {rgb15(13, 20, 8), rgb15(18, 23, 11), rgb15(26, 24, 13),
                              rgb15(18, 14, 9), rgb15(21, 20, 12), rgb15(15, 21, 10)};
    const uint16_t water = rgb15(7, 13, 23);
    const uint16_t grid = rgb15(9, 12, 6);
    return pixelsOf(m.pictureWidth, m.pictureHeight, [&](int x, int y) {
        // Integer scaling from pixel to mega-tile: on map 101, x = 47 gives 47 * 20 / 480 = 1.
        const int32_t tx = x * m.width / m.pictureWidth;
        const int32_t ty = y * m.height / m.pictureHeight;
        // The river is a triangle wave with a period of a quarter of the picture's width, dropping
        // from 2/5 of the height by at most a twentieth of it; on map 101 its top runs between
        // rows 192 and 216.
        const int32_t period = m.pictureWidth / 4;
        const int32_t along = x % period;
        const int32_t riverY = m.pictureHeight * 2 / 5 +
                               std::min(along, period - along) * m.pictureHeight / (10 * period);
        // The river is 1% of the height thick but never less than 4 pixels: 4 on map 101, 40 on
        // the largest.
        if (y >= riverY && y < riverY + std::max(4, m.pictureHeight / 100))
            return water;
        // Grid lines fall on the last pixel of each mega-tile, where the next pixel maps to
        // another tile; on map 101, x = 23 is a grid column because 24 * 20 / 480 = 1.
        if ((x + 1) * m.width / m.pictureWidth != tx || (y + 1) * m.height / m.pictureHeight != ty)
            return grid;
        // One crop colour per block of 4 x 3 mega-tiles, picked by mixing the block's coordinates
        // modulo the six colours.
        return crops[static_cast<uint32_t>((tx / 4) * 7 + (ty / 3) * 13) % 6];
    });
}

// Pads with zeros to three digits: 7 becomes "007"; longer numbers stay as they are.
std::string threeDigits(int32_t n) {
    std::string s = std::to_string(n);
    return std::string(s.size() < 3 ? 3 - s.size() : 0, '0') + s;
}

// Battle numbers run from 100 upward, and their digits give sector, operation and index: battle 37
// is number 137, sector 1, operation 13, index 7.
std::vector<BatnamesEntry> battleList() {
    std::vector<BatnamesEntry> battles;
    for (int32_t i = 0; i < BattleCount; ++i) {
        BatnamesEntry b;
        const int32_t number = 10 * FirstOperation + i;
        b.name = i == LargestMapBattle ? "The Great Plain (160 x 160)"
                                       : "Limit Battle " + threeDigits(i);
        b.sector = number / 100;
        b.operation = number / 10;
        b.index = number % 10;
        b.miniMap = number;
        battles.push_back(b);
    }
    return battles;
}

// Half of the grid in the two sides' zones, ten victory locations across it and both sides at
// their team limit, half of the teams placed on the map.
Battle fullBattle(const MapPlan& m, int32_t i) {
    Battle b;
    b.name = "Limit battle " + std::to_string(i);
    b.description = "Both sides at their limits on a grid of " + std::to_string(m.width) + " x " +
                    std::to_string(m.height) + " mega-tiles";
    b.map = m.number;
    b.width = m.width;
    b.height = m.height;
    b.bridgeBlowTime = 15;
    b.initialSide = i % 2;
    b.requisition = {1500, 1400};
    for (int32_t side = 0; side < 2; ++side) {
        // For each side the bottom quarter of rows gets 1 and the top quarter gets 2; on a grid 20
        // high these are rows 15 to 19 and 0 to 4.
        b.fillZone(side, 0, m.height * 3 / 4, m.width - 1, m.height - 1, 1);
        b.fillZone(side, 0, 0, m.width - 1, m.height / 4 - 1, 2);
    }
    // x at the odd twentieths of the width, y at the odd tenths, repeating after five; on map 101,
    // v = 9 gives (19, 18) and a value of 55.
    for (int32_t v = 0; v < 10; ++v)
        b.victoryLocations[static_cast<size_t>(v)] = {"Objective " + std::to_string(v + 1),
                                                      (v * 2 + 1) * m.width / 20,
                                                      (v % 5 * 2 + 1) * m.height / 10, 10 + 5 * v};
    for (int32_t side = 0; side < 2; ++side) {
        // The first side takes nation 0, 1 or 2 by battle and the second always nation 3, so class
        // ids stay below 100: i = 0, side 1, slot 14 gives 75 + 14 = 89.
        const int32_t nation = side == 0 ? i % 3 : Germany;
        for (int32_t slot = 0; slot < TeamsPerSide; ++slot) {
            BattleFiles::Team t;
            t.classId = nation * TeamTypesPerNation + (slot + i) % TeamTypesPerNation;
            t.skill = 3 + slot % 4;
            // Only the eight even slots are placed, spread along the width: slot 14 on map 101
            // gets x = 15 * 20 / 16 = 18.
            if (slot % 2 == 0) {
                t.x = (slot + 1) * m.width / (TeamsPerSide + 1);
                t.y = side == 0 ? m.height - 2 : 1;
                t.direction = side == 0 ? 0 : 4;
                t.map = m.number;
            }
            t.comment = "// team " + std::to_string(t.classId);
            b.teams[static_cast<size_t>(side)].push_back(t);
        }
    }
    return b;
}

// The battles folder is written by appending "Games:Battles" to the install folder. The CD title
// is the colon form of the volume host with its last character dropped, and the data and graphics
// folders are named below that title.
void writePreferences(const GameInstallation& game) {
    PreferencesContent content;
    content.abtfFolder = game.installFolder();
    content.battleFolder = game.installFolder() + "Games:Battles";
    const std::string volume = game.colon(game.volumeHost());
    content.cdTitle = volume.substr(0, volume.size() - 1);
    content.dataFolder = content.cdTitle + ":Data:Data";
    content.graphicsFolder = content.cdTitle + ":Data:Graphics";
    PreferencesWriter::write(game.configHost(), content);
}

} // namespace

// Battle 37 is number 137, giving "137" as the operation folder and "1137" as the single-battle
// folder; battle 0 gives "100" and "1100".
std::string folderName(int32_t battle, bool singleBattle) {
    const int32_t number = 10 * FirstOperation + battle;
    return (singleBattle ? "1" : "") + std::to_string(number / 10) + std::to_string(number % 10);
}

// Batnames is written after the full-size base data and comes from the same battleList that write
// uses.
void writeBaseData(const GameInstallation& game) {
    BaseDataWriters::writeFullSizeBaseData(game);
    GameInstallation::writeFile(
        game.baseHost() + "/Batnames",
        BaseDataWriters::batnamesFile(battleList(), 2, BaseDataWriters::CR));
}

void write(const GameInstallation& game) {
    const std::vector<BatnamesEntry> list = battleList();
    writeBaseData(game);
    writeFullSizeGadgetArchive(game);
    for (const MapPlan& m : Maps) {
        BattleFiles::writeMap(game, m.number, m.width, m.height);
        OVMapFile overview{m.pictureWidth, m.pictureHeight, overviewPixels(m)};
        GameInstallation::writeFile(game.graphicsMapsHost() + "/OVMap" + std::to_string(m.number),
                                    overview.bytes());
    }
    for (int32_t i = 0; i < BattleCount; ++i) {
        const BatnamesEntry& entry = list[static_cast<size_t>(i)];
        Battle b = fullBattle(mapOfBattle(i), i);
        // Takes the listed name so that both folders match their Batnames entry.
        b.name = entry.name;
        // The same battle is written twice, once as a single battle and once into its operation
        // folder.
        BattleFiles::writeBattleFolder(game, folderName(i, true), b);
        BattleFiles::writeBattleFolder(game, folderName(i, false), b);
    }
    // The user battle is battle 1's layout on map 101, with nation 1 on the first side.
    GameInstallation::writeFile(game.installHost() + "/Games/Battles/Limit User Battle",
                                BattleFiles::userBattle(fullBattle(Maps[1], 1)));
    writePreferences(game);
}

} // namespace LimitInstallation
