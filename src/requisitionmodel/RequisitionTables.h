#pragma once
#include "basedata/NationClass.h"
#include "basedata/TeamClass.h"
#include <cstdint>
#include <string>

// Reads of the application's tables as the requisition code needs them: an index outside the
// table, or an entry that is absent, gives none. A team is handed out as the table holds it,
// valid until the table changes: a walk over the whole table takes no share of each entry.
const TeamPtr& RequisitionTeam(int32_t classNumber);
NationPtr RequisitionNation(int32_t index);

// A team type's short description followed by its soldier count: "  (1 soldier)",
// "  (7 soldiers)", nothing for none. The info panel and the roster places both show it.
std::string TeamDescriptionWithSoldiers(const TeamClass& team);
