#include "battle/SuggestedFileName.h"

std::string SuggestedFileName(const std::string& battleName) {
    std::string name = battleName;
    for (char& c : name)
        if (c == '/' || c == ':')
            c = '-';
    return name;
}
