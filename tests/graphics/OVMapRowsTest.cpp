#include "fixtures/GameInstallation.h"
#include "fixtures/GraphicsWriters.h"
#include "graphics/OVMapPixels.h"
#include "support/AppTest.h"
#include <filesystem>

namespace {

using OVMapPixels::mapColour;
using OVMapPixels::pixelAt;

// An overview map's pixels are decoded from its file only where they are needed: scaled, only
// the rows the scaling takes. These tests hold what the pictures show to what the file holds
// when they are made, whatever happened to the file after loading.
class OVMapRowsTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        a().gInternalColorDepth = 32;
    }

    PicturePtr load(int32_t width, int32_t height) {
        GameInstallation::writeFile(
            path_, OVMapFile{width, height, pixelsOf(width, height, pixelAt)}.bytes());
        return a().LoadOVMGraphics(FolderItem::fromHostPath(path_), 2);
    }

    GameInstallation game_;
    std::string path_ = game_.graphicsMapsHost() + "/OVMap100";
};

int64_t pixelsNotWhite(const Picture& picture) {
    int64_t count = 0;
    for (int32_t y = 0; y < picture.height(); ++y)
        for (int32_t x = 0; x < picture.width(); ++x)
            count += picture.constScanLine(y)[x] != 0xffffffffu;
    return count;
}

TEST_F(OVMapRowsTest, ScalingALoadedMapTakesTheRightSourcePixels) {
    struct Case {
        int32_t sourceWidth, sourceHeight, width, height;
    };
    for (const Case& c : {Case{640, 480, 320, 240}, Case{100, 70, 250, 175}, Case{33, 17, 33, 17},
                          Case{1024, 768, 7, 5}}) {
        SCOPED_TRACE(std::to_string(c.sourceWidth) + "x" + std::to_string(c.sourceHeight) + " to " +
                     std::to_string(c.width) + "x" + std::to_string(c.height));
        PicturePtr scaled =
            a().CreateOVMfromPicture(load(c.sourceWidth, c.sourceHeight), c.width, c.height);
        ASSERT_NE(scaled, nullptr);
        for (int32_t y = 0; y < c.height; ++y)
            for (int32_t x = 0; x < c.width; ++x)
                ASSERT_EQ(
                    scaled->constScanLine(y)[x],
                    mapColour(pixelAt(x * c.sourceWidth / c.width, y * c.sourceHeight / c.height)))
                    << x << "," << y;
    }
}

// A map file cut short or removed after loading has no pixels left to give: its picture, made
// full size or scaled, is then white, as a file too short at loading gives it.
TEST_F(OVMapRowsTest, AFileThatLostItsPixelsAfterLoadingGivesWhite) {
    struct Case {
        std::string name;
        int64_t keptBytes; // -1: the file is removed
        std::vector<std::string> messages;
    };
    const std::string tooFew = "ReadRGBsurface16: too few pixel datas in file";
    const std::vector<Case> cases = {
        {"half the rows", 16 + 2 * 300 * 100, {tooFew}},
        {"header only", 16, {tooFew}},
        {"removed", -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool scaled : {false, true}) {
            PicturePtr picture = load(300, 200);
            ASSERT_NE(picture, nullptr);
            if (c.keptBytes < 0)
                std::filesystem::remove(path_);
            else
                std::filesystem::resize_file(path_, static_cast<uintmax_t>(c.keptBytes));
            if (scaled) {
                EXPECT_EQ(pixelsNotWhite(*a().CreateOVMfromPicture(picture, 150, 100)), 0);
                EXPECT_EQ(messages(), std::vector<std::string>{});
                continue;
            }
            EXPECT_EQ(picture->width(), 300);
            EXPECT_EQ(picture->height(), 200);
            EXPECT_EQ(pixelsNotWhite(*picture), 0);
            EXPECT_EQ(messages(), c.messages);
        }
    }
}

} // namespace
