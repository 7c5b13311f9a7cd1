#include "requisitionmodel/RequisitionTables.h"
#include "core/App.h"
#include <memory>
#include <vector>

namespace {

template <typename Record>
std::shared_ptr<Record> entryAt(const std::vector<std::shared_ptr<Record>>& table, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= table.size())
        return nullptr;
    return table[static_cast<size_t>(index)];
}

} // namespace

const TeamPtr& RequisitionTeam(int32_t classNumber) {
    static const TeamPtr none;
    const std::vector<TeamPtr>& teams = app().gTeams;
    if (classNumber < 0 || static_cast<size_t>(classNumber) >= teams.size())
        return none;
    return teams[static_cast<size_t>(classNumber)];
}

NationPtr RequisitionNation(int32_t index) {
    return entryAt(app().gMainFourNations, index);
}

std::string TeamDescriptionWithSoldiers(const TeamClass& team) {
    const int32_t n = team.MemberCount;
    if (n < 1)
        return team.ShortDescription;
    return team.ShortDescription + "  (" + std::to_string(n) +
           (n == 1 ? " soldier)" : " soldiers)");
}
