// Any bytes as the graphics archive: a message or pictures, never a crash or a huge allocation.
#include "FuzzSupport.h"
#include "core/App.h"
#include "platform/ScriptedHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FolderItemPtr file = fuzzInputFile(data, size, "Gadget0");
    auto& scripted = dynamic_cast<ScriptedHost&>(host());
    // Asked for by both game versions: big-endian and little-endian archives.
    for (int32_t gameVersion : {2, 3}) {
        app().InitGlobalCCProperties();
        scripted.answerFileDialog(file);
        app().LoadCC2GadgetFile(gameVersion, 0);
    }
    return 0;
}
