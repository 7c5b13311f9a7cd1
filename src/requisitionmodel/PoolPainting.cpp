#include "core/App.h"
#include "core/Text.h"
#include "platform/Graphics.h"
#include "requisitionmodel/PoolColumns.h"
#include "requisitionmodel/RequisitionTables.h"
#include "requisitionwindow/WindowRequisition.h"

namespace {

constexpr Color GroupText = rgb(0x10, 0x10, 0x10);
constexpr Color SelectedTeamText = rgb(0xF0, 0xF0, 0xF0);
constexpr Color SelectedTeamRow = rgb(0x4D, 0x66, 0xF0);
constexpr Color EvenTeamRow = rgb(0xF0, 0xF0, 0xF0);
constexpr Color OddTeamRow = rgb(0xFF, 0xFF, 0xFF);

struct BarColours {
    Color fill;
    Color outline;
};

// The four main nations go by their code, every other nation by its side.
BarColours barColours(const std::string& label) {
    struct Fixed {
        const char* prefix;
        BarColours colours;
    };
    static const Fixed fixed[] = {
        {" GE", {rgb(0xFB, 0x77, 0x77), rgb(0xFB, 0x0A, 0x0A)}},
        {" US", {rgb(0xFB, 0xA2, 0x23), rgb(0xCF, 0x8F, 0x03)}},
        {" BR", {rgb(0x98, 0xC9, 0xFF), rgb(0x03, 0x78, 0xFD)}},
        {" PO", {rgb(0xAA, 0xEC, 0x76), rgb(0x50, 0x6E, 0x38)}},
    };
    const std::string prefix = label.substr(0, 3);
    for (const Fixed& f : fixed)
        if (Text::equalsIgnoreCase(prefix, f.prefix))
            return f.colours;
    switch (app().gmIdentifySide(label.size() > 1 ? label.substr(1, 2) : std::string())) {
    case SideBlue:
        return {rgb(0x5E, 0x60, 0xFD), rgb(0x08, 0x09, 0x57)};
    case SideRed:
        return {rgb(0xFB, 0x9A, 0x76), rgb(0xFB, 0x0A, 0x0A)};
    default:
        return {rgb(0xC8, 0x76, 0xFB), rgb(0x43, 0x0D, 0x64)};
    }
}

// The flag of the first nation entry whose code starts the label and that has a flag.
void drawGroupFlag(Graphics& g, const std::string& label) {
    const std::string prefix = label.substr(0, 3);
    for (int32_t j = 0; j < MaxNationalityIDs; ++j) {
        NationPtr nation = RequisitionNation(j);
        if (nation && nation->SmallFlag && Text::equalsIgnoreCase(" " + nation->ID, prefix)) {
            g.drawPicture(*nation->SmallFlag, 4, 4);
            return;
        }
    }
}

// The nation bar runs over columns 1 and 2: a rounded left end in column 1, a rounded right
// end in column 2, and no outline where the two cells meet.
void drawBarPiece(Graphics& g, int32_t column, const BarColours& c) {
    const int32_t w = g.width();
    const int32_t h = g.height();
    g.setForeColor(c.fill);
    g.fillRoundRect(1, 1, w - 2, h - 2, 7, 7);
    g.setForeColor(c.outline);
    g.drawRoundRect(1, 1, w - 2, h - 2, 7, 7);
    const int32_t open = column == PoolColumnTeam ? w - 10 : 0;
    const int32_t lineFrom = column == PoolColumnTeam ? w - 20 : 0;
    const int32_t lineTo = column == PoolColumnTeam ? w : 20;
    g.setForeColor(c.fill);
    g.fillRect(open, 1, 10, h - 2);
    g.setForeColor(c.outline);
    g.drawLine(lineFrom, 1, lineTo, 1);
    g.drawLine(lineFrom, h - 2, lineTo, h - 2);
}

} // namespace

bool WindowRequisition::ListBoxPool_CellBackgroundPaint(Graphics& g, int32_t row, int32_t column) {
    const ListBox& pool = ListBoxPool;
    if (row < 0 || row >= pool.rowCount())
        return true;
    if (!IsPoolGroupRow(row)) {
        Color shade = row == pool.listIndex() ? SelectedTeamRow
                      : row % 2 == 0          ? EvenTeamRow
                                              : OddTeamRow;
        g.setForeColor(shade);
        if (column == PoolColumnTeam) {
            g.fillRect(40, 0, g.width() - 40, g.height());
            if (PicturePtr icon = pool.rowPicture(row))
                g.drawPicture(*icon, 0, 0);
        } else {
            g.fillRect(0, 0, g.width(), g.height());
        }
        return true;
    }
    if (column != PoolColumnTeam && column != PoolColumnValue)
        return true;
    g.setPenWidth(1);
    g.setPenHeight(1);
    const std::string label = pool.cell(row, PoolColumnTeam);
    drawBarPiece(g, column, barColours(label));
    if (column == PoolColumnTeam)
        drawGroupFlag(g, label);
    return true;
}

bool WindowRequisition::ListBoxPool_CellTextPaint(Graphics& g, int32_t row, int32_t column, int32_t,
                                                  int32_t) {
    const ListBox& pool = ListBoxPool;
    if (row < 0 || row >= pool.rowCount())
        return true;
    const int32_t baseline = g.height() - 7;
    const std::string text = pool.cell(row, column);
    const bool group = IsPoolGroupRow(row);
    g.setForeColor(!group && row == pool.listIndex() ? SelectedTeamText : GroupText);
    g.setBold(group && column == PoolColumnTeam);
    if (column == PoolColumnTeam) {
        // A name too long for the room up to the cell's edge ends with "…" rather than a letter
        // cut by that edge: the flag or icon stands left of it.
        const std::string name = !group ? text : text.size() > 3 ? text.substr(3) : std::string();
        const int32_t x = group ? 30 : 45;
        g.drawString(name, x, baseline, g.width() - x);
    } else {
        // A value wider than its room from x = 20 moves left rather than lose a digit.
        g.drawStringInside(text, 20, baseline);
    }
    return true;
}
