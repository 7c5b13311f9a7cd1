/*
 * Looks up the help and information pictures by name through a replaceable source, which by
 * default is a fixed map from names to the program's picture accessors.
 */
#include "core/InformationPictures.h"
#include "basedata/PictureResources.h"
#include <map>

namespace {

PicturePtr fromResources(const std::string& name) {
    static const std::map<std::string, PicturePtr (*)()> accessors = {
        {"VorthaneIcon", VorthaneIcon}, {"helpScreen0", helpScreen0}, {"helpScreen1", helpScreen1},
        {"helpScreen2", helpScreen2},   {"helpScreen3", helpScreen3}, {"helpScreen4", helpScreen4},
        {"helpScreen5", helpScreen5},   {"helpScreen6", helpScreen6}};
    auto it = accessors.find(name);
    // An unknown name gives nullptr, and the accessor is called again on each lookup.
    return it == accessors.end() ? nullptr : it->second();
}

InformationPictures::Source& source() {
    static InformationPictures::Source s = fromResources;
    return s;
}

} // namespace

namespace InformationPictures {

PicturePtr picture(const std::string& name) {
    // A source set to an empty function gives nullptr instead of throwing.
    return source() ? source()(name) : nullptr;
}

void setSource(Source s) {
    source() = std::move(s);
}

} // namespace InformationPictures
