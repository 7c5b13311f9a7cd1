#include "requisitionmodel/RequisitionTables.h"
#include "core/App.h"

TeamPtr RequisitionTeam(int32_t classNumber) {
    const auto& teams = app().gTeams;
    if (classNumber < 0 || static_cast<size_t>(classNumber) >= teams.size())
        return nullptr;
    return teams[static_cast<size_t>(classNumber)];
}

NationPtr RequisitionNation(int32_t index) {
    const auto& nations = app().gMainFourNations;
    if (index < 0 || static_cast<size_t>(index) >= nations.size())
        return nullptr;
    return nations[static_cast<size_t>(index)];
}

std::string TeamDescriptionWithSoldiers(const TeamClass& team) {
    const int32_t n = team.MemberCount;
    if (n < 1)
        return team.ShortDescription;
    return team.ShortDescription + "  (" + std::to_string(n) +
           (n == 1 ? " soldier)" : " soldiers)");
}
