/*
 * Holds helpers shared by both battle-file formats: grid size from the attached map, map-number
 * parsing, victory-location rows in both directions, zone-table parsing, save-target choice and
 * game-text writing. Reading goes through LineReader and TextColumns. Writing goes through
 * BinaryStream with CR line ends, while app() and host() supply the folders, messages and dialogs.
 */
#include "battle/BattleFileSupport.h"
#include "core/App.h"
#include "core/Text.h"
#include "core/TextColumns.h"
#include "platform/Host.h"
#include "platform/HostText.h"
#include <algorithm>

namespace BattleFileSupport {

namespace {
// A pointer-to-member lets one function serve both width and height. The map's value is clamped to
// 0..Cells, so neither a negative size nor one larger than the mesh drives a loop outside it.
int32_t gridExtent(const BattleClass& battle, int32_t MapClass::*size) {
    if (!battle.AssociatedMap)
        return DeploymentGridSize;
    return std::clamp<int32_t>((*battle.AssociatedMap).*size, 0, DeploymentMeshClass::Cells);
}
} // namespace

int32_t gridWidth(const BattleClass& battle) {
    return gridExtent(battle, &MapClass::WidthDeploy);
}

int32_t gridHeight(const BattleClass& battle) {
    return gridExtent(battle, &MapClass::HeightDeploy);
}

bool applyMapNumber(BattleClass& battle, const std::string& text) {
    int32_t n = Text::toInt32(text);
    if (n < MinMapNumber) {
        host().messageBox("invalid map number entry: " + HostText::utf8(text));
        return false;
    }
    battle.CC2Map = n;
    battle.CC2MiniMap = n;
    // Map 347, for example, gives index 7, operation 34 and sector 3.
    battle.CC2Index = n % 10;
    battle.CC2Operation = n / 10;
    battle.CC2Sector = battle.CC2Operation / 10;
    return true;
}

std::string writtenVictoryLocationRow(const VictoryLocationPtr& vl) {
    // A slot whose value is not positive counts as unused, whatever its name.
    if (!vl || vl->Value <= 0)
        return "None\t0\t0\t0";
    return (vl->Name.empty() ? UnnamedVictoryLocation : vl->Name) + "\t" +
           std::to_string(vl->xDeploy) + "\t" + std::to_string(vl->yDeploy) + "\t" +
           std::to_string(vl->Value);
}

// Reads one line per slot, in order, up to MaxVictoryLocations lines. A null slot still consumes
// its line, so later rows stay aligned with their slots.
void readVictoryLocations(BattleClass& battle, LineReader& lines) {
    TextColumns columns;
    for (int32_t i = 0; i < MaxVictoryLocations && !lines.atEnd(); ++i) {
        std::string_view line = lines.next();
        VictoryLocationClass* vl = battle.VictoryLocation[i].get();
        if (!vl)
            continue;
        columns.assign(line);
        vl->Name = std::string(columns[1]);
        vl->xDeploy = Text::toInt32(columns[2]);
        vl->yDeploy = Text::toInt32(columns[3]);
        vl->Value = Text::toInt32(columns[4]);
    }
}

void readZoneTable(LineReader& lines, int32_t size, const ZoneRowSetter& set) {
    // Skips forward to and including the '&' line. When there is none, the reader is at its end
    // and the loop below reads nothing.
    while (!lines.atEnd())
        if (lines.next().starts_with('&'))
            break;
    // Column 1 is the row's index, then its cells.
    std::vector<int32_t> numbers(static_cast<size_t>(std::max(size, 0)) + 1);
    std::string_view line;
    while (!lines.atEnd() && !line.starts_with('#')) {
        line = lines.next();
        // Without a setter, every line is still consumed, so the reader ends past the table. The
        // '#' line ends the loop through its condition.
        if (line.empty() || line.starts_with('#') || !set)
            continue;
        // The number buffer holds one index value plus size cell values, which is why it was sized
        // at size + 1.
        TextColumns::numbers(line, numbers.data(), static_cast<int32_t>(numbers.size()));
        const int32_t row = numbers[0];
        if (row < 0 || row >= size) {
            host().messageBox("deployment tile line index out of range: " + std::to_string(row));
            continue;
        }
        set(row, numbers.data() + 1);
    }
}

FolderItemPtr targetInFolder(const FolderItemPtr& folder, const std::string& name) {
    if (!folder)
        return nullptr;
    // Paths use ':' as the separator, so one is appended before the name when it is missing.
    std::string path = folder->absolutePath();
    if (path.empty())
        return nullptr;
    if (path.back() != ':')
        path += ':';
    FolderItemPtr target = FolderItem::fromPath(path + name);
    // A file that does not exist yet is accepted. Only folders and existing read-only files are
    // refused.
    if (!target || target->isFolder() || (target->exists() && !target->isWritable()))
        return nullptr;
    return target;
}

FolderItemPtr askForSaveTarget(const std::string& prompt, const std::string& suggestedName,
                               const std::string& title, const std::string& filter) {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::SaveFile;
    request.initialFolder = FolderItem::fromPath(app().gmGetCC2DataBattlesFolder("", ""));
    request.prompt = prompt;
    request.suggestedName = suggestedName;
    request.title = title;
    request.filter = filter;
    return host().fileDialog(request);
}

bool writeGameTextFile(const FolderItemPtr& file, const std::vector<std::string>& lines) {
    if (!file)
        return false;
    std::unique_ptr<BinaryStream> stream = BinaryStream::create(*file, "special/CC2TXT");
    // The outcome starts as whether the stream was created, then becomes close()'s result, so a
    // failed close also counts as a failure.
    bool written = stream != nullptr;
    if (stream) {
        for (const std::string& line : lines)
            app().gmWriteLine(*stream, EOL_CR, line);
        written = stream->close();
    }
    if (!written) {
        // Falls back to the bare name when the item has no absolute path.
        std::string path = file->absolutePath();
        host().messageBox("file could not be written: " +
                          HostText::shown(path.empty() ? file->name() : path));
        return false;
    }
    return true;
}

void cleanFolderOf(const FolderItemPtr& file) {
    // Does nothing for a null file. Otherwise the parent folder is passed to DeleteSpecialFile.
    if (file)
        app().DeleteSpecialFile(file->parent());
}

} // namespace BattleFileSupport
