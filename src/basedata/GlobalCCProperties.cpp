/*
 * Resets the App's base-data tables to placeholders before a load. Every team slot from 0 to
 * MaxTeams gets a team named by its number, with texts saying it is undefined. The battle list is
 * emptied, and each nation slot takes its preset. gmIdentifySide then looks a nation code up among
 * those nation slots.
 */
#include "basedata/NationClass.h"
#include "basedata/TeamClass.h"
#include "battle/BattleClass.h"
#include "core/App.h"
#include "core/Text.h"

void App::InitGlobalCCProperties() {
    clearCC2Folders();
    gInternalColorDepth = 32;
    gProgressBarStepCount = 20;
    gTeamsMax = 0;

    // MaxTeams + 1 slots, so MaxTeams itself is a valid index.
    gTeams.assign(MaxTeams + 1, nullptr);
    for (int32_t i = 0; i <= MaxTeams; ++i) {
        auto team = std::make_shared<TeamClass>();
        team->Init();
        team->ClassIndex = i;
        team->ShortName = "Team #" + std::to_string(i);
        team->LongName = team->ShortName;
        team->ShortDescription = "not defined in base file 'Teams'";
        team->LongDescription = "This team with class number " + std::to_string(i) +
                                " is not defined inside the actual base file 'TeamDesc' or the "
                                "file 'TeamDesc' is missing.";
        gTeams[static_cast<size_t>(i)] = team;
    }

    gBatNames = nullptr;

    gMainFourNations.assign(MaxNationalityIDs + 1, nullptr);
    for (int32_t i = 0; i <= MaxNationalityIDs; ++i) {
        auto nation = std::make_shared<NationClass>();
        nation->Init(i);
        gMainFourNations[static_cast<size_t>(i)] = nation;
    }
}

int32_t App::gmIdentifySide(const std::string& nationCode) {
    // Only slots below MaxNationalityIDs are searched, case-insensitively; the first match's side
    // wins, and an unknown code is neutral.
    for (int32_t i = 0; i < MaxNationalityIDs && i < static_cast<int32_t>(gMainFourNations.size());
         ++i) {
        const NationPtr& nation = gMainFourNations[static_cast<size_t>(i)];
        if (nation && Text::equalsIgnoreCase(nation->ID, nationCode))
            return nation->Side;
    }
    return SideNeutral;
}
