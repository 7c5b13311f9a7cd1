/*
 * Writes and reads the program's own battle file. Lines puts down the description, the version,
 * the map number, one row of team ids per side, a single zone table taken from the Allied mesh,
 * the victory locations and both sides' requisition points; Read takes them back in that order.
 * Save writes the lines and, only on success, renames the battle after the file.
 */
#include "battle/UserBattleFile.h"
#include "battle/BattleFileSupport.h"
#include "core/App.h"
#include "core/Text.h"
#include "core/TextColumns.h"
#include "platform/HostText.h"

using namespace BattleFileSupport;

namespace CC2UserBattleFile {

std::vector<std::string> Lines(BattleClass& battle) {
    std::vector<std::string> lines;
    lines.push_back(battle.Description);
    lines.push_back("41\t// Version");
    lines.push_back(std::to_string(battle.CC2Map) + "\t// Map number");
    for (int32_t side : {SideBlue, SideRed}) {
        std::string line;
        for (int32_t slot = 0; slot < MaxTeamsPerSide; ++slot) {
            const FighterPtr& fighter = battle.BattleTeams[side][slot];
            // An empty slot is written as -1, so each side's row always holds MaxTeamsPerSide ids.
            line += std::to_string(fighter ? fighter->TeamClassID : -1) + "\t";
        }
        lines.push_back(line + (side == SideBlue ? "// Allied teams" : "// Axis teams"));
    }
    lines.push_back("&\t// Mega-Y                 Mega-Tile Setup (1- Allied, 2-Axis, 0 - None)");
    // Only the Allied mesh is written; reading puts the same table into both meshes.
    const MeshPtr& mesh = battle.BattleDeploy[SideBlue];
    // The table is always DeploymentGridSize square, whatever the map's size.
    for (int32_t y = 0; y < DeploymentGridSize; ++y) {
        std::string row = std::to_string(y);
        for (int32_t x = 0; x < DeploymentGridSize; ++x)
            row += "\t" + std::to_string(mesh ? mesh->Mesh(x, y) : 0);
        lines.push_back(row);
    }
    lines.push_back("#");
    for (int32_t j = 0; j < MaxVictoryLocations; ++j) {
        lines.push_back(writtenVictoryLocationRow(battle.VictoryLocation[j]) +
                        "\t// VL: Name, Mega-X, Mega-Y, Value");
    }
    lines.push_back(std::to_string(battle.RequisitionPoints[SideBlue]) +
                    "\tAllied Requisition points");
    lines.push_back(std::to_string(battle.RequisitionPoints[SideRed]) +
                    "\tAxis Requisition points");
    return lines;
}

bool Save(BattleClass& battle, const FolderItemPtr& file) {
    if (!file || !writeGameTextFile(file, Lines(battle)))
        return false;
    // The battle takes the file's name only after the write succeeded.
    battle.Name = HostText::letters(file->name());
    return true;
}

void Read(BattleClass& battle, BinaryStream& stream, int32_t eol, const std::string& fileName) {
    LineReader lines(stream, eol, app().gEliminateEmptyInputColumns);
    battle.Name = HostText::letters(fileName);
    if (!lines.atEnd())
        battle.Description = std::string(lines.next());
    // The version line is skipped without being checked.
    if (!lines.atEnd())
        lines.next();
    if (!lines.atEnd())
        applyMapNumber(battle, std::string(Text::word(lines.next(), 1)));
    int32_t teams[MaxTeamsPerSide];
    for (int32_t side : {SideBlue, SideRed}) {
        // A file that ends early leaves the remaining side's slots as they were.
        if (lines.atEnd())
            break;
        TextColumns::numbers(lines.next(), teams, MaxTeamsPerSide);
        for (int32_t slot = 0; slot < MaxTeamsPerSide; ++slot) {
            FighterPtr& fighter = battle.BattleTeams[side][slot];
            if (!fighter)
                fighter = std::make_shared<FighterClass>();
            // Each slot is reset, so only its team id comes from the file and its other fields are
            // cleared.
            fighter->Init();
            fighter->TeamClassID = teams[slot];
        }
    }
    // One table holds the zones of both sides.
    readZoneTable(lines, DeploymentGridSize, [&battle](int32_t row, const int32_t* values) {
        // Each row is stored in both sides' meshes.
        for (int32_t side : {SideBlue, SideRed})
            if (const MeshPtr& mesh = battle.BattleDeploy[side])
                mesh->SetMeshRow(row, values, DeploymentGridSize);
    });
    readVictoryLocations(battle, lines);
    // The Allied points are read first, then the Axis points.
    for (int32_t side : {SideBlue, SideRed})
        if (!lines.atEnd())
            battle.RequisitionPoints[side] = Text::toInt32(Text::word(lines.next(), 1));
}

} // namespace CC2UserBattleFile
