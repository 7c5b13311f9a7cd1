/*
 * Writes a complete demo installation into the folders that a GameInstallation names. It covers
 * the base data files, the graphics archive, a map and an overview picture for each demo map, the
 * battle folders, the custom user battles, and the preferences that point at all of these. Maps,
 * overview pictures and battles all come from the DemoMaps and DemoBattles tables, so the files
 * written for one map number agree with one another.
 */
#include "DemoInstallation.h"
#include "DemoBattles.h"
#include "DemoGadget.h"
#include "DemoMaps.h"
#include "fixtures/BaseDataWriters.h"
#include "fixtures/GameInstallation.h"
#include "fixtures/GraphicsWriters.h"
#include "fixtures/PreferencesWriter.h"

namespace DemoInstallation {

namespace {

// All three base files are written with the CR option; Batnames takes its entries from the demo's
// own battle list.
void writeBaseData(const GameInstallation& game) {
    using namespace BaseDataWriters;
    GameInstallation::writeFile(game.baseHost() + "/Teams", teamsFile(fullSizeTeams(), CR));
    GameInstallation::writeFile(game.baseHost() + "/TeamDesc",
                                teamDescFile(fullSizeTeamDesc(), CR));
    GameInstallation::writeFile(game.baseHost() + "/Batnames",
                                batnamesFile(DemoBattles::battleList(), 2, CR));
}

// The overview is PixelsPerTile pixels per mega-tile, e.g. 20 x 20 tiles give 480 x 480 pixels,
// which is the size overviewPixels draws for the same layout.
void writeMaps(const GameInstallation& game) {
    for (const DemoMaps::Layout& m : DemoMaps::all()) {
        BattleFiles::writeMap(game, m.number, m.width, m.height);
        OVMapFile overview;
        overview.width = m.width * DemoMaps::PixelsPerTile;
        overview.height = m.height * DemoMaps::PixelsPerTile;
        overview.pixels = DemoMaps::overviewPixels(m);
        GameInstallation::writeFile(game.graphicsMapsHost() + "/OVMap" + std::to_string(m.number),
                                    overview.bytes());
    }
}

// Each list entry yields two folders, the single-battle one first and then the operation one. The
// user battles go to the installation's Games/Battles folder instead.
void writeBattles(const GameInstallation& game) {
    for (const BaseDataWriters::BatnamesEntry& entry : DemoBattles::battleList())
        for (bool single : {true, false})
            BattleFiles::writeBattleFolder(game, DemoBattles::folderName(entry, single),
                                           DemoBattles::battle(entry, single));
    for (const DemoBattles::UserBattle& u : DemoBattles::userBattles())
        GameInstallation::writeFile(game.installHost() + "/Games/Battles/" + u.fileName,
                                    BattleFiles::userBattle(u.battle));
}

// The folders as the editor itself finds and stores them, so that start-up asks for nothing.
void writePreferences(const GameInstallation& game) {
    // These paths use colons as separators, unlike the host paths above. "Games:Battles" is
    // appended to installFolder() with no separator of its own.
    PreferencesContent content;
    content.abtfFolder = game.installFolder();
    content.battleFolder = game.installFolder() + "Games:Battles";
    content.dataFolder = game.volumeName() + ":Data:Data";
    content.graphicsFolder = game.volumeName() + ":Data:Graphics";
    content.cdTitle = game.volumeName();
    PreferencesWriter::write(game.configHost(), content);
}

} // namespace

void write(const GameInstallation& game) {
    writeBaseData(game);
    GameInstallation::writeFile(game.graphicsHost() + "/Gadget0", DemoGadget::archive());
    writeMaps(game);
    writeBattles(game);
    writePreferences(game);
}

} // namespace DemoInstallation
