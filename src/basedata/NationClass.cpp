/*
 * Gives each nation its code, flag, side and gadget-file indexes. Init fills nations 0 to 6 from
 * presets, and any other index gets an empty code and the neutral side. AssignInternalFlag later
 * picks a flag by matching the current code case-insensitively against a fixed table.
 */
#include "basedata/NationClass.h"
#include "basedata/PictureResources.h"
#include "core/Constants.h"
#include "core/Text.h"
#include <array>

namespace {

// One row of the code-to-flag table; calling flag makes the picture.
struct NationFlag {
    const char* code;
    PicturePtr (*flag)();
};

// Nation codes to flags, first match wins. The game's "BR" is Britain; Brazil is "BZ".
constexpr std::array<NationFlag, 32> NationFlags = {{
    {"US", flagUS}, {"BR", flagUK}, {"PO", flagPO}, {"GE", flagGE}, {"RU", flagRU}, {"SU", flagRU},
    {"IT", flagIT}, {"JA", flagJA}, {"JP", flagJA}, {"AT", flagAT}, {"AU", flagAU}, {"BE", flagBE},
    {"BZ", flagBR}, {"BU", flagBU}, {"CA", flagCA}, {"CN", flagCN}, {"CZ", flagCZ}, {"DK", flagDK},
    {"FI", flagFI}, {"FR", flagFR}, {"GR", flagGR}, {"HU", flagHU}, {"IQ", flagIQ}, {"LX", flagLX},
    {"NL", flagNL}, {"NO", flagNO}, {"NV", flagNV}, {"SV", flagSV}, {"NZ", flagNZ}, {"PT", flagPT},
    {"SA", flagSA}, {"TR", flagTR},
}};

struct NationPreset {
    const char* id;
    PicturePtr (*flag)();
    int32_t side;
    const char* longName;
};

// Nations 0..6: three Blue nations, the Red nation, three neutral ones.
constexpr std::array<NationPreset, 7> NationPresets = {{
    {"US", flagUS, SideBlue, "Blue Side"},
    {"BR", flagUK, SideBlue, "Blue Side"},
    {"PO", flagPO, SideBlue, "Blue Side"},
    {"GE", flagGE, SideRed, "Red Side"},
    {"RU", flagRU, SideNeutral, "Neutral"},
    {"IT", flagIT, SideNeutral, "Neutral"},
    {"JA", flagJA, SideNeutral, "Neutral"},
}};

constexpr int32_t FirstNationFlagInGadgetFile = 97;
constexpr int32_t BlueButtonInGadgetFile = 335;
constexpr int32_t RedButtonInGadgetFile = 336;
// Index of the only preset on the Red side, the one given the red button.
constexpr int32_t RedNation = 3;

} // namespace

void NationClass::Init(int32_t index) {
    // Defaults first: a nation outside the presets keeps the blue button and "Blue Side" title,
    // gets no flag, and only its side turns neutral.
    ButtonIndexInGadgetFile = BlueButtonInGadgetFile;
    LongName = "Blue Side";
    Side = SideBlue;
    SmallFlag = nullptr;
    NationButton = nullptr;
    if (index >= 0 && index < static_cast<int32_t>(NationPresets.size())) {
        const NationPreset& preset = NationPresets[static_cast<size_t>(index)];
        ID = preset.id;
        SmallFlag = preset.flag();
        Side = preset.side;
        LongName = preset.longName;
        if (index == RedNation)
            ButtonIndexInGadgetFile = RedButtonInGadgetFile;
    } else {
        ID = EmptyNationID;
        Side = SideNeutral;
    }
    IndexNumber = index;
    // Only nations up to the Red one get a flag index counted from the first, e.g. nation 2 gets
    // 97 + 2 = 99; others keep their previous value.
    if (index <= RedNation)
        FlagIndexInGadgetFile = FirstNationFlagInGadgetFile + index;
}

void NationClass::AssignInternalFlag() {
    for (const NationFlag& entry : NationFlags) {
        // An ID with no match leaves SmallFlag as it was.
        if (Text::equalsIgnoreCase(ID, entry.code)) {
            SmallFlag = entry.flag();
            return;
        }
    }
}
