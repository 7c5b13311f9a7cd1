/*
 * Defines a team-type record with plain public fields and an Init that resets them. Two constants
 * give the ReqType values, and TeamPtr lets callers hold a record by shared pointer, as the gTeams
 * table does.
 */
#pragma once
#include "platform/Picture.h"
#include <cstdint>
#include <memory>
#include <string>

constexpr int32_t ReqTypeInfantry = 0;
constexpr int32_t ReqTypeSupport = 1;

// One team type of the game.
class TeamClass {
  public:
    std::string LongDescription;
    int32_t ClassIndex = 0;
    std::string ShortName;
    std::string LongName;
    std::string ShortDescription;
    std::string Nationality;
    int32_t Style = 0;
    int32_t ReqType = 0;
    int32_t Value = 0;
    PicturePtr LargeIcon;
    int32_t MemberCount = 0;

    void Init();
};

using TeamPtr = std::shared_ptr<TeamClass>;
