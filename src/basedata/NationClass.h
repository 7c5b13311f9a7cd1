#pragma once
#include "platform/Picture.h"
#include <cstdint>
#include <memory>
#include <string>

constexpr const char* EmptyNationID = "  ";

// One nation: its code, side, side title, flag and side button.
class NationClass {
  public:
    std::string ID;
    PicturePtr SmallFlag;
    int32_t IndexNumber = 0;
    int32_t FlagIndexInGadgetFile = 0;
    PicturePtr NationButton;
    int32_t ButtonIndexInGadgetFile = 0;
    std::string LongName;
    int32_t Side = 0;

    void Init(int32_t index);
    void AssignInternalFlag();
};

using NationPtr = std::shared_ptr<NationClass>;
