#include "core/InformationPictures.h"
#include "platform/FolderItem.h"
#include "platform/Paths.h"
#include <map>

namespace {

PicturePtr fromResourceFolder(const std::string& name) {
    FolderItem file(Paths::programHostFolder() + "/resources/" + name + ".pic");
    return Picture::open(file);
}

struct State {
    InformationPictures::Source source = fromResourceFolder;
    std::map<std::string, PicturePtr> loaded;
};

State& state() {
    static State s;
    return s;
}

} // namespace

namespace InformationPictures {

PicturePtr picture(const std::string& name) {
    auto& s = state();
    auto it = s.loaded.find(name);
    if (it != s.loaded.end())
        return it->second;
    PicturePtr pic = s.source ? s.source(name) : nullptr;
    if (pic)
        s.loaded[name] = pic;
    return pic;
}

void setSource(Source source) {
    state().source = std::move(source);
    state().loaded.clear();
}

} // namespace InformationPictures
