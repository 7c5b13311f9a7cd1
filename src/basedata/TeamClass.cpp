/*
 * Resets a team record to empty defaults: class index -1, nationality "US", infantry requisition
 * type, no icon and no members.
 */
#include "basedata/TeamClass.h"

void TeamClass::Init() {
    LongDescription.clear();
    ClassIndex = -1;
    ShortName.clear();
    LongName.clear();
    ShortDescription.clear();
    Nationality = "US";
    Style = 0;
    ReqType = ReqTypeInfantry;
    Value = 0;
    LargeIcon = nullptr;
    MemberCount = 0;
}
