#pragma once
#include "platform/Picture.h"
#include <functional>
#include <string>

// The pictures that the information and help windows show ("VorthaneIcon", "helpScreen0" to
// "helpScreen6"), each loaded once on first use and kept.
namespace InformationPictures {

PicturePtr picture(const std::string& name);

// Where the pictures come from; by default the files "<name>.pic" of the resource folder.
using Source = std::function<PicturePtr(const std::string& name)>;
void setSource(Source source);

} // namespace InformationPictures
