/*
 * Replaces each "/" and ":" in a battle name with "-" for a file name.
 */
#include "battle/SuggestedFileName.h"
#include "platform/HostText.h"

std::string SuggestedFileName(const std::string& battleName) {
    std::string name = battleName;
    for (char& c : name)
        if (c == '/' || c == ':')
            c = '-';
    return HostText::utf8(name);
}
