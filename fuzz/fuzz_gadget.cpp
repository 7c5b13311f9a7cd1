// Any bytes as the graphics archive: a message or pictures, never a crash or a huge allocation.
#include "FuzzSupport.h"
#include "basedata/NationClass.h"
#include "basedata/TeamClass.h"
#include "core/App.h"
#include "platform/ScriptedHost.h"

namespace {

void fillTables() {
    for (int32_t i = 0; i < 4; ++i) {
        auto nation = std::make_shared<NationClass>();
        nation->FlagIndexInGadgetFile = 97 + i;
        nation->ButtonIndexInGadgetFile = i < 3 ? 335 : 336;
        app().gMainFourNations[i] = nation;
    }
    for (auto& team : app().gTeams)
        team = std::make_shared<TeamClass>();
    app().gInternalColorDepth = 32;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FolderItemPtr file = fuzzInputFile(data, size, "Gadget0");
    auto& scripted = dynamic_cast<ScriptedHost&>(host());
    // Asked for by both game versions: big-endian and little-endian archives.
    for (int32_t gameVersion : {2, 3}) {
        fillTables();
        scripted.answerFileDialog(file);
        app().LoadCC2GadgetFile(gameVersion, 0);
    }
    return 0;
}
