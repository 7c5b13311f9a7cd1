#include "basedata/BaseFileLookup.h"
#include "basedata/TeamClass.h"
#include "core/App.h"
#include "core/Text.h"

namespace {

constexpr int32_t TeamsColumnTeamNumber = 5;
constexpr int32_t TeamsColumnValue = 7;
constexpr int32_t TeamsColumnStyle = 9;
constexpr int32_t TeamsColumnReqType = 10;
constexpr int32_t TeamsColumnFirstMember = 12;

bool beginsWith(const std::string& line, char c) {
    return !line.empty() && line.front() == c;
}

// A title or blank line inside a table has no team number; taking it as team 0 would
// overwrite the game's first team type with it.
bool teamNumberOf(App& a, const std::string& line, int32_t column, int32_t& number) {
    std::string text = a.gmSpalte(line, column);
    if (!BaseFileLookup::holdsNumber(text))
        return false;
    number = Text::toInt32(text);
    return number >= 0 && number < MaxTeams;
}

void readTeams(App& a, const FolderItemPtr& file) {
    std::unique_ptr<BinaryStream> stream = BinaryStream::open(*file);
    if (!stream)
        return;
    int32_t eol = a.gmDetermineEOL_Delimiter(*stream);
    a.gTeamsMax = 0;
    std::string line;
    while (!stream->eof() && !beginsWith(line, '&'))
        line = a.gmReadLine(*stream, eol);
    while (!stream->eof() && !beginsWith(line, '#')) {
        line = a.gmReadLine(*stream, eol);
        int32_t number = 0;
        if (beginsWith(line, '#') || !teamNumberOf(a, line, TeamsColumnTeamNumber, number))
            continue;
        const TeamPtr& entry = a.gTeams[static_cast<size_t>(number)];
        if (!entry)
            continue;
        if (number > a.gTeamsMax)
            a.gTeamsMax = number;
        TeamClass& team = *entry;
        team.ShortName = a.gmSpalte(line, 1);
        team.ShortDescription = a.gmSpalte(line, 2);
        team.LongName = a.gmSpalte(line, 3);
        team.Nationality = a.gmSpalte(line, 4);
        team.Value = Text::toInt32(a.gmSpalte(line, TeamsColumnValue));
        team.Style = Text::toInt32(a.gmSpalte(line, TeamsColumnStyle));
        team.ReqType = Text::toInt32(a.gmSpalte(line, TeamsColumnReqType));
        team.MemberCount = 0;
        for (int32_t c = TeamsColumnFirstMember; c < TeamsColumnFirstMember + MaxSoldiersPerTeam;
             ++c)
            if (Text::toInt32(a.gmSpalte(line, c)) >= 0)
                ++team.MemberCount;
    }
    stream->close();
}

void readTeamDesc(App& a, const FolderItemPtr& file) {
    std::unique_ptr<BinaryStream> stream = BinaryStream::open(*file);
    if (!stream)
        return;
    int32_t eol = a.gmDetermineEOL_Delimiter(*stream);
    std::string line;
    while (!stream->eof() && !beginsWith(line, '#')) {
        line = a.gmReadLine(*stream, eol);
        int32_t number = 0;
        if (line.empty() || beginsWith(line, '#') || !teamNumberOf(a, line, 1, number))
            continue;
        const TeamPtr& team = a.gTeams[static_cast<size_t>(number)];
        if (team && (number <= a.gTeamsMax || a.gTeamsMax == 0))
            team->LongDescription = a.gmSpalte(line, 2);
    }
    stream->close();
}

// "Teams" chosen under another name pairs with that name less its last letter plus "Desc".
FolderItemPtr findTeamDesc(App& a, const FolderItemPtr& teams) {
    std::string teamsPath = teams->absolutePath();
    if (!teamsPath.empty()) {
        FolderItemPtr beside =
            BaseFileLookup::itemAt(teamsPath.substr(0, teamsPath.size() - 1) + "Desc");
        if (isReadableFile(beside))
            return beside;
    }
    return BaseFileLookup::inBaseOrAskFor(a, "TeamDesc");
}

} // namespace

void App::LoadCC2FileTeams() {
    FolderItemPtr teams = BaseFileLookup::inBaseOrAskFor(*this, "Teams");
    if (!teams)
        return;
    FolderItemPtr teamDesc = findTeamDesc(*this, teams);
    readTeams(*this, teams);
    if (teamDesc)
        readTeamDesc(*this, teamDesc);
}
