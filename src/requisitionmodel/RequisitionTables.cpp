/*
 * Reads entries of the application's team and nation tables by index, giving an empty pointer for
 * any index outside the table. A team comes back as a reference into the table, while a nation
 * comes back as its own shared pointer.
 */
#include "requisitionmodel/RequisitionTables.h"
#include "core/App.h"
#include <memory>
#include <vector>

namespace {

template <typename Record>
const std::shared_ptr<Record>& entryAt(const std::vector<std::shared_ptr<Record>>& table,
                                       int32_t index) {
    // The function-local static gives an out-of-range read an empty pointer that outlives the
    // call, so the reference returned here never dangles.
    static const std::shared_ptr<Record> none;
    if (index < 0 || static_cast<size_t>(index) >= table.size())
        return none;
    return table[static_cast<size_t>(index)];
}

} // namespace

const TeamPtr& RequisitionTeam(int32_t classNumber) {
    return entryAt(app().gTeams, classNumber);
}

NationPtr RequisitionNation(int32_t index) {
    return entryAt(app().gMainFourNations, index);
}

// Example: a team of 7 members whose short description is "Rifles" gives "Rifles  (7 soldiers)"; a
// count of 0 or below gives "Rifles" alone.
std::string TeamDescriptionWithSoldiers(const TeamClass& team) {
    const int32_t n = team.MemberCount;
    if (n < 1)
        return team.ShortDescription;
    return team.ShortDescription + "  (" + std::to_string(n) +
           (n == 1 ? " soldier)" : " soldiers)");
}
