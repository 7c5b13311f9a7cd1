/*
 * Fills the pool list with one group row per nationality, style and requisition type, and adds or
 * removes a group's team rows as it opens or closes. A group row is marked by a blank at the start
 * of its class column, and a team row holds its class number there. Selecting a team row shows it
 * in the info panel. Double-clicking a team row requisitions it for the side whose tab is showing.
 * Building the pool can also enter unknown nationality codes into the nation table.
 */
#include "core/App.h"
#include "core/Text.h"
#include "requisitionmodel/PoolColumns.h"
#include "requisitionmodel/RequisitionTables.h"
#include "requisitionwindow/WindowRequisition.h"

namespace {

std::string reqTypeText(int32_t reqType) {
    return app().gUIstrings[reqType == ReqTypeInfantry ? UIstringInfantry : UIstringSupport];
}

// Styles 0 to 2 read as army and 3 to 5 as airborne; every other value, negative ones included,
// reads as special.
std::string styleText(int32_t style) {
    if (style >= 0 && style <= 2)
        return app().gUIstrings[UIstringArmy];
    if (style >= 3 && style <= 5)
        return app().gUIstrings[UIstringAirborne];
    return app().gUIstrings[UIstringSpecial];
}

bool isFree(const NationClass& nation) {
    return nation.ID == EmptyNationID || nation.ID.empty();
}

// The side title shown for a nation code. A code that no entry holds is entered into the first
// free entry as a nation of neither side. Every entry is searched for the code before a free
// one is taken, so that a free entry ahead of the code's own never comes to hold it twice.
std::string sideTitleOfCode(const std::string& code) {
    for (int32_t j = 0; j < MaxNationalityIDs; ++j) {
        NationPtr nation = RequisitionNation(j);
        if (nation && Text::equalsIgnoreCase(nation->ID, code))
            return nation->LongName;
    }
    for (int32_t j = 0; j < MaxNationalityIDs; ++j) {
        NationPtr nation = RequisitionNation(j);
        if (!nation || !isFree(*nation))
            continue;
        // Taking the free entry changes the shared nation table itself, so later lookups of the
        // same code find this entry.
        nation->ID = code;
        nation->Side = SideNeutral;
        nation->LongName = "undefined";
        nation->AssignInternalFlag();
        return nation->LongName;
    }
    // When the code is unknown and no entry is free, the side column stays empty.
    return {};
}

} // namespace

bool WindowRequisition::IsPoolGroupRow(int32_t row) const {
    const std::string kind = ListBoxPool.cell(row, PoolColumnClass);
    return !kind.empty() && kind.front() == ' ';
}

void WindowRequisition::InitForcesPool() {
    ListBox& pool = ListBoxPool;
    pool.removeAllRows();
    pool.setColumnAlignment(PoolColumnTeam, TextAlign::Left);
    pool.setColumnAlignment(PoolColumnValue, TextAlign::Left);
    pool.setColumnAlignment(PoolColumnNationality, TextAlign::Center);
    pool.setColumnAlignment(PoolColumnStyle, TextAlign::Center);
    pool.setColumnAlignment(PoolColumnReqType, TextAlign::Center);
    pool.setColumnAlignment(PoolColumnClass, TextAlign::Right);
    pool.setColumnAlignment(PoolColumnSide, TextAlign::Center);

    // The loop includes gTeamsMax itself; missing entries are skipped.
    for (int32_t i = 0; i <= app().gTeamsMax; ++i) {
        const TeamPtr& team = RequisitionTeam(i);
        if (!team)
            continue;
        const std::string style = std::to_string(team->Style);
        const std::string reqType = std::to_string(team->ReqType);
        bool found = false;
        // A linear search over the rows built so far: nationality matches ignoring case, style and
        // type as exact digit strings. Example: teams of "us" and "US" with style 1 and type 0
        // share one group.
        for (int32_t r = 0; !found && r < pool.rowCount(); ++r)
            found =
                Text::equalsIgnoreCase(pool.cell(r, PoolColumnNationality), team->Nationality) &&
                pool.cell(r, PoolColumnStyle) == style &&
                pool.cell(r, PoolColumnReqType) == reqType;
        if (found)
            continue;

        const std::string code = Text::upper(team->Nationality);
        pool.addFolder("");
        const int32_t r = pool.lastIndex();
        pool.setCell(r, PoolColumnTeam,
                     " " + team->Nationality + " " + reqTypeText(team->ReqType) + " " +
                         styleText(team->Style));
        pool.setCell(r, PoolColumnNationality, team->Nationality);
        pool.setCell(r, PoolColumnStyle, style);
        pool.setCell(r, PoolColumnReqType, reqType);
        // The leading blank is what IsPoolGroupRow looks for; a team row's number never starts
        // with one.
        pool.setCell(r, PoolColumnClass, " " + code);
        pool.setCell(r, PoolColumnSide, sideTitleOfCode(code));
    }
    pool.setSortedColumn(PoolColumnTeam);
    pool.sort();
}

void WindowRequisition::ListBoxPool_ExpandRow(int32_t row) {
    ListBox& pool = ListBoxPool;
    // The selection is cleared before the group's team rows are added.
    pool.setListIndex(-1);
    const std::string nationality = pool.cell(row, PoolColumnNationality);
    const std::string style = pool.cell(row, PoolColumnStyle);
    const std::string reqType = pool.cell(row, PoolColumnReqType);
    const int32_t teamsMax = app().gTeamsMax;
    for (int32_t i = 0; i <= teamsMax; ++i) {
        const TeamPtr& team = RequisitionTeam(i);
        // A team row is added for every table entry matching the group's three keys, compared the
        // same way the groups were built.
        if (!team || !Text::equalsIgnoreCase(nationality, team->Nationality) ||
            !Text::equalsIgnoreCase(style, std::to_string(team->Style)) ||
            !Text::equalsIgnoreCase(reqType, std::to_string(team->ReqType)))
            continue;
        pool.addRow("");
        const int32_t r = pool.lastIndex();
        pool.setCell(r, PoolColumnTeam, team->LongName);
        pool.setCell(r, PoolColumnClass, std::to_string(team->ClassIndex));
        pool.setCell(r, PoolColumnValue, app().gmSpaceFormat(team->Value, 3));
        pool.setCell(r, PoolColumnNationality, team->Nationality);
        pool.setRowPicture(r, team->LargeIcon);
    }
    pool.setSortedColumn(PoolColumnValue);
    pool.sort();
}

// Counts the team rows after the group row up to the next group row or the end, then removes them
// from the bottom up so the indices still to be removed do not shift. Example: group at 4 with
// team rows 5 to 7 removes 7, 6, 5.
void WindowRequisition::ListBoxPool_CollapseRow(int32_t row) {
    ListBox& pool = ListBoxPool;
    int32_t n = 0;
    while (row + n + 1 < pool.rowCount() && !IsPoolGroupRow(row + n + 1))
        ++n;
    for (int32_t r = row + n; r > row; --r)
        pool.removeRow(r);
}

void WindowRequisition::ListBoxPool_DoubleClick() {
    ListBox& pool = ListBoxPool;
    const int32_t r = pool.listIndex();
    if (r < 0)
        return;
    if (IsPoolGroupRow(r)) {
        pool.setExpanded(r, !pool.expanded(r));
        return;
    }
    // The tab's value is taken as the side, so the roster showing receives the team.
    AddMyTeamsEntry(TabPanelForces.value(), Text::toInt32(pool.cell(r, PoolColumnClass)));
}

void WindowRequisition::ListBoxPool_Change() {
    const ListBox& pool = ListBoxPool;
    const int32_t r = pool.listIndex();
    if (r < 0 || r >= pool.rowCount() || IsPoolGroupRow(r)) {
        ShowALittleHelpText();
        return;
    }
    const int32_t c = Text::toInt32(pool.cell(r, PoolColumnClass));
    // A class number outside 0..gTeamsMax, or one with no entry, falls back to the usage help.
    TeamPtr team = c >= 0 && c <= app().gTeamsMax ? RequisitionTeam(c) : nullptr;
    if (!team) {
        ShowALittleHelpText();
        return;
    }
    ShowTeamInInfoPanel(*team);
}
