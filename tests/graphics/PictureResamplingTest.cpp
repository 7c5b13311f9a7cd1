/*
 * Tests how CreateOVMfromPicture picks source pixels by scaling pictures whose pixels record their
 * own position: the column sits in the low 12 bits and the row above it. Each output pixel x, y is
 * expected to be source column x * sw / w and row y * sh / h, floored. Other tests cover a null
 * source, which gives a white picture of the asked size and leaves the busy cursor alone, and
 * sizes that give no picture at all.
 */
#include "support/AppTest.h"

namespace {

class PictureResamplingTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        // The halving test expects 32-bit output from scaling under this setting.
        a().gInternalColorDepth = 32;
    }
};

// A source whose every pixel tells its own position.
PicturePtr numberedSource(int32_t width, int32_t height) {
    // Pixel x, y holds x | y << 12, so columns below 4096 decode back. For example, x = 5 and y =
    // 3 give 5 + 12288 = 12293.
    auto source = std::make_shared<Picture>(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            source->setPixel(x, y, static_cast<Color>(x | (y << 12)));
    return source;
}

int32_t columnOf(const PicturePtr& picture, int32_t x, int32_t y) {
    // Masking to the low 12 bits recovers the column that numberedSource stored.
    return static_cast<int32_t>(picture->pixel(x, y) & 0xfff);
}

int32_t rowOf(const PicturePtr& picture, int32_t x, int32_t y) {
    // Shifting right by 12 drops the column bits and leaves the row.
    return static_cast<int32_t>(picture->pixel(x, y) >> 12);
}

TEST_F(PictureResamplingTest, HalvingTakesEveryOtherPixel) {
    PicturePtr scaled = a().CreateOVMfromPicture(numberedSource(640, 480), 320, 240);
    ASSERT_NE(scaled, nullptr);
    ASSERT_EQ(scaled->width(), 320);
    ASSERT_EQ(scaled->height(), 240);
    EXPECT_EQ(scaled->depth(), 32);
    for (int32_t y = 0; y < 240; ++y)
        for (int32_t x = 0; x < 320; ++x) {
            // 640 to 320 makes x * 640 / 320 = 2x, so every other column and row is taken.
            ASSERT_EQ(columnOf(scaled, x, y), 2 * x);
            ASSERT_EQ(rowOf(scaled, x, y), 2 * y);
        }
    EXPECT_FALSE(scripted().busyCursor);
}

TEST_F(PictureResamplingTest, EnlargingRepeatsByTheFlooredProduct) {
    PicturePtr scaled = a().CreateOVMfromPicture(numberedSource(100, 100), 250, 250);
    ASSERT_NE(scaled, nullptr);
    struct Case {
        int32_t target, source;
    };
    // For 100 to 250, target t takes floor(t * 100 / 250). For example, t = 3 gives 300 / 250,
    // which floors to 1, and t = 249 gives 99.6, which floors to 99. Each source pixel is
    // therefore repeated two or three times.
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 0}, Case{3, 1}, Case{4, 1}, Case{5, 2},
                          Case{248, 99}, Case{249, 99}}) {
        // The same table is checked across row 7 for columns and down column 7 for rows.
        EXPECT_EQ(columnOf(scaled, c.target, 7), c.source) << c.target;
        EXPECT_EQ(rowOf(scaled, 7, c.target), c.source) << c.target;
    }
}

TEST_F(PictureResamplingTest, SamplesStayInsideTheSourceAtEverySize) {
    struct Case {
        int32_t sw, sh, w, h;
    };
    // The cases include a one-pixel source, extreme stretches in one direction only, an unchanged
    // size, and a 1000-wide source squeezed to one pixel.
    for (const Case& c : {Case{1, 1, 9, 4}, Case{7, 5, 1000, 3}, Case{7, 5, 3, 1000},
                          Case{33, 17, 33, 17}, Case{1000, 1, 1, 1}, Case{3, 999, 2, 7}}) {
        SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh << " to " << c.w << "x" << c.h);
        PicturePtr scaled = a().CreateOVMfromPicture(numberedSource(c.sw, c.sh), c.w, c.h);
        ASSERT_NE(scaled, nullptr);
        for (int32_t y = 0; y < c.h; ++y)
            for (int32_t x = 0; x < c.w; ++x) {
                // Because x < w, the floored product always lies in 0..sw-1, so no sample falls
                // outside the source.
                ASSERT_EQ(columnOf(scaled, x, y), int64_t{x} * c.sw / c.w);
                ASSERT_EQ(rowOf(scaled, x, y), int64_t{y} * c.sh / c.h);
            }
    }
}

TEST_F(PictureResamplingTest, NoSourceGivesABlankPictureAndLeavesTheCursor) {
    // The cursor is set busy first, so the check afterwards shows the null-source path leaves it
    // as it was.
    scripted().busyCursor = true;
    PicturePtr blank = a().CreateOVMfromPicture(nullptr, 5, 3);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->width(), 5);
    EXPECT_EQ(blank->height(), 3);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 5; ++x)
            EXPECT_EQ(blank->pixel(x, y), rgb(255, 255, 255));
    EXPECT_TRUE(scripted().busyCursor);
}

TEST_F(PictureResamplingTest, SizesThatCannotBeAPictureGiveNone) {
    PicturePtr source = numberedSource(4, 4);
    // Zero and negative sizes give no picture. Positive sizes such as 100000x1 and 1xINT32_MAX
    // give none either.
    for (auto [w, h] : {std::pair{0, 4}, std::pair{4, 0}, std::pair{-1, 4}, std::pair{4, -7},
                        std::pair{100000, 1}, std::pair{1, INT32_MAX}})
        EXPECT_EQ(a().CreateOVMfromPicture(source, w, h), nullptr) << w << "x" << h;
}

} // namespace
