/*
 * Writes and reads the game's Scenario file. Lines gives the version "44", the map line, one row
 * per victory location, the bridge blow time, the initial side, then an Allied and an Axis zone
 * table, each closed by "#". Read takes these back in the same order and hands each zone row to
 * the side's mesh. SaveAsScenarioAlOOBAxOOB asks for a folder and writes the Scenario file and
 * then both OOB files into it.
 */
#include "battle/ScenarioFile.h"
#include "battle/BattleFileSupport.h"
#include "battle/OOBFile.h"
#include "core/App.h"
#include "core/Text.h"
#include "platform/Host.h"
#include "platform/HostText.h"

using namespace BattleFileSupport;

namespace {

constexpr const char* ScenarioName = "Scenario";

// At least three digits, after the sign of a negative number.
std::string mapNumberText(int32_t number) {
    // Widened to 64 bits so that negating the smallest int32_t cannot overflow. Examples: 7 gives
    // "007", -5 gives "-005", 1234 stays "1234".
    int64_t n = number;
    std::string digits = std::to_string(n < 0 ? -n : n);
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    return (n < 0 ? "-" : "") + digits;
}

void addMeshTable(std::vector<std::string>& lines, BattleClass& battle, int32_t side,
                  const std::string& title) {
    int32_t width = gridWidth(battle);
    int32_t height = gridHeight(battle);
    lines.push_back(title);
    std::string header = "Mega-X";
    // Column headers count from 1 while the row labels below count from 0.
    for (int32_t n = 1; n <= width; ++n)
        header += "\t" + std::to_string(n);
    lines.push_back(header);
    lines.push_back("& Mega-Y\t\t\tMega-Tile Setup (1- Allied, 2-Axis, 0 - None)");
    const MeshPtr& mesh = battle.BattleDeploy[side];
    for (int32_t y = 0; y < height; ++y) {
        std::string row = std::to_string(y);
        // A side without a mesh gets rows holding only their row number.
        if (mesh)
            for (int32_t x = 0; x < width; ++x)
                row += "\t" + std::to_string(mesh->Mesh(x, y));
        lines.push_back(row);
    }
    lines.push_back("#");
}

} // namespace

namespace CC2ScenarioFile {

std::vector<std::string> Lines(BattleClass& battle) {
    std::vector<std::string> lines;
    lines.push_back("44\t\t\t\t// Version");
    lines.push_back("Map" + mapNumberText(battle.CC2Map) +
                    "\t\t\t\t// Map number; Scenario file for " + battle.Name);
    // Every victory location gets a line, used or not, so the reader always finds
    // MaxVictoryLocations rows.
    for (int32_t i = 0; i < MaxVictoryLocations; ++i) {
        lines.push_back(writtenVictoryLocationRow(battle.VictoryLocation[i]) +
                        "\t// Name, Location (X, Y) and Value of Objective");
    }
    lines.push_back(std::to_string(battle.BridgeBlowTime) + "\t\t\t\t// Bridge Blow Time");
    lines.push_back(std::to_string(battle.SideToUseForInitialSetup) +
                    "\t\t\t\t// Side to use for initial setup");
    addMeshTable(lines, battle, SideBlue, "Allied Starting Setup");
    addMeshTable(lines, battle, SideRed, "Axis Starting Setup");
    return lines;
}

// Rows and columns are read over the whole mesh, so that a battle on a map larger than
// 20 mega-tiles keeps the zones that the writer wrote for it.
void Read(BattleClass& battle, BinaryStream& stream, int32_t eol) {
    LineReader lines(stream, eol, app().gEliminateEmptyInputColumns);
    // The name is cleared and set again only when the map line yields a map number.
    battle.Name.clear();
    // The version line is skipped without being checked.
    if (!lines.atEnd())
        lines.next();
    if (!lines.atEnd()) {
        std::string_view line = lines.next();
        // The line must start with "MAP" in any case and have at least six characters; the three
        // after the prefix are the number, so "Map012" passes "012".
        if (line.size() < 6 || Text::upper(line.substr(0, 3)) != "MAP")
            host().messageBox("invalid map name found: " + HostText::utf8(line));
        else if (applyMapNumber(battle, std::string(line.substr(3, 3))))
            battle.Name = "Battle on Map" + std::to_string(battle.CC2Map);
    }
    readVictoryLocations(battle, lines);
    if (!lines.atEnd())
        battle.BridgeBlowTime = Text::toInt32(Text::word(lines.next(), 1));
    if (!lines.atEnd())
        battle.SideToUseForInitialSetup = Text::toInt32(Text::word(lines.next(), 1));

    // A side without a mesh passes an empty setter, so its zone rows are stored in no mesh.
    for (int32_t side : {SideBlue, SideRed}) {
        ZoneRowSetter set;
        if (MeshPtr mesh = battle.BattleDeploy[side])
            set = [mesh](int32_t row, const int32_t* values) {
                // The lambda holds its own copy of the shared pointer, which keeps the mesh alive
                // during the read; SetMeshRow trims the trailing zeros of each row.
                mesh->SetMeshRow(row, values, DeploymentMeshClass::Cells);
            };
        readZoneTable(lines, DeploymentMeshClass::Cells, set);
    }
}

} // namespace CC2ScenarioFile

void BattleClass::SaveAsScenarioAlOOBAxOOB() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::ChooseFolder;
    request.initialFolder = FolderItem::fromPath(app().gmGetCC2DataBattlesFolder("", ""));
    request.prompt = "Select a folder for saving the CC2-Scenario/AlOOB/AxOOB files";
    request.title = "Save your CC2-Battle into a Folder";
    FolderItemPtr folder = host().fileDialog(request);
    // A cancelled dialog or a choice that is not an existing folder ends here, before any file is
    // written.
    if (!folder || !folder->exists() || !folder->isFolder())
        return;
    SaveToScenario(folder);
    SaveToOOB(folder, SideBlue);
    SaveToOOB(folder, SideRed);
}

void BattleClass::SaveToScenario(const FolderItemPtr& folder) {
    FolderItemPtr target = targetInFolder(folder, ScenarioName);
    if (!target)
        target = askForSaveTarget("Enter a filename for saving the CC2-Scenario file", ScenarioName,
                                  "Save your CC2-Scenario File", "special/CC2TXT;any file");
    if (target && writeGameTextFile(target, CC2ScenarioFile::Lines(*this)))
        cleanFolderOf(target);
}
