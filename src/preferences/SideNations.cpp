/*
 * Maps the side assignments of the preferences file onto the nation table held in
 * App::gMainFourNations. apply walks a list of codes and gives each one a table entry, either the
 * entry already holding that code or a free one it claims; list produces the reverse, the codes on
 * a side. Side names live in LongName: Blue's on entries 0 to 2 and Red's on entry 3. Every nation
 * a list assigns takes its side's current title, so setSideName must run before apply.
 */
#include "preferences/SideNations.h"
#include "basedata/NationClass.h"
#include "core/App.h"
#include "core/Text.h"
#include "preferences/PreferencesConstants.h"

namespace {

// Entries 0 to 2 carry the Blue name, and entry 3 carries the Red name.
constexpr int32_t FirstBlueNation = 0;
constexpr int32_t LastBlueNameNation = 2;
constexpr int32_t FirstRedNation = 3;

bool isFree(const NationClass& nation) {
    // An empty code or EmptyNationID marks an entry that applyCode may claim.
    return nation.ID.empty() || nation.ID == EmptyNationID;
}

// The side's title at this moment: the Blue and Red titles are those of the side's first
// nation, which the preferences line for the side name has just set.
std::string titleOf(const App& app, int32_t side) {
    if (side == SideBlue) {
        NationPtr first = SideNations::nation(app, 0);
        return first ? first->LongName : "Blue Side";
    }
    if (side == SideRed) {
        NationPtr first = SideNations::nation(app, FirstRedNation);
        return first ? first->LongName : "Red Side";
    }
    return NeutralSideTitle;
}

void applyCode(App& app, const std::string& code, int32_t side) {
    // Entries are tried in index order, skipping absent ones; the first entry that either carries
    // the code or is free takes it, and a code that finds neither is dropped.
    for (int32_t j = 0; j < MaxNationalityIDs; ++j) {
        NationPtr nation = SideNations::nation(app, j);
        if (!nation)
            continue;
        if (Text::equalsIgnoreCase(nation->ID, code)) {
            nation->Side = side;
            nation->LongName = titleOf(app, side);
            return;
        }
        if (isFree(*nation)) {
            nation->Side = side;
            nation->ID = code;
            nation->AssignInternalFlag();
            nation->LongName = titleOf(app, side);
            return;
        }
    }
}

bool isListed(const NationClass& nation, int32_t side) {
    if (side == SideBlue || side == SideRed)
        return nation.Side == side;
    // For any side other than Blue and Red, a nation is listed when its Side is negative and it
    // holds a code.
    return nation.Side < 0 && !isFree(nation);
}

} // namespace

namespace SideNations {

NationPtr nation(const App& app, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= app.gMainFourNations.size())
        return nullptr;
    return app.gMainFourNations[static_cast<size_t>(index)];
}

NationPtr sideNameNation(const App& app, int32_t side) {
    return nation(app, side == SideRed ? FirstRedNation : FirstBlueNation);
}

void setSideName(App& app, int32_t side, const std::string& name) {
    int32_t first = side == SideRed ? FirstRedNation : FirstBlueNation;
    // Red's range is entry 3 alone.
    int32_t last = side == SideRed ? FirstRedNation : LastBlueNameNation;
    for (int32_t i = first; i <= last; ++i) {
        if (NationPtr n = nation(app, i))
            n->LongName = name;
    }
}

void apply(App& app, const std::string& codes, int32_t side) {
    const std::string upperCodes = Text::upper(codes);
    // At most MaxSideNationCodes words are taken, and the first empty word ends the list; "GE US"
    // applies GE, then US.
    for (int32_t i = 1; i <= MaxSideNationCodes; ++i) {
        std::string code = app.gmWort(upperCodes, i);
        if (code.empty())
            return;
        applyCode(app, code, side);
    }
}

std::string list(const App& app, int32_t side) {
    std::string out;
    for (int32_t j = 0; j < MaxNationalityIDs; ++j) {
        NationPtr nation = SideNations::nation(app, j);
        if (nation && isListed(*nation, side))
            out += '\t' + Text::upper(nation->ID);
    }
    return out;
}

} // namespace SideNations
