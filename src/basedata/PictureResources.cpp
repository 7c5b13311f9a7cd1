/*
 * Loads each of the program's built-in pictures from the resource folder on first request and
 * caches it. Every public accessor passes its enum value to resource(). That function returns the
 * cached picture if there is one; otherwise it builds the file name from ResourceNames, opens the
 * file through the folder items and stores the result in the static array returned by kept(). The
 * Resource enum and ResourceNames must keep the same order and count, because one enum value
 * indexes both arrays and the cache.
 */
#include "basedata/PictureResources.h"
#include "platform/FolderItem.h"
#include "platform/Paths.h"
#include <array>
#include <string>

namespace {

// Each enumerator is an index into ResourceNames and into the cache. ResourceCount sizes both
// arrays, so a new picture must go before it and get its name at the same position in
// ResourceNames.
enum Resource {
    ResAttentionIcon,
    ResVorthaneIcon,
    ResAlliesButton,
    ResAxisButton,
    ResFlagAT,
    ResFlagAU,
    ResFlagBE,
    ResFlagBR,
    ResFlagBU,
    ResFlagCA,
    ResFlagCN,
    ResFlagCZ,
    ResFlagDK,
    ResFlagFI,
    ResFlagFR,
    ResFlagGE,
    ResFlagGR,
    ResFlagHU,
    ResFlagIQ,
    ResFlagIT,
    ResFlagJA,
    ResFlagLX,
    ResFlagNL,
    ResFlagNO,
    ResFlagNV,
    ResFlagNZ,
    ResFlagPO,
    ResFlagPT,
    ResFlagRU,
    ResFlagSA,
    ResFlagSV,
    ResFlagTR,
    ResFlagUK,
    ResFlagUS,
    ResHelpScreen0,
    ResHelpScreen1,
    ResHelpScreen2,
    ResHelpScreen3,
    ResHelpScreen4,
    ResHelpScreen5,
    ResHelpScreen6,
    ResourceCount
};

// Indexed by Resource; the file of each is its name followed by ".pic".
constexpr std::array<const char*, ResourceCount> ResourceNames = {
    "AttentionIcon", "VorthaneIcon", "AlliesButton", "AxisButton",  "flagAT",      "flagAU",
    "flagBE",        "flagBR",       "flagBU",       "flagCA",      "flagCN",      "flagCZ",
    "flagDK",        "flagFI",       "flagFR",       "flagGE",      "flagGR",      "flagHU",
    "flagIQ",        "flagIT",       "flagJA",       "flagLX",      "flagNL",      "flagNO",
    "flagNV",        "flagNZ",       "flagPO",       "flagPT",      "flagRU",      "flagSA",
    "flagSV",        "flagTR",       "flagUK",       "flagUS",      "helpScreen0", "helpScreen1",
    "helpScreen2",   "helpScreen3",  "helpScreen4",  "helpScreen5", "helpScreen6"};

// The cache is a function-local static, so it is built on the first call rather than during static
// initialization. Every slot starts empty and holds its picture once a load succeeds.
std::array<PicturePtr, ResourceCount>& kept() {
    static std::array<PicturePtr, ResourceCount> pictures;
    return pictures;
}

// Returns the cached picture when its slot is set. Otherwise it looks up the resource host folder
// again and asks for the child named after the enum, for example "flagUS.pic" for ResFlagUS. A
// missing folder or child returns null and leaves the slot as it was.
PicturePtr resource(Resource which) {
    // This is a reference, so the assignment from Picture::open fills the cache slot itself. A
    // null result leaves the slot empty, and the next call retries the file.
    PicturePtr& picture = kept()[which];
    if (picture)
        return picture;
    FolderItemPtr folder = FolderItem::fromHostPath(Paths::resourceHostFolder());
    if (!folder || !folder->exists() || !folder->isFolder())
        return nullptr;
    FolderItemPtr file = folder->child(std::string(ResourceNames[which]) + ".pic");
    if (!file)
        return nullptr;
    picture = Picture::open(*file);
    // The info panel draws the warning icon over its own background.
    if (picture && which == ResAttentionIcon)
        picture->setTransparent(1);
    return picture;
}

} // namespace

// Each accessor only forwards its enum value; all caching and failure handling happen in
// resource().
PicturePtr AttentionIcon() {
    return resource(ResAttentionIcon);
}
PicturePtr VorthaneIcon() {
    return resource(ResVorthaneIcon);
}
PicturePtr AlliesButton() {
    return resource(ResAlliesButton);
}
PicturePtr AxisButton() {
    return resource(ResAxisButton);
}

PicturePtr flagAT() {
    return resource(ResFlagAT);
}
PicturePtr flagAU() {
    return resource(ResFlagAU);
}
PicturePtr flagBE() {
    return resource(ResFlagBE);
}
PicturePtr flagBR() {
    return resource(ResFlagBR);
}
PicturePtr flagBU() {
    return resource(ResFlagBU);
}
PicturePtr flagCA() {
    return resource(ResFlagCA);
}
PicturePtr flagCN() {
    return resource(ResFlagCN);
}
PicturePtr flagCZ() {
    return resource(ResFlagCZ);
}
PicturePtr flagDK() {
    return resource(ResFlagDK);
}
PicturePtr flagFI() {
    return resource(ResFlagFI);
}
PicturePtr flagFR() {
    return resource(ResFlagFR);
}
PicturePtr flagGE() {
    return resource(ResFlagGE);
}
PicturePtr flagGR() {
    return resource(ResFlagGR);
}
PicturePtr flagHU() {
    return resource(ResFlagHU);
}
PicturePtr flagIQ() {
    return resource(ResFlagIQ);
}
PicturePtr flagIT() {
    return resource(ResFlagIT);
}
PicturePtr flagJA() {
    return resource(ResFlagJA);
}
PicturePtr flagLX() {
    return resource(ResFlagLX);
}
PicturePtr flagNL() {
    return resource(ResFlagNL);
}
PicturePtr flagNO() {
    return resource(ResFlagNO);
}
PicturePtr flagNV() {
    return resource(ResFlagNV);
}
PicturePtr flagNZ() {
    return resource(ResFlagNZ);
}
PicturePtr flagPO() {
    return resource(ResFlagPO);
}
PicturePtr flagPT() {
    return resource(ResFlagPT);
}
PicturePtr flagRU() {
    return resource(ResFlagRU);
}
PicturePtr flagSA() {
    return resource(ResFlagSA);
}
PicturePtr flagSV() {
    return resource(ResFlagSV);
}
PicturePtr flagTR() {
    return resource(ResFlagTR);
}
PicturePtr flagUK() {
    return resource(ResFlagUK);
}
PicturePtr flagUS() {
    return resource(ResFlagUS);
}

PicturePtr helpScreen0() {
    return resource(ResHelpScreen0);
}
PicturePtr helpScreen1() {
    return resource(ResHelpScreen1);
}
PicturePtr helpScreen2() {
    return resource(ResHelpScreen2);
}
PicturePtr helpScreen3() {
    return resource(ResHelpScreen3);
}
PicturePtr helpScreen4() {
    return resource(ResHelpScreen4);
}
PicturePtr helpScreen5() {
    return resource(ResHelpScreen5);
}
PicturePtr helpScreen6() {
    return resource(ResHelpScreen6);
}

// Clearing the slots is all this does. No file is read again until an accessor is next called.
void ForgetPictureResources() {
    kept().fill(nullptr);
}
