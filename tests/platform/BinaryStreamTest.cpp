#include "platform/BinaryStream.h"
#include "fixtures/GameInstallation.h"
#include "platform/FolderItem.h"
#include "support/FileSizeLimit.h"
#include "support/NoPermissionOverride.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class BinaryStreamTest : public ::testing::Test {
  protected:
    GameInstallation install;
    std::string path(const std::string& name) { return install.root() + "/" + name; }
};

TEST_F(BinaryStreamTest, ReadsBytesAndIntegersInEitherByteOrder) {
    GameInstallation::writeFile(path("f"), std::string("\x01\x02\x03\x04\xff\xfeXYZ", 9));
    auto s = BinaryStream::open(*FolderItem::fromHostPath(path("f")));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->length(), 9);
    EXPECT_EQ(s->readUInt32(), 0x01020304u);
    EXPECT_EQ(s->readInt16(), -2);
    s->setPosition(0);
    s->setLittleEndian(true);
    EXPECT_EQ(s->readUInt16(), 0x0201u);
    EXPECT_EQ(s->readUInt16(), 0x0403u);
    s->setPosition(6);
    EXPECT_EQ(s->read(100), "XYZ"); // never more than the file holds
    EXPECT_TRUE(s->eof());
    EXPECT_EQ(s->readByte(), 0);
    EXPECT_EQ(s->read(-1), "");
}

TEST_F(BinaryStreamTest, ReadsAcrossItsBufferBoundary) {
    std::string bytes;
    for (int i = 0; i < 200000; ++i)
        bytes += static_cast<char>(i * 7);
    GameInstallation::writeFile(path("big"), bytes);
    auto s = BinaryStream::open(*FolderItem::fromHostPath(path("big")));
    std::string back;
    while (!s->eof())
        back += static_cast<char>(s->readByte());
    EXPECT_EQ(back, bytes);
    s->setPosition(65530);
    EXPECT_EQ(s->read(20), bytes.substr(65530, 20));
}

// Long reads (pixel rows, picture blocks) go past the stream's window straight into their
// result; small reads and bytes around them must still follow on from where they left off. A
// read into memory of the caller's takes what the window holds and the rest from the file.
TEST_F(BinaryStreamTest, LongReadsFollowOnFromAndIntoSmallOnes) {
    std::string bytes;
    for (int i = 0; i < 200000; ++i)
        bytes += static_cast<char>(i * 13 + i / 256);
    GameInstallation::writeFile(path("big"), bytes);
    auto s = BinaryStream::open(*FolderItem::fromHostPath(path("big")));
    struct Step {
        int64_t at; // -1: where the last step ended
        int64_t n;
        bool intoOwnMemory = false;
    };
    for (const Step& step :
         {Step{3, 1}, Step{-1, 5000}, Step{-1, 2}, Step{150000, 8192}, Step{-1, 70000},
          Step{100, 4096}, Step{-1, 1}, Step{199000, 5000}, Step{10, 3}, Step{-1, 100000, true},
          Step{-1, 3}, Step{-1, 20, true}, Step{500, 6000, true}, Step{199990, 50, true}}) {
        SCOPED_TRACE(std::to_string(step.at) + " " + std::to_string(step.n) +
                     (step.intoOwnMemory ? " into own memory" : ""));
        if (step.at >= 0)
            s->setPosition(step.at);
        const int64_t from = s->position();
        const int64_t expected = std::min<int64_t>(step.n, 200000 - from);
        std::string got;
        if (step.intoOwnMemory) {
            std::string memory(static_cast<size_t>(step.n), '\0');
            const int64_t n = s->read(reinterpret_cast<unsigned char*>(memory.data()), step.n);
            got = memory.substr(0, static_cast<size_t>(n));
        } else {
            got = s->read(step.n);
        }
        EXPECT_EQ(got, bytes.substr(static_cast<size_t>(from), static_cast<size_t>(expected)));
        EXPECT_EQ(s->position(), from + expected);
        if (!s->eof()) {
            EXPECT_EQ(static_cast<char>(s->readByte()),
                      bytes[static_cast<size_t>(from + expected)]);
        }
    }
}

// A stream that goes hands its window's block on to the next stream that needs one: streams
// open at the same time each keep their own bytes, whatever the order they are made, read and
// dropped in.
TEST_F(BinaryStreamTest, StreamsOpenAtOnceEachReadTheirOwnFile) {
    const size_t sizes[] = {70000, 9000, 20, 13000};
    std::vector<std::string> files;
    for (size_t f = 0; f < std::size(sizes); ++f) {
        std::string bytes;
        for (size_t i = 0; i < sizes[f]; ++i)
            bytes += static_cast<char>('a' + (i * (f + 3) + f) % 26);
        files.push_back(bytes);
        GameInstallation::writeFile(path("f" + std::to_string(f)), bytes);
    }
    const auto open = [&](size_t f) {
        return BinaryStream::open(*FolderItem::fromHostPath(path("f" + std::to_string(f))));
    };
    // Two streams read in turns; the first goes and a third takes its block while the second
    // reads on; a fourth comes after both are gone.
    auto first = open(0);
    auto second = open(1);
    std::string read0;
    std::string read1;
    for (int turn = 0; turn < 3; ++turn) {
        read0 += first->read(100);
        read1 += second->read(100);
    }
    first.reset();
    auto third = open(2);
    EXPECT_EQ(third->read(100), files[2]);
    read1 += second->read(100000);
    EXPECT_EQ(read0, files[0].substr(0, 300));
    EXPECT_EQ(read1, files[1]);
    second.reset();
    third.reset();
    auto fourth = open(3);
    std::string read3;
    while (!fourth->eof())
        read3 += static_cast<char>(fourth->readByte());
    EXPECT_EQ(read3, files[3]);
}

TEST_F(BinaryStreamTest, NoStreamForMissingItemsOrFolders) {
    EXPECT_FALSE(BinaryStream::open(*FolderItem::fromHostPath(path("missing"))));
    EXPECT_FALSE(BinaryStream::open(*FolderItem::fromHostPath(install.root())));
    EXPECT_FALSE(BinaryStream::create(*FolderItem::fromHostPath(install.root()), "text"));
}

TEST_F(BinaryStreamTest, SaveReplacesTheFileOnlyOnSuccessfulClose) {
    GameInstallation::writeFile(path("battle"), "old contents");
    {
        auto s = BinaryStream::create(*FolderItem::fromHostPath(path("battle")), "special/CC2TXT");
        s->write("partial");
        // dropped without close: the old file stays
    }
    EXPECT_EQ(GameInstallation::readFile(path("battle")), "old contents");
    auto s = BinaryStream::create(*FolderItem::fromHostPath(path("battle")), "special/CC2TXT");
    s->write("new ");
    s->write("contents");
    EXPECT_TRUE(s->close());
    EXPECT_EQ(GameInstallation::readFile(path("battle")), "new contents");
}

TEST_F(BinaryStreamTest, FailedWriteIsReportedAndKeepsThePreviousFile) {
    GameInstallation::writeFile(path("kept"), "good battle");
    struct Case {
        const char* what;
        rlim_t sizeLimit;
        size_t bytes;
    };
    // Few bytes stay in the device's buffer until the close: failing there must be told too.
    for (const Case& c :
         {Case{"fails while writing", 4096, 100000}, Case{"fails at the close", 8, 100}}) {
        bool closed = true;
        {
            FileSizeLimit limit(c.sizeLimit);
            auto s =
                BinaryStream::create(*FolderItem::fromHostPath(path("kept")), "special/CC2TXT");
            ASSERT_TRUE(s) << c.what;
            s->write(std::string(c.bytes, 'x'));
            closed = s->close();
        }
        EXPECT_FALSE(closed) << c.what;
        EXPECT_EQ(GameInstallation::readFile(path("kept")), "good battle") << c.what;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(install.root()), fs::directory_iterator()), 5)
        << "no temporary file is left behind";
}

// The folder takes no temporary file: a writable file is replaced in place, a failed write is
// still reported, and a file the user cannot write gives no stream and stays as it was.
TEST_F(BinaryStreamTest, SavesInPlaceInAFolderTheUserCannotWriteTo) {
    const std::string folder = path("locked");
    fs::create_directory(folder);
    GameInstallation::writeFile(folder + "/battle", "old contents");
    GameInstallation::writeFile(folder + "/readonly", "kept contents");
    fs::permissions(folder + "/readonly", fs::perms::owner_read);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    bool saved = false;
    std::string afterSave;
    bool failedSaveReported = false;
    bool readOnlyOpened = true;
    {
        NoPermissionOverride asUser;
        auto s = BinaryStream::create(*FolderItem::fromHostPath(folder + "/battle"), "text");
        if (s) {
            s->write("new contents");
            saved = s->close();
        }
        afterSave = GameInstallation::readFile(folder + "/battle");
        {
            FileSizeLimit limit(4);
            auto failing =
                BinaryStream::create(*FolderItem::fromHostPath(folder + "/battle"), "text");
            if (failing) {
                failing->write(std::string(100, 'z'));
                failedSaveReported = !failing->close();
            }
        }
        readOnlyOpened = BinaryStream::create(*FolderItem::fromHostPath(folder + "/readonly"),
                                              "text") != nullptr;
    }
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_TRUE(saved);
    EXPECT_EQ(afterSave, "new contents");
    EXPECT_TRUE(failedSaveReported);
    EXPECT_FALSE(readOnlyOpened);
    EXPECT_EQ(GameInstallation::readFile(folder + "/readonly"), "kept contents");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

} // namespace
