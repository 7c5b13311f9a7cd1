/*
 * Builds a dialog that edits a copy of one battle team's deploy fields and writes that copy back.
 * InitWithFighterTeam must run first: it makes the copy and keeps the record it is given back to.
 * Set reads the controls into the copy, and Remove Position-Fixing sets all four deploy fields to
 * -1. Both then go through StoreBackTeam, which writes the battle's record and refills the main
 * window's blue and red team lists. Cancel only closes, so the record is left as it was.
 */
#include "mapedit/WindowTeamDeployEdit.h"
#include "basedata/TeamClass.h"
#include "core/App.h"
#include "core/Text.h"
#include "core/WindowHelp.h"
#include "mainwindow/WindowRozuruRidiv.h"

namespace {

constexpr int32_t HelpTopicDeployTeams = 5;

// Places a label and sets its text; the text size defaults to 12 as handed to place.
void label(Label& l, const char* text, int32_t left, int32_t top, int32_t width, int32_t height,
           bool bold, int32_t textSize = 12) {
    place(l, left, top, width, height, textSize, bold);
    l.setText(text);
}

} // namespace

WindowTeamDeployEdit::WindowTeamDeployEdit() {
    Layout();
    CreateControls();
}

void WindowTeamDeployEdit::Layout() {
    WindowLayout l;
    l.title = "Deploying a team to a fixed position";
    l.width = 383;
    l.height = 392;
    l.minWidth = 64;
    l.minHeight = 64;
    l.maxWidth = 32000;
    l.maxHeight = 32000;
    l.resizable = true;
    l.frame = WindowFrame::MovableModal;
    l.visible = false;
    applyLayout(l);
}

void WindowTeamDeployEdit::CreateControls() {
    _CreateControls0();
}

void WindowTeamDeployEdit::_CreateControls0() {
    label(StaticTextTeam, "Team:", 9, 19, 365, 20, true);
    struct Direction {
        const char* caption;
        int32_t left, top, width;
    };
    // There is one entry per radio button, in button order: 0 to 7 run clockwise from "top", and
    // entry 8, "not fixed", is DirectionNotFixed. The loop reads as many entries as there are
    // buttons, so both must keep 9.
    const Direction directions[] = {
        {"top", 149, 138, 80},           {"top-right", 197, 163, 80}, {"right", 215, 188, 80},
        {"bottom-right", 197, 213, 113}, {"bottom", 149, 238, 113},   {"bottom-left", 100, 213, 95},
        {"left", 82, 188, 95},           {"top-left", 100, 163, 95},  {"not fixed", 10, 138, 80}};
    for (size_t i = 0; i < RadioButtonDirection.size(); ++i) {
        const Direction& d = directions[i];
        place(RadioButtonDirection[i], d.left, d.top, d.width, 20);
        RadioButtonDirection[i].setCaption(d.caption);
    }
    place(Separator1, 9, 40, 365, 4);
    label(StaticTextDirection, "Direction", 10, 112, 64, 20, true);
    label(StaticTextDirectionAdd, " (= position) inside Mega-Tile:", 77, 112, 286, 20, false);
    label(StaticTextMapFixing, "Map:", 10, 284, 44, 20, true);
    place(CheckBoxMap, 66, 284, 276, 22);
    CheckBoxMap.setCaption("Team fixed to this map");
    label(StaticTextMapAdd, " (= team will not move to other maps during operation play).", 66, 308,
          320, 18, false, 10);
    place(Separator2, 10, 268, 365, 4);
    place(Separator3, 10, 96, 365, 4);
    label(StaticTextDeployX, "Mega-X:", 10, 57, 64, 20, true);
    place(EditFieldDeployX, 86, 56, 44, 22);
    label(StaticTextDeployY, "Mega-Y:", 167, 57, 64, 20, true);
    place(EditFieldDeployY, 243, 56, 44, 22);
    place(PushButtonDelete, 10, 347, 170, 20);
    PushButtonDelete.setCaption("Remove Position-Fixing");
    place(PushButtonCancel, 197, 347, 65, 20);
    PushButtonCancel.setCaption("Cancel");
    place(PushButtonSave, 277, 347, 65, 20);
    PushButtonSave.setCaption("Set");
    PushButtonSave.setDefault(true);
    label(StaticText1, "(possible for AlOOB / AxOOB files only!)", 0, 1, 383, 18, false, 10);
    StaticText1.setAlignment(TextAlign::Center);
    place(PushButtonHelp, 322, 14, 50, 18, 10);
    PushButtonHelp.setCaption("Help");

    // Tab order runs through the nine direction buttons, then the map box, the X and Y fields and
    // the four push buttons.
    std::vector<Control*> order;
    for (size_t i = 0; i < RadioButtonDirection.size(); ++i)
        order.push_back(&RadioButtonDirection[i]);
    order.insert(order.end(),
                 {&CheckBoxMap, &EditFieldDeployX, &EditFieldDeployY, &PushButtonDelete,
                  &PushButtonCancel, &PushButtonSave, &PushButtonHelp});
    setFocusOrder(order);

    PushButtonDelete.Action = [this] { PushButtonDelete_Action(); };
    PushButtonCancel.Action = [this] { PushButtonCancel_Action(); };
    PushButtonSave.Action = [this] { PushButtonSave_Action(); };
    PushButtonHelp.Action = [this] { PushButtonHelp_Action(); };
}

void WindowTeamDeployEdit::PushButtonDelete_Action() {
    RemoveFixingTheTeam();
    close();
}

void WindowTeamDeployEdit::PushButtonCancel_Action() {
    close();
}

void WindowTeamDeployEdit::PushButtonSave_Action() {
    SaveFighterTeam();
    close();
}

void WindowTeamDeployEdit::PushButtonHelp_Action() {
    WindowHelp& help = WindowHelp::instance();
    help.show();
    help.TabPanelHelp.setValue(HelpTopicDeployTeams);
}

// Only the four deploy fields go back, so the record's TeamClassID and other fields stay as they
// were. Nothing is written before InitWithFighterTeam has set both pointers.
void WindowTeamDeployEdit::StoreBackTeam() {
    if (!myGiveBackPointer || !myTeam)
        return;
    myGiveBackPointer->DeployX = myTeam->DeployX;
    myGiveBackPointer->DeployY = myTeam->DeployY;
    myGiveBackPointer->DeployDirection = myTeam->DeployDirection;
    myGiveBackPointer->DeployMapFixing = myTeam->DeployMapFixing;
    // The dialog holds no side, so both sides' lists are refilled.
    WindowRozuruRidiv& main = WindowRozuruRidiv::instance();
    main.InitListBoxTeams(SideBlue);
    main.InitListBoxTeams(SideRed);
}

void WindowTeamDeployEdit::InitWithFighterTeam(const FighterPtr& team, int32_t x, int32_t y,
                                               int32_t mapNumber) {
    myGiveBackPointer = team;
    myMapNumber = mapNumber;
    // A fresh copy is made on each call. With a null team it stays default-built, and Set then
    // writes into no record because the give-back pointer is null.
    myTeam = std::make_shared<FighterClass>();
    if (!team)
        return;
    myTeam->TeamClassID = team->TeamClassID;
    myTeam->DeployX = team->DeployX;
    myTeam->DeployY = team->DeployY;
    myTeam->DeployDirection = team->DeployDirection;
    myTeam->DeployMapFixing = team->DeployMapFixing;

    // An empty slot (-1) or a lying number names no entry of the team table.
    const auto& teams = app().gTeams;
    const int32_t id = myTeam->TeamClassID;
    if (id >= 0 && static_cast<size_t>(id) < teams.size() && teams[static_cast<size_t>(id)])
        StaticTextTeam.setText("Team: " + teams[static_cast<size_t>(id)]->ShortName);

    // An x or y of -1 means none was given: the field then shows the team's own coordinate, unless
    // that is -1 as well.
    if (x != -1)
        EditFieldDeployX.setText(std::to_string(x));
    else if (myTeam->DeployX != -1)
        EditFieldDeployX.setText(std::to_string(myTeam->DeployX));
    if (y != -1)
        EditFieldDeployY.setText(std::to_string(y));
    else if (myTeam->DeployY != -1)
        EditFieldDeployY.setText(std::to_string(myTeam->DeployY));

    const int32_t direction = myTeam->DeployDirection;
    // Any negative direction counts as not fixed; a direction of 8 or above checks no button.
    if (direction < 0)
        RadioButtonDirection[DirectionNotFixed].setValue(true);
    else if (direction < DirectionNotFixed)
        RadioButtonDirection[static_cast<size_t>(direction)].setValue(true);
    // The box is checked only when the team is fixed to this very map number; -1 or another map's
    // number leaves it clear.
    CheckBoxMap.setValue(myTeam->DeployMapFixing == myMapNumber);
}

void WindowTeamDeployEdit::SaveFighterTeam() {
    if (!myTeam)
        return;
    // Unchecked stores -1, which also drops a fixing to another map.
    myTeam->DeployMapFixing = CheckBoxMap.value() ? myMapNumber : -1;
    if (RadioButtonDirection[DirectionNotFixed].value()) {
        myTeam->DeployDirection = -1;
    } else {
        // When no button is checked, the copy keeps the direction it was opened with.
        for (int32_t i = 0; i < DirectionNotFixed; ++i)
            if (RadioButtonDirection[static_cast<size_t>(i)].value()) {
                myTeam->DeployDirection = i;
                break;
            }
    }
    myTeam->DeployX = Text::toInt32(EditFieldDeployX.text());
    myTeam->DeployY = Text::toInt32(EditFieldDeployY.text());
    StoreBackTeam();
}

void WindowTeamDeployEdit::RemoveFixingTheTeam() {
    if (!myTeam)
        return;
    // -1 in all four fields is the value InitWithFighterTeam treats as no coordinate, a not-fixed
    // direction and no map fixing.
    myTeam->DeployX = -1;
    myTeam->DeployY = -1;
    myTeam->DeployDirection = -1;
    myTeam->DeployMapFixing = -1;
    StoreBackTeam();
}
