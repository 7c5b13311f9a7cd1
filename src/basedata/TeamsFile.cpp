/*
 * Reads the game's Teams table and its TeamDesc companion into the team records already allocated
 * in App::gTeams. LoadCC2FileTeams opens Teams from the base folder or by asking the user, then
 * finds the description file beside it. It reads Teams first, so gTeamsMax is known when the
 * descriptions are applied. Rows are matched to records by a team-number column, and a row with no
 * valid number or an empty record slot is skipped.
 */
#include "basedata/BaseFileLookup.h"
#include "basedata/TeamClass.h"
#include "core/App.h"
#include "core/LineReader.h"
#include "core/Text.h"
#include "core/TextColumns.h"
#include "platform/Paths.h"

using BaseFileLookup::OpenedFile;

namespace {

// These are column positions in a split Teams line. The member columns take MaxSoldiersPerTeam
// places, starting at TeamsColumnFirstMember.
constexpr int32_t TeamsColumnTeamNumber = 5;
constexpr int32_t TeamsColumnValue = 7;
constexpr int32_t TeamsColumnStyle = 9;
constexpr int32_t TeamsColumnReqType = 10;
constexpr int32_t TeamsColumnFirstMember = 12;

// A title or blank line inside a table has no team number; taking it as team 0 would
// overwrite the game's first team type with it.
bool teamNumberOf(std::string_view text, int32_t& number) {
    // Non-numeric cells are rejected first. Numbers outside 0..MaxTeams-1 are refused so that the
    // result can index gTeams directly.
    if (!BaseFileLookup::holdsNumber(text))
        return false;
    number = Text::toInt32(text);
    return number >= 0 && number < MaxTeams;
}

// Each table line is split into its columns once.
void readTeams(App& a, BinaryStream& stream) {
    LineReader lines(stream, a.gmDetermineEOL_Delimiter(stream), a.gEliminateEmptyInputColumns);
    // Reset here so the value reflects only this file's rows. readTeamDesc treats 0 as "no limit".
    a.gTeamsMax = 0;
    std::string_view line;
    // Skips the preamble up to and including the line starting with '&', which opens the table.
    while (!lines.atEnd() && !line.starts_with('&'))
        line = lines.next();
    TextColumns columns;
    while (!lines.atEnd() && !line.starts_with('#')) {
        line = lines.next();
        // The closing '#' line is read inside the loop; continue hands it to the loop condition,
        // which then stops.
        if (line.starts_with('#'))
            continue;
        columns.assign(line);
        int32_t number = 0;
        if (!teamNumberOf(columns[TeamsColumnTeamNumber], number))
            continue;
        const TeamPtr& entry = a.gTeams[static_cast<size_t>(number)];
        if (!entry)
            continue;
        if (number > a.gTeamsMax)
            a.gTeamsMax = number;
        TeamClass& team = *entry;
        team.ShortName = columns[1];
        team.ShortDescription = columns[2];
        team.LongName = columns[3];
        team.Nationality = columns[4];
        team.Value = Text::toInt32(columns[TeamsColumnValue]);
        team.Style = Text::toInt32(columns[TeamsColumnStyle]);
        team.ReqType = Text::toInt32(columns[TeamsColumnReqType]);
        team.MemberCount = 0;
        // A negative member cell marks an empty slot, and every nonnegative cell counts. For
        // example, 3, -1, 7 followed by all -1 gives MemberCount 2.
        for (int32_t c = TeamsColumnFirstMember; c < TeamsColumnFirstMember + MaxSoldiersPerTeam;
             ++c)
            if (Text::toInt32(columns[c]) >= 0)
                ++team.MemberCount;
    }
    stream.close();
}

void readTeamDesc(App& a, BinaryStream& stream) {
    LineReader lines(stream, a.gmDetermineEOL_Delimiter(stream), a.gEliminateEmptyInputColumns);
    std::string_view line;
    TextColumns columns;
    while (!lines.atEnd() && !line.starts_with('#')) {
        line = lines.next();
        if (line.empty() || line.starts_with('#'))
            continue;
        columns.assign(line);
        int32_t number = 0;
        if (!teamNumberOf(columns[1], number))
            continue;
        const TeamPtr& team = a.gTeams[static_cast<size_t>(number)];
        // A description is taken only for team numbers up to the highest one the Teams table
        // filled. When gTeamsMax is 0 (no Teams rows were read, or only team 0), every valid
        // number is taken.
        if (team && (number <= a.gTeamsMax || a.gTeamsMax == 0))
            team->LongDescription = columns[2];
    }
    stream.close();
}

// "Teams" chosen under another name pairs with that name less its last letter plus "Desc".
OpenedFile findTeamDesc(App& a, const OpenedFile& teams) {
    // A file that opened is no folder: its path needs no look at it.
    const std::string teamsPath = teams.stream ? Paths::colonFromHost(teams.item->hostPath(), false)
                                               : teams.item->absolutePath();
    // An empty path skips the sibling attempt and goes straight to the normal lookup.
    if (!teamsPath.empty()) {
        OpenedFile beside;
        // The last character of the path is replaced: for example, "…:Teams" becomes "…:TeamDesc".
        beside.stream =
            BinaryStream::openPath(teamsPath.substr(0, teamsPath.size() - 1) + "Desc", beside.item);
        if (beside.stream)
            return beside;
    }
    // Used when no sibling file opens.
    return BaseFileLookup::openInBaseOrAskFor(a, "TeamDesc");
}

} // namespace

void App::LoadCC2FileTeams() {
    const OpenedFile teams = BaseFileLookup::openInBaseOrAskFor(*this, "Teams");
    // Only a missing Teams item stops the load. A Teams item that did not open still lets a
    // description file be found and read.
    if (!teams.item)
        return;
    // The description file is located before Teams is read, since findTeamDesc needs only the
    // Teams item.
    const OpenedFile teamDesc = findTeamDesc(*this, teams);
    if (teams.stream)
        readTeams(*this, *teams.stream);
    if (teamDesc.stream)
        readTeamDesc(*this, *teamDesc.stream);
}
