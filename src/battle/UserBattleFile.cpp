#include "battle/UserBattleFile.h"
#include "battle/BattleFileSupport.h"
#include "core/App.h"
#include "core/Text.h"

using namespace BattleFileSupport;

namespace CC2UserBattleFile {

std::vector<std::string> Lines(const BattleClass& battle) {
    std::vector<std::string> lines;
    lines.push_back(battle.Description);
    lines.push_back("41\t// Version");
    lines.push_back(std::to_string(battle.CC2Map) + "\t// Map number");
    for (int32_t side : {SideBlue, SideRed}) {
        std::string line;
        for (int32_t slot = 0; slot < MaxTeamsPerSide; ++slot) {
            const FighterPtr& fighter = battle.BattleTeams[side][slot];
            line += std::to_string(fighter ? fighter->TeamClassID : -1) + "\t";
        }
        lines.push_back(line + (side == SideBlue ? "// Allied teams" : "// Axis teams"));
    }
    lines.push_back("&\t// Mega-Y                 Mega-Tile Setup (1- Allied, 2-Axis, 0 - None)");
    const MeshPtr& mesh = battle.BattleDeploy[SideBlue];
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
    battle.Name = file->name();
    return true;
}

void Read(BattleClass& battle, BinaryStream& stream, int32_t eol, const std::string& fileName) {
    App& a = app();
    auto next = [&] { return a.gmReadLine(stream, eol); };
    battle.Name = fileName;
    if (!stream.eof())
        battle.Description = next();
    if (!stream.eof())
        next();
    if (!stream.eof())
        applyMapNumber(battle, a.gmWort(next(), 1));
    for (int32_t side : {SideBlue, SideRed}) {
        if (stream.eof())
            break;
        std::string line = next();
        Columns columns(line);
        for (int32_t slot = 0; slot < MaxTeamsPerSide; ++slot) {
            FighterPtr& fighter = battle.BattleTeams[side][slot];
            if (!fighter)
                fighter = std::make_shared<FighterClass>();
            fighter->Init();
            fighter->TeamClassID = Text::toInt32(columns[slot + 1]);
        }
    }
    // One table holds the zones of both sides.
    readZoneTable(stream, eol, DeploymentGridSize,
                  [&battle](int32_t x, int32_t row, int32_t value) {
                      for (int32_t side : {SideBlue, SideRed})
                          if (const MeshPtr& mesh = battle.BattleDeploy[side])
                              mesh->SetMesh(x, row, value);
                  });
    readVictoryLocations(battle, stream, eol);
    for (int32_t side : {SideBlue, SideRed})
        if (!stream.eof())
            battle.RequisitionPoints[side] = Text::toInt32(a.gmWort(next(), 1));
}

} // namespace CC2UserBattleFile
