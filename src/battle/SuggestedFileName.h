#pragma once
#include <string>

// A battle's name offered as a file name in a save dialog: "/" and ":" separate folders in host
// and in our own paths, so a name such as "Hell's Highway 17/9" would otherwise suggest a file
// in a folder that does not exist. The name's letters come as the host's UTF-8.
std::string SuggestedFileName(const std::string& battleName);
