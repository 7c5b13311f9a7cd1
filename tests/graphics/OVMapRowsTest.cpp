#include "fixtures/GameInstallation.h"
#include "fixtures/GraphicsWriters.h"
#include "graphics/OVMapPixels.h"
#include "platform/Graphics.h"
#include "support/AppTest.h"
#include "support/RefusedAllocation.h"
#include <filesystem>
#include <functional>

namespace {

using OVMapPixels::mapColour;
using OVMapPixels::pixelAt;

// An overview map's pixels are decoded only where they are needed: scaled, only the rows the
// scaling takes. These tests hold what the pictures show to what the file held when it was
// loaded, whatever happened to the file afterwards.
class OVMapRowsTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        a().gInternalColorDepth = 32;
    }

    PicturePtr load(int32_t width, int32_t height, uint16_t (*pixel)(int, int) = pixelAt) {
        GameInstallation::writeFile(
            path_, OVMapFile{width, height, pixelsOf(width, height, pixel)}.bytes());
        return a().LoadOVMGraphics(FolderItem::fromHostPath(path_), 2);
    }

    GameInstallation game_;
    std::string path_ = game_.graphicsMapsHost() + "/OVMap100";
};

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

constexpr int32_t Width = 300;
constexpr int32_t Height = 200;

// The map is read while it loads and never afterwards: a file changed, cut short or removed
// after loading leaves its picture, read at its own size, drawn or scaled, as it was loaded,
// and nothing is said.
TEST_F(OVMapRowsTest, WhatHappensToTheFileAfterLoadingChangesNothing) {
    struct Change {
        std::string name;
        std::function<void(const std::string&)> apply;
    };
    const std::vector<Change> changes = {
        {"other pixels",
         [](const std::string& path) {
             GameInstallation::writeFile(
                 path, OVMapFile{Width, Height,
                                 pixelsOf(Width, Height,
                                          [](int x, int y) { return pixelAt(y, x) ^ 0x7fff; })}
                           .bytes());
         }},
        {"cut to half its rows",
         [](const std::string& path) {
             std::filesystem::resize_file(path, 16 + 2 * Width * Height / 2);
         }},
        {"cut to its header",
         [](const std::string& path) { std::filesystem::resize_file(path, 16); }},
        {"removed", [](const std::string& path) { std::filesystem::remove(path); }},
    };
    // Each use makes a picture whose pixel x, y is the map's pixel x * scale, y * scale.
    struct Use {
        std::string name;
        int32_t width, height;
        int32_t scale; // pixels of the map per pixel made, each way
        std::function<PicturePtr(App&, const PicturePtr&)> make;
    };
    const std::vector<Use> uses = {
        {"read at its own size", Width, Height, 1, [](App&, const PicturePtr& map) { return map; }},
        {"drawn", Width, Height, 1,
         [](App&, const PicturePtr& map) {
             auto target = std::make_shared<Picture>(Width, Height);
             target->graphics().drawPicture(*map, 0, 0);
             return target;
         }},
        {"scaled", Width / 2, Height / 2, 2,
         [](App& a, const PicturePtr& map) {
             return a.CreateOVMfromPicture(map, Width / 2, Height / 2);
         }},
    };
    for (const Change& change : changes)
        for (const Use& use : uses) {
            SCOPED_TRACE(change.name + ", " + use.name);
            PicturePtr map = load(Width, Height);
            ASSERT_NE(map, nullptr);
            change.apply(path_);
            PicturePtr made = use.make(a(), map);
            EXPECT_EQ(map->width(), Width);
            EXPECT_EQ(map->height(), Height);
            ASSERT_NE(made, nullptr);
            ASSERT_EQ(made->width(), use.width);
            ASSERT_EQ(made->height(), use.height);
            int64_t otherPixels = 0;
            for (int32_t y = 0; y < use.height; ++y)
                for (int32_t x = 0; x < use.width; ++x)
                    otherPixels += made->constScanLine(y)[x] !=
                                   mapColour(pixelAt(x * use.scale, y * use.scale));
            EXPECT_EQ(otherPixels, 0);
            EXPECT_EQ(messages(), std::vector<std::string>{});
        }
}

// The memory of a map that went serves the next map of its size: each map loaded into it, with
// the one before still held or after it went, shows its own pixels and none of the one before.
TEST_F(OVMapRowsTest, EachMapOfOneSizeShowsItsOwnPixels) {
    uint16_t (*const first)(int, int) = pixelAt;
    uint16_t (*const second)(int, int) = [](int x, int y) {
        return static_cast<uint16_t>(pixelAt(y, x) ^ 0x7fff);
    };
    const auto showsOnly = [](const PicturePtr& map, uint16_t (*pixel)(int, int)) {
        int64_t otherPixels = 0;
        for (int32_t y = 0; y < Height; ++y)
            for (int32_t x = 0; x < Width; ++x)
                otherPixels += map->constScanLine(y)[x] != mapColour(pixel(x, y));
        return otherPixels;
    };
    PicturePtr one = load(Width, Height, first);
    ASSERT_NE(one, nullptr);
    PicturePtr other = load(Width, Height, second);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(showsOnly(one, first), 0);
    EXPECT_EQ(showsOnly(other, second), 0);
    one.reset();
    other.reset();
    PicturePtr again = load(Width, Height, first);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(showsOnly(again, first), 0);
    again.reset();
    PicturePtr otherAgain = load(Width, Height, second);
    ASSERT_NE(otherAgain, nullptr);
    EXPECT_EQ(showsOnly(otherAgain, second), 0);
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// All the memory that a map's picture needs later is had while it loads, or the load says that
// it cannot be had and gives no picture: the file's pixel bytes, the picture's pixels and the
// line that single rows are decoded into (their sizes as the reader and the picture ask).
TEST_F(OVMapRowsTest, MemoryThatCannotBeHadIsSaidAtLoad) {
    // A size whose memory no other allocation of the load shares.
    constexpr int32_t W = 123;
    constexpr int32_t H = 45;
    struct Case {
        std::string what;
        size_t bytes;
    };
    for (const Case& c : {Case{"pixel bytes", 2 * W * H}, Case{"picture's pixels", 4 * W * H},
                          Case{"line", 4 * W}}) {
        SCOPED_TRACE(c.what);
        // A map of the same size held meanwhile: no memory kept from an earlier map can serve.
        PicturePtr held = load(W, H);
        ASSERT_NE(held, nullptr);
        RefusedAllocation::refuse(c.bytes);
        PicturePtr refused = a().LoadOVMGraphics(FolderItem::fromHostPath(path_), 2);
        RefusedAllocation::stop();
        EXPECT_EQ(refused, nullptr);
        EXPECT_EQ(messages(), std::vector<std::string>{"memory overflow when creating picture."});
        EXPECT_FALSE(scripted().busyCursor);
        EXPECT_EQ(held->constScanLine(H - 1)[W - 1], mapColour(pixelAt(W - 1, H - 1)));
    }
}

} // namespace
