/*
 * Captures the Blue and Red side names and the Blue, Red and neutral code lists through
 * SideNations, and later replays them. take only reads, so it must run before the nation table is
 * rebuilt, and applyTo must run after the rebuild.
 */
#include "preferences/KeptSideNations.h"
#include "core/App.h"
#include "preferences/SideNations.h"

namespace {
std::optional<std::string> sideName(const App& app, int32_t side) {
    NationPtr nation = SideNations::sideNameNation(app, side);
    return nation ? std::optional<std::string>(nation->LongName) : std::nullopt;
}
} // namespace

KeptSideNations KeptSideNations::take(const App& app) {
    KeptSideNations kept;
    kept.blueName_ = sideName(app, SideBlue);
    kept.redName_ = sideName(app, SideRed);
    kept.blueList_ = SideNations::list(app, SideBlue);
    kept.redList_ = SideNations::list(app, SideRed);
    kept.neutralList_ = SideNations::list(app, SideNeutral);
    return kept;
}

void KeptSideNations::applyTo(App& app) const {
    // A side whose first nation was absent when take ran keeps whatever name the rebuilt table
    // gives it.
    if (blueName_)
        SideNations::setSideName(app, SideBlue, *blueName_);
    if (redName_)
        SideNations::setSideName(app, SideRed, *redName_);
    SideNations::apply(app, blueList_, SideBlue);
    SideNations::apply(app, redList_, SideRed);
    SideNations::apply(app, neutralList_, SideNeutral);
}
