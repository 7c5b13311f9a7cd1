/*
 * Tests LoadCC2GadgetFile, which reads the Gadget0 archive and hands pictures out by entry index.
 * Entries 97 to 100 become nation small flags, 335 and 336 become side buttons, and 567 onward
 * become team large icons. The fixture resets nations and teams to their pre-load state,
 * GadgetWriter builds archive bytes, and load writes them and runs the loader. Tests then compare
 * pointers to see what was replaced, while messages() and scripted() record what the host was
 * asked to show. Covered cases include the colour rule, header and count checks, byte order, entry
 * bounds, files cut short, and the file dialog shown when the archive is missing.
 */
#include "basedata/NationClass.h"
#include "basedata/TeamClass.h"
#include "fixtures/GameInstallation.h"
#include "fixtures/GraphicsWriters.h"
#include "support/AppTest.h"

namespace {

class GadgetArchiveTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        // Gives 32-bit pictures, which depth(), and constScanLine read as uint32_t values, rely
        // on.
        a().gInternalColorDepth = 32;
        // Tests that load more than once call fillTables again, so every load starts from fresh
        // tables.
        fillTables();
    }

    // Nations 0..3 with their archive entries and a flag from the picture resources, and
    // every team type, as the table set-up leaves them.
    void fillTables() {
        for (int32_t i = 0; i < 4; ++i) {
            auto nation = std::make_shared<NationClass>();
            // Nation i takes archive entry 97 + i, so nations 0 to 3 use entries 97 to 100. The
            // first three share button entry 335, and the fourth uses 336.
            nation->FlagIndexInGadgetFile = 97 + i;
            nation->ButtonIndexInGadgetFile = i < 3 ? 335 : 336;
            // SmallFlag and resourceFlag_ hold the same pointer, so a plain pointer comparison
            // shows whether the loader replaced the flag.
            nation->SmallFlag = resourceFlag_[i] = std::make_shared<Picture>(2, 2);
            a().gMainFourNations[i] = nation;
        }
        // Fresh team objects; expectUnchanged relies on each one's LargeIcon starting null.
        for (auto& team : a().gTeams)
            team = std::make_shared<TeamClass>();
    }

    // The loader is pointed only at game version and index, so it must find the archive at this
    // path by itself.
    std::string archivePath() const { return game_.graphicsHost() + "/Gadget0"; }

    void load(const std::string& bytes, int32_t gameVersion = 2) {
        GameInstallation::writeFile(archivePath(), bytes);
        a().LoadCC2GadgetFile(gameVersion, 0);
    }

    NationClass& nation(int32_t i) { return *a().gMainFourNations[i]; }
    PicturePtr icon(int32_t t) { return a().gTeams[t]->LargeIcon; }

    // Nothing was replaced: resource flags in place, no side buttons or team icons.
    void expectUnchanged() {
        for (int32_t i = 0; i < 4; ++i) {
            EXPECT_EQ(nation(i).SmallFlag, resourceFlag_[i]) << "nation " << i;
            EXPECT_EQ(nation(i).NationButton, nullptr) << "nation " << i;
        }
        // MaxTeams is inclusive, as in the team table, so this loop checks every team type.
        for (int32_t t = 0; t <= MaxTeams; ++t)
            EXPECT_EQ(icon(t), nullptr) << "team " << t;
    }

    GameInstallation game_;
    PicturePtr resourceFlag_[4];
};

// Every entry e gets a picture 1 + e % 5 wide, 1 high, of pixel value e, so the picture
// shows which entry it came from. Blocks are added from the last entry to the first.
GadgetWriter numberedArchive(int32_t count) {
    GadgetWriter w(count);
    // Entry e's pixel value is e itself, so entry 97 gives a picture 3 wide whose pixel is 97.
    for (int32_t e = count - 1; e >= 0; --e)
        w.addPicture(e, 1 + e % 5, 1, std::vector<uint16_t>(static_cast<size_t>(1 + e % 5), e));
    return w;
}

// Archive pixels hold red in bits 10 to 14, green in bits 5 to 9 and blue in bits 0 to 4, each
// multiplied by 8. Entry 97 (3·32 + 1) must therefore be 3 wide with colour rgb(0, 24, 8).
void expectFromEntry(const PicturePtr& picture, int32_t e) {
    ASSERT_NE(picture, nullptr) << "entry " << e;
    EXPECT_EQ(picture->width(), 1 + e % 5) << "entry " << e;
    EXPECT_EQ(picture->pixel(0, 0), rgb(((e >> 10) & 31) * 8, ((e >> 5) & 31) * 8, (e & 31) * 8))
        << "entry " << e;
}

TEST_F(GadgetArchiveTest, DecodesEveryPixelByTheArchiveColourRule) {
    // The archive rule multiplies each 5-bit channel by 8 and ignores the top bit. 0x7fff and
    // 0xffff both give 0xfff8f8f8, and 0x5294 has 20 in every channel, which gives 0xa0.
    const std::vector<uint16_t> pixels = {0x7fff, 0xffff, 0x8000, 0x7c00, 0x03e0, 0x001f,
                                          0x0421, 0x5294, 0x2108, 0x0001, 0x0020, 0x0400};
    const std::vector<uint32_t> expected = {0xfff8f8f8, 0xfff8f8f8, 0xff000000, 0xfff80000,
                                            0xff00f800, 0xff0000f8, 0xff080808, 0xffa0a0a0,
                                            0xff404040, 0xff000008, 0xff000800, 0xff080000};
    GadgetWriter w(98);
    w.addPicture(97, 4, 3, pixels);
    load(w.bytes());
    const PicturePtr& flag = nation(0).SmallFlag;
    ASSERT_NE(flag, nullptr);
    ASSERT_EQ(flag->width(), 4);
    ASSERT_EQ(flag->height(), 3);
    EXPECT_EQ(flag->transparent(), 1);
    EXPECT_EQ(flag->depth(), 32);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 4; ++x)
            EXPECT_EQ(flag->constScanLine(y)[x], expected[static_cast<size_t>(4 * y + x)])
                << x << "," << y;
}

TEST_F(GadgetArchiveTest, OddBytesPerRowDropsTheHalfPixelAndReadsRowsBackToBack) {
    GadgetWriter w(98);
    // With 41 bytes per row, each row yields 20 whole pixels and the next row starts 41 bytes
    // later. Pixel (19,2) holds 59 = 1·32 + 27, which decodes to green 8 and blue 216.
    w.addPicture(97, 20, 3, pixelsOf(20, 3, [](int x, int y) { return x + 20 * y; }), 41);
    load(w.bytes());
    const PicturePtr& flag = nation(0).SmallFlag;
    ASSERT_EQ(flag->width(), 20);
    ASSERT_EQ(flag->height(), 3);
    EXPECT_EQ(flag->pixel(0, 0), rgb(0, 0, 0));
    EXPECT_EQ(flag->pixel(0, 1), rgb(0, 0, 20 * 8));
    EXPECT_EQ(flag->pixel(19, 2), rgb(0, (59 >> 5) * 8, (59 & 31) * 8));
}

TEST_F(GadgetArchiveTest, PicksFlagsButtonsAndIconsByEntryCount) {
    struct Case {
        int32_t count;
        int32_t flags; // nations 0..flags-1 take their flag from the archive
        bool buttons;  // all four take their side button
        int32_t icons; // team types 0..icons-1 take an icon
    };
    // An archive of count entries holds indices 0 to count−1. 100 reaches entry 99, which covers
    // three flags. 101 adds the fourth flag, and 337 reaches button entry 336. 568 holds only icon
    // entry 567, and 2000 gives 151 icons.
    for (const Case& c : {Case{100, 3, false, 0}, Case{101, 4, false, 0}, Case{337, 4, true, 0},
                          Case{568, 4, true, 1}, Case{2000, 4, true, 151}}) {
        SCOPED_TRACE(c.count);
        fillTables();
        load(numberedArchive(c.count).bytes());
        for (int32_t i = 0; i < 4; ++i) {
            if (i < c.flags)
                expectFromEntry(nation(i).SmallFlag, 97 + i);
            else
                EXPECT_EQ(nation(i).SmallFlag, resourceFlag_[i]);
            if (c.buttons)
                expectFromEntry(nation(i).NationButton, i < 3 ? 335 : 336);
            else
                EXPECT_EQ(nation(i).NationButton, nullptr);
        }
        for (int32_t t = 0; t <= MaxTeams; ++t) {
            if (t < c.icons)
                expectFromEntry(icon(t), 567 + t);
            else
                EXPECT_EQ(icon(t), nullptr) << "team " << t;
        }
    }
}

TEST_F(GadgetArchiveTest, RefusesForeignHeadersAndCountsWithTheirMessage) {
    struct Case {
        std::string name;
        std::string bytes;
        int32_t gameVersion;
        std::string message; // empty: read without a message
    };
    const std::string sound = numberedArchive(100).bytes();
    auto patched = [&](size_t at, char byte) {
        std::string b = sound;
        b[at] = byte;
        return b;
    };
    auto counted = [&](int32_t count) {
        // The header is a 4-byte signature followed by a 4-byte entry count; the entry table
        // starts at byte 8. This swaps only the count.
        return sound.substr(0, 4) + bigEndian32(count) + sound.substr(8);
    };
    // The count's first byte doubles as a version byte. 1 names a CC4-family file even when
    // version 4 is asked for, and any other non-zero value names CC3. Counts of 0 or above 2000
    // are out of bounds. A file that ends after the signature, or is empty, changes nothing and
    // shows no message.
    const std::vector<Case> cases = {
        {"lower case signature", "gadg" + sound.substr(4), 2, ""},
        {"other signature", patched(3, 'X'), 2, "no valid GADG-header found!"},
        {"three bytes", "GAD", 2, "no valid GADG-header found!"},
        {"version byte 1", patched(4, 1), 2, "CC4/CC5/CCM/RtB *.gdg file found!"},
        {"version byte 1, version 4 asked", patched(4, 1), 4, "CC4/CC5/CCM/RtB *.gdg file found!"},
        {"version byte 2", patched(4, 2), 2, "GADG file found of CC3, stopped!"},
        {"version byte 255", patched(4, '\xff'), 2, "GADG file found of CC3, stopped!"},
        // -1 begins with the byte 255, which names a later game before the count is looked at.
        {"entry count -1", counted(-1), 2, "GADG file found of CC3, stopped!"},
        {"entry count 0", counted(0), 2, "out of bounds: can handle only 2000 entries max."},
        {"entry count 2001", counted(2001), 2, "out of bounds: can handle only 2000 entries max."},
        {"ends after the signature", "GADG", 2, ""},
        {"empty", "", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fillTables();
        load(c.bytes, c.gameVersion);
        std::vector<std::string> expected;
        if (!c.message.empty())
            expected.push_back(c.message);
        EXPECT_EQ(messages(), expected);
        // Only the lower-case signature is read; every other case must leave the tables as
        // fillTables set them.
        if (c.name == "lower case signature")
            expectFromEntry(nation(0).SmallFlag, 97);
        else
            expectUnchanged();
    }
}

TEST_F(GadgetArchiveTest, LaterGameAskedForIsReadInLittleEndianOrder) {
    // An entry count of 100 stored little-endian begins with the byte 100: a later game.
    GadgetWriter w(100);
    w.littleEndian = true;
    w.addPicture(97, 2, 1, {0x7c00, 0x001f});
    // When version 3 is asked for, the same bytes are read little-endian, so 0x7c00 decodes to red
    // 248 and 0x001f to blue 248.
    load(w.bytes(), 3);
    EXPECT_TRUE(messages().empty());
    ASSERT_NE(nation(0).SmallFlag, nullptr);
    EXPECT_EQ(nation(0).SmallFlag->pixel(0, 0), rgb(248, 0, 0));
    EXPECT_EQ(nation(0).SmallFlag->pixel(1, 0), rgb(0, 0, 248));

    fillTables();
    // Asked as version 2, the count's leading byte 100 names a later game and the whole archive is
    // refused.
    load(w.bytes(), 2);
    EXPECT_EQ(messages(), std::vector<std::string>{"GADG file found of CC3, stopped!"});
    expectUnchanged();
}

TEST_F(GadgetArchiveTest, EntriesOfNoSizeOrBeforeTheFileGiveNoPictureAndTheRestIsRead) {
    GadgetWriter w(580);
    for (int32_t e : {97, 98, 99, 100, 567, 568, 569, 570, 571, 572})
        w.addPicture(e, 4, 2, std::vector<uint16_t>(8, 0x1234));
    w.entry(97).offset = -8;          // before the file
    w.entry(98).height = 257;         // beyond the largest side
    w.entry(99).bytesPerRow = 514;    // likewise
    w.entry(100).bytesPerRow = 1;     // no whole pixel in a row
    w.entry(567).height = 0;          // no rows
    w.entry(568).bytesPerRow = 65535; // far beyond the largest side
    load(w.bytes());
    // Unusable entries produce no message. The flags they would fill become null rather than
    // keeping the resource flag, while usable entries such as 569 to 572 still give icons.
    EXPECT_TRUE(messages().empty());
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(nation(i).SmallFlag, nullptr) << "nation " << i;
    for (int32_t t : {0, 1})
        EXPECT_EQ(icon(t), nullptr) << "team " << t;
    for (int32_t t : {2, 3, 4, 5}) {
        ASSERT_NE(icon(t), nullptr) << "team " << t;
        // 0x1234 splits into channels 4, 17 and 20, each multiplied by 8.
        EXPECT_EQ(icon(t)->pixel(3, 1), rgb(4 * 8, 17 * 8, 20 * 8));
    }
}

// A block the file ends inside, or before, still gives the picture of the stated size: the
// pixels the file holds are set, the rest keep the new picture's white, a last odd byte is a
// pixel whose missing byte counts as 0, and later pictures are still made, all without a message.
TEST_F(GadgetArchiveTest, BlocksTheFileEndsInsideKeepTheirSizeWithTheRestUnset) {
    const uint32_t white = 0xffffffffu;
    const uint32_t magenta = 0xfff800f8u; // 0x7c1f
    const uint32_t red = 0xfff80000u;     // 0x7c, the odd byte, as the high byte
    struct Case {
        std::string name;
        int64_t cut; // bytes of the last block left in the file; -1 moves its offset past the end
        std::vector<uint32_t> expected; // 4 x 3, row by row
    };
    const std::vector<Case> cases = {
        {"whole block", 24, std::vector<uint32_t>(12, magenta)},
        {"ends inside the second row",
         11,
         {magenta, magenta, magenta, magenta, magenta, red, white, white, white, white, white,
          white}},
        {"ends at a row's end",
         16,
         {magenta, magenta, magenta, magenta, magenta, magenta, magenta, magenta, white, white,
          white, white}},
        {"ends before the block", 0, std::vector<uint32_t>(12, white)},
        {"offset past the end", -1, std::vector<uint32_t>(12, white)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GadgetWriter w(569);
        w.addPicture(568, 2, 1, {0x001f, 0x001f});
        // Added second, entry 567's 24-byte block (4 × 3 pixels × 2 bytes) comes last in the file.
        // The cuts below therefore trim only it, and entry 568 stays whole as team 1's icon.
        w.addPicture(567, 4, 3, std::vector<uint16_t>(12, 0x7c1f));
        std::string bytes = w.bytes();
        if (c.cut < 0)
            bytes.replace(8 + 10 * 567 + 6, 4, bigEndian32(1 << 30));
        else
            bytes.resize(bytes.size() - 24 + static_cast<size_t>(c.cut));
        fillTables();
        load(bytes);
        EXPECT_TRUE(messages().empty());
        ASSERT_NE(icon(0), nullptr);
        ASSERT_EQ(icon(0)->width(), 4);
        ASSERT_EQ(icon(0)->height(), 3);
        for (int32_t y = 0; y < 3; ++y)
            for (int32_t x = 0; x < 4; ++x)
                EXPECT_EQ(icon(0)->constScanLine(y)[x], c.expected[static_cast<size_t>(4 * y + x)])
                    << x << "," << y;
        ASSERT_NE(icon(1), nullptr);
        EXPECT_EQ(icon(1)->pixel(1, 0), rgb(0, 0, 248));
    }
}

// Each picture is bounded on its own, not by the file's length, so a small archive of lying
// entries cannot ask for more than the largest pictures of all its entries together.
TEST_F(GadgetArchiveTest, PicturesStopAtTheLargestSideAndAllOfAnArchiveStayUnder64MB) {
    struct Case {
        int32_t width, height;
        bool made;
    };
    const std::vector<Case> cases = {
        {256, 1, true}, {1, 256, true}, {257, 1, false}, {1, 257, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        GadgetWriter w(98);
        w.addPicture(97, c.width, c.height,
                     std::vector<uint16_t>(static_cast<size_t>(c.width * c.height), 0x001f));
        fillTables();
        load(w.bytes());
        EXPECT_TRUE(messages().empty());
        if (c.made) {
            ASSERT_NE(nation(0).SmallFlag, nullptr);
            EXPECT_EQ(nation(0).SmallFlag->pixel(c.width - 1, c.height - 1), rgb(0, 0, 248));
        } else {
            EXPECT_EQ(nation(0).SmallFlag, nullptr);
        }
    }

    // All 2000 entries claim 256 × 256 pixels (512 bytes per row) from offset 8, inside the
    // header. The small file must still yield full-size pictures.
    GadgetWriter w(2000);
    for (int32_t e = 0; e < 2000; ++e) {
        w.entry(e).height = 256;
        w.entry(e).bytesPerRow = 512;
        w.entry(e).offset = 8;
    }
    fillTables();
    load(w.bytes());
    int64_t bytes = 0;
    auto count = [&](const PicturePtr& p) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->width(), 256);
        EXPECT_EQ(p->height(), 256);
        // Each picture costs 4 × 256 × 256 = 262144 bytes, so staying under 64 MB allows fewer
        // than 256 such pictures.
        bytes += 4 * int64_t{p->width()} * p->height();
    };
    for (int32_t i = 0; i < 4; ++i) {
        count(nation(i).SmallFlag);
        count(nation(i).NationButton);
    }
    for (int32_t t = 0; t <= MaxTeams; ++t)
        count(icon(t));
    EXPECT_LT(bytes, int64_t{64} << 20);
}

TEST_F(GadgetArchiveTest, ArchiveCutShortInsideTheEntryTableKeepsTheEntriesItHolds) {
    GadgetWriter w(600);
    w.addPicture(97, 3, 1, {0x001f, 0x001f, 0x001f});
    // Blocks sit after the table; cut the file inside entry 99's fields, move 97's block there.
    std::string bytes = w.bytes();
    // The cut falls 5 bytes into entry 99's fields, at byte 1003. Entries 0 to 98 remain whole,
    // and entry 97's block is moved to start right at the cut.
    const size_t cut = 8 + 10 * 99 + 5;
    std::string block = bytes.substr(bytes.size() - 6);
    bytes.resize(cut);
    bytes.replace(8 + 10 * 97 + 6, 4, bigEndian32(static_cast<uint32_t>(cut)));
    load(bytes + block);
    EXPECT_TRUE(messages().empty());
    ASSERT_NE(nation(0).SmallFlag, nullptr);
    EXPECT_EQ(nation(0).SmallFlag->pixel(2, 0), rgb(0, 0, 248));
}

TEST_F(GadgetArchiveTest, AsksForAMissingArchiveAndReadsTheChosenOne) {
    const std::string elsewhere = game_.root() + "/elsewhere/Gadget0";
    GameInstallation::writeFile(elsewhere, numberedArchive(100).bytes());
    // The default Gadget0 was never written, so the loader must ask; the scripted host answers
    // with the other file.
    scripted().answerFileDialog(FolderItem::fromHostPath(elsewhere));
    a().LoadCC2GadgetFile(2, 0);
    ASSERT_EQ(scripted().dialogs.size(), 1u);
    const FileDialogRequest& asked = scripted().dialogs[0];
    EXPECT_EQ(asked.kind, FileDialogRequest::Kind::OpenFile);
    EXPECT_EQ(asked.title, "Select CC2 'Gadget0' file");
    EXPECT_EQ(asked.actionButtonCaption, "Select");
    EXPECT_EQ(asked.prompt,
              "select a file named 'Gadget0' for loading it's graphical content into RAM.");
    EXPECT_EQ(asked.filter, "any file");
    EXPECT_EQ(asked.initialFolder, nullptr);
    // The chosen archive is the numbered one, so nation 2 gets entry 99.
    expectFromEntry(nation(2).SmallFlag, 99);
}

TEST_F(GadgetArchiveTest, CancelledOrUnusableChoiceChangesNothingSilently) {
    // Three answers: a cancelled dialog (null), a folder, and a path with no file. Each must leave
    // the tables untouched and show no message.
    for (FolderItemPtr answer : {FolderItemPtr{}, FolderItem::fromHostPath(game_.graphicsHost()),
                                 FolderItem::fromHostPath(game_.root() + "/missing")}) {
        scripted().answerFileDialog(answer);
        a().LoadCC2GadgetFile(2, 0);
        expectUnchanged();
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(GadgetArchiveTest, IdentifiesTheGameVersion) {
    struct Case {
        std::string signature;
        int32_t versionByte;
        int32_t version;
    };
    // The signature must be exactly four letters and matches without regard to case. Version byte
    // 0 means game 2, 1 means game 4, and any other value, including 255 and −1, means game 3. A
    // wrong signature gives −1 whatever the byte.
    for (const Case& c :
         {Case{"GADG", 0, 2}, Case{"gAdG", 0, 2}, Case{"GADG", 1, 4}, Case{"GADG", 2, 3},
          Case{"GADG", 255, 3}, Case{"GADG", -1, 3}, Case{"GADX", 0, -1}, Case{"GAD", 0, -1},
          Case{"GADGX", 0, -1}, Case{"", 1, -1}})
        EXPECT_EQ(a().gmIdentifyGadgetVersion(c.signature, c.versionByte), c.version)
            << c.signature << " " << c.versionByte;
}

} // namespace
