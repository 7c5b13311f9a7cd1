/*
 * Keeps each side's roster of requisitioned teams in the window's myTeams. InitMyTeams fills the
 * roster from a battle and keeps that battle and the main window. AddMyTeamsEntry and
 * DeleteMyTeamsEntry then edit the roster under the side and capacity rules, and each redraws the
 * roster places. StoreChangesBack writes the roster back into the kept battle. Until InitMyTeams
 * has been given a battle, StoreChangesBack writes nothing.
 */
#include "basedata/PictureResources.h"
#include "core/App.h"
#include "core/Text.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "requisitionmodel/RequisitionTables.h"
#include "requisitionwindow/WindowRequisition.h"

namespace {

// Any type other than infantry counts as support here, so callers must have checked the type
// first.
int32_t slotsOfType(int32_t reqType) {
    return reqType == ReqTypeInfantry ? MaxInfantryTeams : MaxSupportTeams;
}

// The first empty slot of a side's list, or none when the list is full or has no such type.
FighterPtr firstFreeSlot(const WindowRequisition::Roster& roster, int32_t side, int32_t reqType) {
    // Without this check an odd type would index myTeams past the two lists that are in use.
    if (reqType != ReqTypeInfantry && reqType != ReqTypeSupport)
        return nullptr;
    for (int32_t k = 0; k < slotsOfType(reqType); ++k) {
        const FighterPtr& slot = roster[side][reqType][k];
        // A slot counts as free when its class id is -1; null slots are passed over.
        if (slot && slot->TeamClassID == -1)
            return slot;
    }
    return nullptr;
}

std::string sideName(int32_t side) {
    // Nation entries 0 and 3 give Blue's and Red's names, the same entries the window captions
    // use; the fixed names cover an absent entry.
    NationPtr nation = RequisitionNation(side == SideBlue ? 0 : 3);
    if (nation)
        return nation->LongName;
    return side == SideBlue ? "Blue Side" : "Red Side";
}

// Example: infantry and support both cut gives "Too many <infantry> teams and too many <support>
// teams defined for <side>! ..."; support alone gives only the support clause.
std::string overflowWarning(int32_t side, bool infantry, bool support) {
    const std::vector<std::string>& ui = app().gUIstrings;
    std::string text;
    if (infantry) {
        text = "Too many " + ui[UIstringInfantry] + " teams";
        if (support)
            text += " and too many " + ui[UIstringSupport] + " teams";
    } else {
        text = "Too many " + ui[UIstringSupport] + " teams";
    }
    return text + " defined for " + sideName(side) + "! List is cut at the end!";
}

std::string limitMessage(int32_t reqType) {
    const std::vector<std::string>& ui = app().gUIstrings;
    if (reqType == ReqTypeInfantry) {
        const std::string& label = ui[UIstringInfantry];
        return "Only " + std::to_string(MaxInfantryTeams) + " " + label +
               " teams are allowed. You must retire an " + label +
               " team first (by clicking on it) to free a slot.";
    }
    const std::string& label = ui[UIstringSupport];
    return "Only " + std::to_string(MaxSupportTeams) + " " + label +
           " teams are allowed. You must retire a " + label +
           " team first (by clicking on it) to free a slot.";
}

// The lists hold infantry and support teams only; a team of any other type would otherwise
// be refused without a word.
std::string unknownTypeMessage(int32_t reqType) {
    const std::vector<std::string>& ui = app().gUIstrings;
    return "This team cannot be requisitioned: its requisition type " + std::to_string(reqType) +
           " is neither " + ui[UIstringInfantry] + " nor " + ui[UIstringSupport] + ".";
}

} // namespace

// Each slot of both sides and both types gets its own fighter object, made on first use and reset
// to empty (class id -1) on every call, so Restore starts from a clean roster.
void WindowRequisition::InitMyTeams(const BattlePtr& battle, WindowRozuruRidiv* window) {
    for (int32_t side = 0; side < MaxSides; ++side)
        for (int32_t type = ReqTypeInfantry; type <= ReqTypeSupport; ++type)
            for (int32_t slot = 0; slot < MaxTeamsPerSide; ++slot) {
                FighterPtr& f = myTeams[side][type][slot];
                if (!f)
                    f = std::make_shared<FighterClass>();
                f->Init();
                f->TeamClassID = -1;
            }

    if (battle) {
        // Both sides' warnings are kept, Blue first: the Red one alone would hide that the
        // Blue roster was cut too, and Accept would drop its cut teams without a word.
        std::string warnings;
        // Battle teams are taken in battle order into the first free slot of their type, so the
        // roster keeps their relative order. Entries that are empty, out of range, unknown or of
        // another type are skipped without a warning.
        for (int32_t side = 0; side < MaxSides; ++side) {
            bool overflow[2] = {false, false};
            for (int32_t j = 0; j < MaxTeamsPerSide; ++j) {
                const FighterPtr& from = battle->BattleTeams[side][j];
                if (!from || from->TeamClassID == -1)
                    continue;
                const int32_t id = from->TeamClassID;
                if (id < 0 || id >= MaxTeams)
                    continue;
                TeamPtr team = RequisitionTeam(id);
                if (!team || team->ReqType >= 2 || team->ReqType < 0)
                    continue;
                // The battle's fighter is assigned into the roster's own object rather than
                // sharing the pointer, so edits stay out of the battle until Accept.
                FighterPtr to = firstFreeSlot(myTeams, side, team->ReqType);
                if (to)
                    *to = *from;
                else
                    overflow[team->ReqType] = true;
            }
            if (overflow[ReqTypeInfantry] || overflow[ReqTypeSupport]) {
                if (!warnings.empty())
                    warnings += "\n";
                warnings +=
                    overflowWarning(side, overflow[ReqTypeInfantry], overflow[ReqTypeSupport]);
            }
        }
        if (!warnings.empty())
            ShowInfoPanelAttention("Warning:", warnings);
    }
    // These are kept even when battle is null; StoreChangesBack and Restore then do nothing.
    myReturnBattle = battle;
    myReturnWindow = window;
}

void WindowRequisition::AddMyTeamsEntry(int32_t side, int32_t classNumber) {
    // The side rules run before the type and capacity checks, so a team of the wrong side is
    // refused for that reason even when its list is full.
    if (side < 0 || side >= MaxSides || classNumber < 0 || classNumber > MaxTeams)
        return;
    TeamPtr team = RequisitionTeam(classNumber);
    if (!team)
        return;

    // A refusal clears the short description and shows the text in the info panel with the
    // attention icon.
    auto refuse = [this](const std::string& text) {
        StaticTextMouseOverDesc.setText("");
        ShowInfoPanelAttention("Message:", text);
    };
    const std::string code = Text::upper(team->Nationality);
    if (side == SideBlue) {
        // On the Blue list a team is refused when its nationality identifies as any side number
        // above Blue's.
        if (app().gmIdentifySide(code) > SideBlue) {
            refuse(myMsgText[0]);
            return;
        }
    } else if (!myAllowAxisCapturedTeams && app().gmIdentifySide(code) == SideBlue) {
        refuse(myMsgText[1]);
        return;
    }

    if (team->ReqType != ReqTypeInfantry && team->ReqType != ReqTypeSupport) {
        refuse(unknownTypeMessage(team->ReqType));
        return;
    }
    FighterPtr slot = firstFreeSlot(myTeams, side, team->ReqType);
    if (!slot) {
        refuse(limitMessage(team->ReqType));
        return;
    }
    // The fighter is reset before the class id is set, so nothing from the slot's earlier team
    // stays behind.
    slot->Init();
    slot->TeamClassID = classNumber;
    AdjustTextsToMyTeams();
}

void WindowRequisition::DeleteMyTeamsEntry(int32_t side, int32_t reqType, int32_t slot) {
    if (side < 0 || side >= MaxSides || reqType < ReqTypeInfantry || reqType > ReqTypeSupport ||
        slot < 0 || slot >= MaxTeamsPerSide)
        return;
    // Later entries are shifted one slot down to close the gap. Example: retiring slot 1 of A, B,
    // C, empty leaves A, C, empty, empty.
    auto& list = myTeams[side][reqType];
    for (int32_t i = slot; i < MaxTeamsPerSide - 1; ++i)
        if (list[i] && list[i + 1])
            *list[i] = *list[i + 1];
    // The last slot is emptied because its team has already been copied one place down.
    if (FighterPtr& last = list[MaxTeamsPerSide - 1]) {
        last->Init();
        last->TeamClassID = -1;
    }
    AdjustTextsToMyTeams();
}

void WindowRequisition::StoreChangesBack() {
    if (!myReturnBattle)
        return;
    for (int32_t side = 0; side < MaxSides; ++side) {
        // Infantry and then support teams are packed into consecutive battle slots, skipping empty
        // roster slots. Example: 2 infantry and 1 support fill battle slots 0 and 1 with infantry
        // and slot 2 with support.
        auto& slots = myReturnBattle->BattleTeams[side];
        int32_t j = 0;
        for (int32_t type = ReqTypeInfantry; type <= ReqTypeSupport; ++type)
            for (int32_t k = 0; k < slotsOfType(type); ++k) {
                const FighterPtr& from = myTeams[side][type][k];
                if (!from || from->TeamClassID < 0 || j >= BattleTeamSlotsPerSide || !slots[j])
                    continue;
                *slots[j] = *from;
                ++j;
            }
        // The battle slots after the packed ones are reset, so teams retired here leave the battle
        // too.
        for (; j < BattleTeamSlotsPerSide; ++j)
            if (slots[j])
                slots[j]->Init();
    }
    // The main window may have been closed since it handed the battle over; only the main
    // window that exists now can be refreshed, and only when it is the one that was kept.
    if (myReturnWindow && WindowRozuruRidiv::exists() &&
        &WindowRozuruRidiv::instance() == myReturnWindow) {
        myReturnWindow->InitListBoxTeams(SideBlue);
        myReturnWindow->InitListBoxTeams(SideRed);
    }
}
