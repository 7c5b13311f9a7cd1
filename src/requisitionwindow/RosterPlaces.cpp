/*
 * Maps the 30 roster places of both sides to roster slots, and keeps each place's name,
 * description and icon in step with the roster. It also drives the info panel in its three modes:
 * the usage help, a team, or an attention message. Clicking a place's name or icon retires its
 * team, entering it shows the team, and leaving it shows the help again.
 */
#include "basedata/PictureResources.h"
#include "requisitionmodel/RequisitionTables.h"
#include "requisitionwindow/WindowRequisition.h"

namespace {

const char* const UsageHelp =
    "To requisition a team double click on its entry in the list of available teams above. To "
    "retire a team back from the list of selected teams click on the team you want to retire. "
    "To save your changes and go back to the main window press button 'Accept'.";

struct PlaceSlot {
    int32_t side;
    int32_t reqType;
    int32_t slot;
};

// Places 0..8 of a side show its infantry slots, places 9..14 its support slots.
PlaceSlot slotOfPlace(int32_t index) {
    // Example: place 27 is side 1, place 12 of that side, which gives support slot 3.
    const int32_t side = index / WindowRequisition::PlacesPerSide;
    const int32_t place = index % WindowRequisition::PlacesPerSide;
    if (place < MaxInfantryTeams)
        return {side, ReqTypeInfantry, place};
    return {side, ReqTypeSupport, place - MaxInfantryTeams};
}

} // namespace

FighterPtr WindowRequisition::RosterSlotOfPlace(int32_t index) const {
    if (index < 0 || index >= RosterPlaces)
        return nullptr;
    const PlaceSlot p = slotOfPlace(index);
    return myTeams[p.side][p.reqType][p.slot];
}

void WindowRequisition::AdjustTextsToMyTeams() {
    for (int32_t index = 0; index < RosterPlaces; ++index) {
        FighterPtr slot = RosterSlotOfPlace(index);
        if (!slot)
            continue;
        const int32_t id = slot->TeamClassID;
        // An empty slot (class id -1) or an id with no team entry clears the place's texts and
        // hides its icon.
        TeamPtr team = id >= 0 && id <= MaxTeams ? RequisitionTeam(id) : nullptr;
        Canvas& icon = CanvasForcesIcon[index];
        if (!team) {
            StaticTextForcesName[index].setText("");
            StaticTextForcesDesc[index].setText("");
            icon.setVisible(false);
            continue;
        }
        StaticTextForcesName[index].setText(team->LongName);
        StaticTextForcesDesc[index].setText(TeamDescriptionWithSoldiers(*team));
        // The icon shows only when the team has a large icon.
        icon.setVisible(team->LargeIcon != nullptr);
        icon.setBackdrop(team->LargeIcon);
    }
}

void WindowRequisition::ShowALittleHelpText() {
    StaticTextMouseOverName.setText("");
    StaticTextMouseOverDesc.setText("");
    StaticTextMouseOverLongDesc.setText(UsageHelp);
    CanvasMouseOverIcon.setVisible(false);
}

void WindowRequisition::ShowTeamInInfoPanel(const TeamClass& team) {
    StaticTextMouseOverName.setText(team.LongName);
    StaticTextMouseOverDesc.setText(TeamDescriptionWithSoldiers(team));
    StaticTextMouseOverLongDesc.setText(team.LongDescription);
    CanvasMouseOverIcon.setVisible(team.LargeIcon != nullptr);
    CanvasMouseOverIcon.setBackdrop(team.LargeIcon);
}

void WindowRequisition::ShowInfoPanelAttention(const std::string& title, const std::string& text) {
    StaticTextMouseOverName.setText(title);
    StaticTextMouseOverLongDesc.setText(text);
    CanvasMouseOverIcon.setBackdrop(AttentionIcon());
    // The short description is left as it was, so the caller decides whether to clear it.
    CanvasMouseOverIcon.setVisible(true);
}

void WindowRequisition::RetireAtPlace(int32_t index) {
    // The index is not checked here; DeleteMyTeamsEntry ignores any side or slot outside its
    // range.
    const PlaceSlot p = slotOfPlace(index);
    DeleteMyTeamsEntry(p.side, p.reqType, p.slot);
}

void WindowRequisition::ShowTeamAtPlace(int32_t index) {
    FighterPtr slot = RosterSlotOfPlace(index);
    // An index outside the roster gives a null slot, which shows the help text.
    const int32_t id = slot ? slot->TeamClassID : -1;
    TeamPtr team = id >= 0 && id <= MaxTeams ? RequisitionTeam(id) : nullptr;
    if (team)
        ShowTeamInInfoPanel(*team);
    else
        ShowALittleHelpText();
}

bool WindowRequisition::StaticTextForcesName_MouseDown(int32_t index, int32_t, int32_t) {
    RetireAtPlace(index);
    return false;
}

void WindowRequisition::StaticTextForcesName_MouseEnter(int32_t index) {
    ShowTeamAtPlace(index);
}

void WindowRequisition::StaticTextForcesName_MouseExit(int32_t) {
    ShowALittleHelpText();
}

bool WindowRequisition::CanvasForcesIcon_MouseDown(int32_t index, int32_t, int32_t) {
    RetireAtPlace(index);
    return false;
}

void WindowRequisition::CanvasForcesIcon_MouseEnter(int32_t index) {
    ShowTeamAtPlace(index);
}

void WindowRequisition::CanvasForcesIcon_MouseExit(int32_t) {
    ShowALittleHelpText();
}
