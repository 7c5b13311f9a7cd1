/*
 * Checks the picture accessors against `.pic` files written into the resources folder under the
 * program folder of a scratch installation. A table pairs each accessor with the file stem it must
 * read, and the tests walk that table. They check that each accessor reads its own file and that a
 * first successful load is kept and handed out again. They also check that missing or unreadable
 * files are retried, and that only one icon gets white as its transparent colour. When generated
 * resources are built in, a further test checks the sizes of the drawn pictures and that no two
 * flags share their pixels.
 */
#include "basedata/PictureResources.h"
#include "fixtures/GameInstallation.h"
#include "platform/Graphics.h"
#include "support/AppTest.h"
#include "support/BuiltPictures.h"
#include <filesystem>
#include <map>

namespace {

// Pairs a file stem with the accessor expected to read "<stem>.pic" from the resources folder.
struct Accessor {
    const char* name;
    PicturePtr (*get)();
};

// Every test below iterates this table, so an accessor left out of it goes unchecked; the name
// column is also the stem that writePicture uses.
const std::vector<Accessor> AllAccessors = {
    {"AttentionIcon", AttentionIcon},
    {"VorthaneIcon", VorthaneIcon},
    {"AlliesButton", AlliesButton},
    {"AxisButton", AxisButton},
    {"flagAT", flagAT},
    {"flagAU", flagAU},
    {"flagBE", flagBE},
    {"flagBR", flagBR},
    {"flagBU", flagBU},
    {"flagCA", flagCA},
    {"flagCN", flagCN},
    {"flagCZ", flagCZ},
    {"flagDK", flagDK},
    {"flagFI", flagFI},
    {"flagFR", flagFR},
    {"flagGE", flagGE},
    {"flagGR", flagGR},
    {"flagHU", flagHU},
    {"flagIQ", flagIQ},
    {"flagIT", flagIT},
    {"flagJA", flagJA},
    {"flagLX", flagLX},
    {"flagNL", flagNL},
    {"flagNO", flagNO},
    {"flagNV", flagNV},
    {"flagNZ", flagNZ},
    {"flagPO", flagPO},
    {"flagPT", flagPT},
    {"flagRU", flagRU},
    {"flagSA", flagSA},
    {"flagSV", flagSV},
    {"flagTR", flagTR},
    {"flagUK", flagUK},
    {"flagUS", flagUS},
    {"helpScreen0", helpScreen0},
    {"helpScreen1", helpScreen1},
    {"helpScreen2", helpScreen2},
    {"helpScreen3", helpScreen3},
    {"helpScreen4", helpScreen4},
    {"helpScreen5", helpScreen5},
    {"helpScreen6", helpScreen6},
};

class PictureResources : public AppTest {
  protected:
    // Host path of the resources folder inside the installation's program folder, rebuilt on each
    // call.
    std::string folder() const { return install.programHost() + "/resources"; }

    // A picture file whose top left pixel carries the given colour.
    void writePicture(const std::string& name, Color colour) {
        // The folder is made on every call, so a test needs no separate step before its first
        // picture.
        GameInstallation::makeFolder(folder());
        Picture p(6, 4);
        p.graphics().setForeColor(colour);
        p.graphics().fillRect(0, 0, 6, 4);
        // ASSERT_TRUE in a void helper only leaves the helper on failure; the calling test goes on
        // and then fails at its own checks.
        ASSERT_TRUE(p.savePng(folder() + "/" + name + ".pic"));
    }

    GameInstallation install;
};

TEST_F(PictureResources, EachAccessorReadsTheFileNamedAfterIt) {
    // The colour starts at rgb(1, 2, 3), and each pass adds 0x010101, so every file carries a
    // top-left pixel unlike any earlier one and an accessor that read another accessor's file is
    // caught.
    Color colour = rgb(1, 2, 3);
    for (const Accessor& acc : AllAccessors) {
        writePicture(acc.name, colour);
        PicturePtr p = acc.get();
        ASSERT_NE(p, nullptr) << acc.name;
        EXPECT_EQ(p->pixel(0, 0), colour) << acc.name;
        colour += 0x010101;
    }
}

// After the first load the file is deleted and another resource is written; flagUS must still
// return the same pointer with the red pixel, which shows it does not read the file again.
TEST_F(PictureResources, TheFirstLoadIsKeptAndShared) {
    writePicture("flagUS", rgb(200, 0, 0));
    PicturePtr first = flagUS();
    ASSERT_NE(first, nullptr);
    std::filesystem::remove(folder() + "/flagUS.pic");
    writePicture("AxisButton", rgb(0, 0, 200));
    EXPECT_EQ(flagUS(), first) << "the file is read only once";
    EXPECT_EQ(first->pixel(0, 0), rgb(200, 0, 0));
}

// Three failing states come in turn: no folder, a folder without the file, and a file that is not
// a PNG; none of them is kept, so the fourth call loads and the fifth returns that same object.
TEST_F(PictureResources, AMissingFileIsTriedAgainAtTheNextCall) {
    EXPECT_EQ(helpScreen3(), nullptr) << "no resource folder";
    GameInstallation::makeFolder(folder());
    EXPECT_EQ(helpScreen3(), nullptr) << "no file";
    GameInstallation::writeFile(folder() + "/helpScreen3.pic", "not a picture");
    EXPECT_EQ(helpScreen3(), nullptr) << "no picture";
    writePicture("helpScreen3", rgb(9, 9, 9));
    PicturePtr loaded = helpScreen3();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(helpScreen3(), loaded);
}

// All pictures are pure white, so a picture loaded with white as its transparent colour is the
// only kind that reports transparent() as 1.
TEST_F(PictureResources, OnlyTheAttentionIconIsDrawnWithWhiteTransparent) {
    for (const Accessor& acc : AllAccessors)
        writePicture(acc.name, rgb(255, 255, 255));
    for (const Accessor& acc : AllAccessors) {
        PicturePtr p = acc.get();
        ASSERT_NE(p, nullptr) << acc.name;
        EXPECT_EQ(p->transparent(), std::string(acc.name) == "AttentionIcon" ? 1 : 0) << acc.name;
    }
}

#ifdef VORTHANE_GENERATED_RESOURCES
// The pictures that the build draws: every accessor finds its file, in the size of its canvas.
TEST_F(PictureResources, TheBuildDrawsEveryPicture) {
    // Points the accessors at the pictures the build draws instead of the test's resources folder.
    useBuiltPictures();
    // Exact canvas sizes for the non-flag pictures; the flags are absent here and only need to be
    // at least 16 by 10.
    const std::map<std::string, std::pair<int, int>> sizes = {
        {"AttentionIcon", {44, 25}}, {"VorthaneIcon", {128, 128}}, {"AlliesButton", {112, 24}},
        {"AxisButton", {112, 24}},   {"helpScreen0", {400, 300}},  {"helpScreen1", {400, 300}},
        {"helpScreen2", {400, 300}}, {"helpScreen3", {400, 300}},  {"helpScreen4", {400, 300}},
        {"helpScreen5", {400, 300}}, {"helpScreen6", {289, 125}},
    };
    for (const Accessor& acc : AllAccessors) {
        PicturePtr p = acc.get();
        ASSERT_NE(p, nullptr) << acc.name;
        auto size = sizes.find(acc.name);
        if (size != sizes.end()) {
            EXPECT_EQ(p->width(), size->second.first) << acc.name;
            EXPECT_EQ(p->height(), size->second.second) << acc.name;
        } else {
            EXPECT_GE(p->width(), 16) << acc.name;
            EXPECT_GE(p->height(), 10) << acc.name;
        }
    }
    // No two flags alike.
    std::map<std::vector<Color>, std::string> seen;
    for (const Accessor& acc : AllAccessors) {
        // rfind with position 0 is a prefix test, so only the accessors named "flag..." take part.
        if (std::string(acc.name).rfind("flag", 0) != 0)
            continue;
        PicturePtr p = acc.get();
        // Width and height lead the key, so two flags of different sizes whose pixels happen to
        // start alike still count as different.
        std::vector<Color> pixels = {static_cast<Color>(p->width()),
                                     static_cast<Color>(p->height())};
        for (int y = 0; y < p->height(); ++y)
            for (int x = 0; x < p->width(); ++x)
                pixels.push_back(p->pixel(x, y));
        // emplace reports fresh as false when an identical key is already present, and it->second
        // then names the earlier flag.
        auto [it, fresh] = seen.emplace(pixels, acc.name);
        EXPECT_TRUE(fresh) << acc.name << " looks like " << it->second;
    }
}
#endif

} // namespace
