/*
 * Writes and reads one side's order-of-battle text file. Lines builds the text: a version line,
 * the reinforcement date, two header rows, then one row per filled team slot between "&" and "@".
 * SaveToOOB writes those lines into a file named for the side, asks the user for a target when the
 * folder yields none, and cleans the folder only after a successful write. ReadFromOOBFile first
 * resets every team slot of the side, checks the version word "41", then reads the date and the
 * team rows back into the slots in order.
 */
#include "battle/OOBFile.h"
#include "basedata/TeamClass.h"
#include "battle/BattleFileSupport.h"
#include "core/App.h"
#include "core/Text.h"
#include "core/TextColumns.h"
#include "platform/Host.h"

using namespace BattleFileSupport;

namespace {

// Accepts 0 through MaxSides, both ends included; every entry point here returns early for any
// other value.
bool isSide(int32_t side) {
    return side >= 0 && side <= MaxSides;
}

// An invalid value is written as -1 whatever it holds, so a direction of 9 and one of -3 both come
// out as "-1".
std::string position(int32_t value, bool valid) {
    return valid ? std::to_string(value) : "-1";
}

// The comment column of a team row, empty when the row has none.
std::string commentColumn(const FighterClass& fighter) {
    // A comment kept from a read file is written back as it stands: a read "// Rifles" column
    // becomes CommentText "// Rifles" and is written again as "\t// Rifles".
    if (!fighter.CommentText.empty())
        return "\t" + fighter.CommentText;
    const App& a = app();
    int32_t id = fighter.TeamClassID;
    // A negative id becomes a huge size_t and fails the size test, so no out-of-range index into
    // gTeams is made.
    if (!a.gSaveWithComments || id > MaxTeams || static_cast<size_t>(id) >= a.gTeams.size() ||
        !a.gTeams[static_cast<size_t>(id)])
        return {};
    return "\t// " + a.gTeams[static_cast<size_t>(id)]->ShortName;
}

} // namespace

namespace CC2OOBFile {

std::string FileName(int32_t side) {
    return side == SideBlue ? "AlOOB" : (side == SideRed ? "AxOOB" : "XXXOOB");
}

std::vector<std::string> Lines(BattleClass& battle, int32_t side) {
    std::vector<std::string> lines;
    // An invalid side yields an empty list rather than a partial file.
    if (!isSide(side))
        return lines;
    lines.push_back("41\t\t\t\t\t\t// Version");
    // Written when the side has no date record.
    std::string date = "44\t9\t17\t13";
    if (const DateTimePtr& d = battle.ReinforcementDates[side])
        date = std::to_string(d->Year) + "\t" + std::to_string(d->Month) + "\t" +
               std::to_string(d->Day) + "\t" + std::to_string(d->Hour);
    lines.push_back(date + "\t\t\t// Date of reinforcements");
    lines.push_back("Team\t\t\tForced Setup");
    lines.push_back("Class\tRank\tMega-X\tMega-Y\tDirection\tMap");
    lines.push_back("&");
    // Filled slots are written one after another, so a gap in the slots is closed up: the reader
    // fills slots 0, 1, 2 in order, and a team in slot 3 behind an empty slot 2 comes back in slot
    // 2.
    for (int32_t slot = 0; slot < BattleTeamSlotsPerSide - 1; ++slot) {
        const FighterPtr& f = battle.BattleTeams[side][slot];
        if (!f || f->TeamClassID < 0)
            continue;
        // Each placement column is -1 when out of range: X or Y below 0, a direction outside 0 to
        // 7, or a map number below MinMapNumber.
        lines.push_back(
            std::to_string(f->TeamClassID) + "\t" + std::to_string(f->Skill) + "\t" +
            position(f->DeployX, f->DeployX >= 0) + "\t" + position(f->DeployY, f->DeployY >= 0) +
            "\t" +
            position(f->DeployDirection, f->DeployDirection >= 0 && f->DeployDirection <= 7) +
            "\t" + position(f->DeployMapFixing, f->DeployMapFixing >= MinMapNumber) +
            commentColumn(*f));
    }
    lines.push_back("@");
    return lines;
}

} // namespace CC2OOBFile

void BattleClass::SaveToOOB(const FolderItemPtr& folder, int32_t side) {
    if (!isSide(side))
        return;
    std::string name = CC2OOBFile::FileName(side);
    FolderItemPtr target = targetInFolder(folder, name);
    if (!target)
        target = askForSaveTarget("Enter a filename for saving the CC2-" + name + " file", name,
                                  "Save your CC2-" + name + " File", "special/CC2TXT;any file");
    // The folder is cleaned only when the write succeeded.
    if (target && writeGameTextFile(target, CC2OOBFile::Lines(*this, side)))
        cleanFolderOf(target);
}

// The file is opened at once: it opens exactly when it is a readable file, and a look at it
// first would cost as much as the opening.
void BattleClass::ReadFromOOBFile(const FolderItemPtr& file, int32_t side) {
    if (!isSide(side) || !file)
        return;
    std::unique_ptr<BinaryStream> stream = BinaryStream::open(*file);
    if (!stream)
        return;
    // Every slot of the side is made and reset, not just those that rows fill, so slots past the
    // last row read end up empty with TeamClassID -1.
    for (FighterPtr& slot : BattleTeams[side]) {
        if (!slot)
            slot = std::make_shared<FighterClass>();
        slot->Init();
    }
    App& a = app();
    LineReader lines(*stream, a.gmDetermineEOL_Delimiter(*stream), a.gEliminateEmptyInputColumns);
    // Cleared first, so any early return leaves VersionID empty.
    VersionID.clear();
    if (lines.atEnd()) {
        host().messageBox("empty file found.");
        stream->close();
        return;
    }
    // The first word must be "41", compared without regard to case.
    if (!Text::equalsIgnoreCase(Text::word(lines.next(), 1), "41")) {
        host().messageBox(side == SideBlue ? "no valid AlOOB file." : "no valid AxOOB file.");
        stream->close();
        return;
    }
    VersionID = "41";
    TextColumns columns;
    if (!lines.atEnd()) {
        // The second line's columns 1 to 4 give year, month, day and hour; the date record is made
        // if the side has none.
        columns.assign(lines.next());
        DateTimePtr& date = ReinforcementDates[side];
        if (!date)
            date = std::make_shared<DateTimeClass>();
        date->Year = Text::toInt32(columns[1]);
        date->Month = Text::toInt32(columns[2]);
        date->Day = Text::toInt32(columns[3]);
        date->Hour = Text::toInt32(columns[4]);
    }
    // Lines up to and including the first one starting with "&" are skipped; without such a line
    // no team is read.
    while (!lines.atEnd())
        if (lines.next().starts_with('&'))
            break;
    int32_t n = 0;
    while (!lines.atEnd()) {
        std::string_view line = lines.next();
        if (line.empty())
            continue;
        // Empty lines use no slot; a line starting with "#" or "@", or a full set of
        // MaxTeamsPerSide rows, ends the list.
        if (line.starts_with('#') || line.starts_with('@') || n == MaxTeamsPerSide)
            break;
        // The slot exists because the reset loop above made every slot of the side.
        FighterClass& f = *BattleTeams[side][n];
        f.Init();
        columns.assign(line);
        f.TeamClassID = Text::toInt32(columns[1]);
        f.Skill = Text::toInt32(columns[2]);
        f.DeployX = Text::toInt32(columns[3]);
        f.DeployY = Text::toInt32(columns[4]);
        f.DeployDirection = Text::toInt32(columns[5]);
        f.DeployMapFixing = Text::toInt32(columns[6]);
        // Columns 7 to 10 are joined with no separator, so a comment split by tabs loses them.
        for (int32_t c = 7; c <= 10; ++c)
            f.CommentText += columns[c];
        ++n;
    }
    stream->close();
}
