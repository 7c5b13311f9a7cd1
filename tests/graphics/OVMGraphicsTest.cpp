/*
 * Tests LoadOVMGraphics, which reads an overview-map file into a 32-bit picture, and
 * ReadRGBsurface16, which decodes its 16-bit pixels. The file holds a 4-byte mark, then the width
 * at byte 8 and the height at byte 12, with pixels from byte 16. Numbers are stored big-endian for
 * game version 2 and little-endian for version 3. The fixture writes the bytes as OVMap100 and
 * loads them, and OVMapPixels supplies each expected pixel and colour. Tests check the colour
 * rule, header messages, short pixel data, the busy cursor being reset, and the progress step
 * size.
 */
#include "fixtures/GameInstallation.h"
#include "fixtures/GraphicsWriters.h"
#include "graphics/OVMapPixels.h"
#include "support/AppTest.h"

namespace {

using OVMapPixels::mapColour;
using OVMapPixels::pixelAt;

class OVMGraphicsTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        a().gInternalColorDepth = 32;
        // Feeds gmCalculateProgressBarStepWidthForImages, which divides a picture's rows by this
        // count.
        a().gProgressBarStepCount = 20;
    }

    FolderItemPtr write(const std::string& bytes) {
        const std::string path = game_.graphicsMapsHost() + "/OVMap100";
        GameInstallation::writeFile(path, bytes);
        return FolderItem::fromHostPath(path);
    }

    PicturePtr load(const std::string& bytes, int32_t gameVersion = 2) {
        return a().LoadOVMGraphics(write(bytes), gameVersion);
    }

    static OVMapFile map(int32_t width, int32_t height) {
        // Each pixel comes from pixelAt, so any misplaced or misread pixel shows up as a mismatch.
        return {width, height, pixelsOf(width, height, pixelAt)};
    }

    GameInstallation game_;
};

void expectPixels(const PicturePtr& picture, int32_t width, int32_t height) {
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->width(), width);
    ASSERT_EQ(picture->height(), height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            ASSERT_EQ(picture->constScanLine(y)[x], mapColour(pixelAt(x, y))) << x << "," << y;
}

void expectBlank(const PicturePtr& picture) {
    ASSERT_NE(picture, nullptr);
    int64_t written = 0;
    for (int32_t y = 0; y < picture->height(); ++y)
        for (int32_t x = 0; x < picture->width(); ++x)
            written += picture->constScanLine(y)[x] != 0xffffffffu;
    EXPECT_EQ(written, 0) << "pixels written";
}

TEST_F(OVMGraphicsTest, ColourRuleCoversTheChannelsAndIgnoresTheTopBit) {
    struct Case {
        uint16_t pixel;
        uint32_t colour;
    };
    // Unlike the archive rule, each channel becomes (c<<3)|(c>>2), so 31 gives 255 and 1 gives 8.
    // 0x4210 has 16 in every channel, which gives 0x84, and the top bit is ignored.
    const std::vector<Case> cases = {
        {0x7fff, 0xffffffff}, {0xffff, 0xffffffff}, {0x8000, 0xff000000}, {0x7c00, 0xffff0000},
        {0x03e0, 0xff00ff00}, {0x001f, 0xff0000ff}, {0x0421, 0xff080808}, {0x4210, 0xff848484}};
    OVMapFile file{static_cast<int32_t>(cases.size()), 1, {}};
    for (const Case& c : cases)
        file.pixels.push_back(c.pixel);
    PicturePtr picture = load(file.bytes());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->depth(), 32);
    for (size_t x = 0; x < cases.size(); ++x)
        EXPECT_EQ(picture->constScanLine(0)[x], cases[x].colour) << x;
}

TEST_F(OVMGraphicsTest, EveryRowWidthGivesThePixelOfItsOwnTwoBytes) {
    // Each width must give every pixel from its own two bytes, whether a row is short or long.
    for (int32_t width : {1, 10, 23, 24, 25, 48, 50, 640}) {
        SCOPED_TRACE(width);
        expectPixels(load(map(width, 5).bytes()), width, 5);
    }
    // Rows span several fetches.
    expectPixels(load(map(1024, 70).bytes()), 1024, 70);
    // The busy cursor set during a load must be cleared once it returns.
    EXPECT_FALSE(scripted().busyCursor);
}

TEST_F(OVMGraphicsTest, BytesAfterThePixelsChangeNothing) {
    expectPixels(load(map(7, 3).bytes() + std::string(9, '\x55')), 7, 3);
}

TEST_F(OVMGraphicsTest, ByteOrderFollowsTheGameVersion) {
    OVMapFile file = map(640, 2);
    // 640 is 0x280, stored big-endian here for version 2 and reversed below for version 3.
    EXPECT_EQ(file.bytes().substr(8, 4), std::string("\x00\x00\x02\x80", 4));
    expectPixels(load(file.bytes(), 2), 640, 2);
    file.littleEndian = true;
    EXPECT_EQ(file.bytes().substr(8, 4), std::string("\x80\x02\x00\x00", 4));
    expectPixels(load(file.bytes(), 3), 640, 2);
}

TEST_F(OVMGraphicsTest, ForeignHeaderMarkWarnsAndReadsOn) {
    OVMapFile file = map(3, 2);
    // An unknown mark only warns; the size and pixels are still read.
    file.mark = "OVM!";
    expectPixels(load(file.bytes()), 3, 2);
    EXPECT_EQ(messages(), std::vector<std::string>{"File format may be wrong, header found: OVM!"});
}

TEST_F(OVMGraphicsTest, ShortAndHostileHeadersGiveNoPicture) {
    const std::string full = map(4, 4).bytes();
    auto sized = [&](int32_t w, int32_t h) {
        return full.substr(0, 8) + bigEndian32(w) + bigEndian32(h) + full.substr(16);
    };
    const std::string creation = "memory overflow when creating picture.";
    const std::string header = "unexpected end of file in header.";
    struct Case {
        std::string name;
        std::string bytes;
        std::vector<std::string> messages;
    };
    // A file shorter than twelve bytes ends in the header, after any mark warning. Fourteen bytes,
    // a side of 0, a negative side, or a side above 4096 are instead refused when the picture is
    // created.
    const std::vector<Case> cases = {
        {"empty", "", {"empty file: OVMap100"}},
        {"two bytes", "AB", {"File format may be wrong, header found: AB", header}},
        {"mark only", full.substr(0, 4), {header}},
        {"ends in the width", full.substr(0, 10), {header}},
        {"twelve bytes", full.substr(0, 12), {header}},
        {"height cut short", full.substr(0, 14), {creation}},
        {"width 0", sized(0, 4), {creation}},
        {"negative height", sized(4, -4), {creation}},
        {"huge size", sized(65536, 65536), {creation}},
        {"width beyond the limit", sized(4097, 1), {creation}},
        {"height beyond the limit", sized(1, 4097), {creation}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(load(c.bytes), nullptr);
        EXPECT_EQ(messages(), c.messages);
        EXPECT_FALSE(scripted().busyCursor);
    }
}

// The picture's size limit, not the file's length, bounds the memory: a file too short for its
// pixels still gives the picture of its size, with no pixel written.
TEST_F(OVMGraphicsTest, TooFewPixelsGiveTheBlankPictureOfTheStatedSize) {
    const std::string full = map(4, 4).bytes();
    auto header = [&](int32_t w, int32_t h) {
        return full.substr(0, 8) + bigEndian32(w) + bigEndian32(h);
    };
    struct Case {
        std::string name;
        std::string bytes;
        int32_t width, height;
    };
    // A file with too few pixels still yields the picture at its stated size, up to 4096 × 4096,
    // left blank, with one message.
    const std::vector<Case> cases = {
        {"one pixel byte short", full.substr(0, full.size() - 1), 4, 4},
        {"no pixels", full.substr(0, 16), 4, 4},
        {"largest picture", header(4096, 4096) + std::string(1000, '\x11'), 4096, 4096},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PicturePtr picture = load(c.bytes);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width(), c.width);
        EXPECT_EQ(picture->height(), c.height);
        expectBlank(picture);
        EXPECT_EQ(messages(),
                  std::vector<std::string>{"ReadRGBsurface16: too few pixel datas in file"});
        EXPECT_FALSE(scripted().busyCursor);
    }
}

TEST_F(OVMGraphicsTest, NoFileNoMessage) {
    // A null item or a missing file returns null without a message.
    EXPECT_EQ(a().LoadOVMGraphics(nullptr, 2), nullptr);
    EXPECT_EQ(a().LoadOVMGraphics(FolderItem::fromHostPath(game_.root() + "/none"), 2), nullptr);
    EXPECT_FALSE(scripted().busyCursor);
    // A folder is found but cannot be read as a stream: the cursor ends as the arrow.
    scripted().busyCursor = true;
    // A folder is found but cannot be opened as a stream; the reader returns null and resets the
    // cursor.
    EXPECT_EQ(a().LoadOVMGraphics(FolderItem::fromHostPath(game_.graphicsMapsHost()), 2), nullptr);
    EXPECT_FALSE(scripted().busyCursor);
}

TEST_F(OVMGraphicsTest, SurfaceReaderFillsBottomUpOrRefusesShortData) {
    const FolderItemPtr file = write(map(30, 4).bytes());
    auto stream = BinaryStream::open(*file);
    // Skips the 16 header bytes so the reader starts on the first pixel.
    stream->setPosition(16);
    auto bottomUp = std::make_shared<Picture>(30, 4);
    // With both flags false, file row y lands in picture row height−1−y, and the stream advances
    // by 2 × 30 × 4 = 240 bytes.
    a().ReadRGBsurface16(*stream, bottomUp, false, false);
    EXPECT_EQ(stream->position(), 16 + 2 * 30 * 4);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 30; ++x)
            ASSERT_EQ(bottomUp->constScanLine(3 - y)[x], mapColour(pixelAt(x, y)));

    // One pixel more than the file holds: nothing is read or written.
    stream->setPosition(16);
    auto tooWide = std::make_shared<Picture>(31, 4);
    // 31 × 4 pixels need 248 bytes, but only 240 remain. The reader checks this first, so the
    // stream stays at 16 and the picture stays blank.
    a().ReadRGBsurface16(*stream, tooWide, true, true);
    EXPECT_EQ(stream->position(), 16);
    expectBlank(tooWide);
    EXPECT_EQ(messages(),
              std::vector<std::string>{"ReadRGBsurface16: too few pixel datas in file"});

    // No picture: nothing is read and nothing is said.
    stream->setPosition(16);
    a().ReadRGBsurface16(*stream, nullptr, true, true);
    EXPECT_EQ(stream->position(), 16);
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(OVMGraphicsTest, ProgressStepsAreAFractionOfTheRows) {
    struct Case {
        int32_t count, rows, step;
    };
    // The step is rows / count, at least 1: 370/20 gives 18 and 40/20 gives 2. Fewer rows than
    // steps, a count of 0, or a negative count give 1, and −1 with INT32_MIN rows must give
    // INT32_MAX.
    for (const Case& c : {Case{20, 370, 18}, Case{20, 10, 1}, Case{20, 0, 1}, Case{20, 40, 2},
                          Case{0, 370, 1}, Case{-1, 370, 1}, Case{-1, INT32_MIN, INT32_MAX}}) {
        a().gProgressBarStepCount = c.count;
        EXPECT_EQ(a().gmCalculateProgressBarStepWidthForImages(c.rows), c.step)
            << c.count << " " << c.rows;
    }
}

TEST_F(OVMGraphicsTest, MissingSurfaceWarningNamesTheOperation) {
    // The warning wraps the given operation name in a fixed text.
    a().ErrorMsgNilRGBSurface("ReadRGBsurface16");
    EXPECT_EQ(messages(),
              std::vector<std::string>{
                  "Warning (ReadRGBsurface16): RGBSurface is NIL, no graphics processed."});
}

} // namespace
