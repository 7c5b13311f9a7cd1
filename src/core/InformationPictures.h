#pragma once
#include "platform/Picture.h"
#include <functional>
#include <string>

// The pictures that the information and help windows show ("VorthaneIcon", "helpScreen0" to
// "helpScreen6"), by name, so that tests can hand the windows pictures of their own.
namespace InformationPictures {

PicturePtr picture(const std::string& name);

// Where the pictures come from; by default the program's picture resources.
using Source = std::function<PicturePtr(const std::string& name)>;
void setSource(Source source);

} // namespace InformationPictures
