/*
 * Tests translation between colon paths, whose first component names a volume, and host paths,
 * through Paths::hostFromColon, Paths::colonFromHost and Paths::volumeRoots, plus the FolderItem
 * lookups built on them. The volume roots come from the VORTHANE_VOLUME_ROOTS environment
 * variable, which each test that changes it points back at install.root() + "/volumes" when done,
 * so later tests in the process still find the fixture's volume there. GameInstallation supplies
 * the folder tree each test works in.
 */
#include "platform/Paths.h"
#include "fixtures/GameInstallation.h"
#include "platform/FolderItem.h"
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(Paths, VolumesComeFromTheVolumeRootsThenFromTheRootFolder) {
    GameInstallation install;
    EXPECT_EQ(Paths::hostFromColon("Zevor Combat:Data:Data:Base"), install.baseHost());
    // The letter case of each name and a trailing ':' make no difference to the host path found.
    EXPECT_EQ(Paths::hostFromColon("zevor combat:data:DATA:base:"), install.baseHost());
    // The flag decides the trailing ':': true gives "...Base:", false leaves "...Teams" bare.
    EXPECT_EQ(Paths::colonFromHost(install.baseHost(), true), "Zevor Combat:Data:Data:Base:");
    EXPECT_EQ(Paths::colonFromHost(install.baseHost() + "/Teams", false),
              "Zevor Combat:Data:Data:Base:Teams");
    // Outside the volume roots the host path itself is the colon path.
    std::string program = install.programHost();
    // Here the whole host path becomes the colon path, so the round trip back must give it
    // unchanged.
    std::string colon = Paths::colonFromHost(program, true);
    EXPECT_EQ(colon.back(), ':');
    EXPECT_EQ(Paths::hostFromColon(colon), program);
}

// A path that exists as written under the first volume root is taken at one look; every other
// path is searched for root by root. Both give the same host path for every kind of path.
TEST(Paths, TheFirstRootsVolumeWinsWhicheverWayThePathIsFound) {
    GameInstallation install;
    const std::string a = install.root() + "/rootA";
    const std::string b = install.root() + "/rootB";
    GameInstallation::writeFile(a + "/Both/Data/Teams", "a");
    GameInstallation::writeFile(b + "/Both/Data/Teams", "b");
    GameInstallation::writeFile(b + "/Both/Only B", "b");
    GameInstallation::writeFile(b + "/Second/Data/Teams", "b");
    // Under a, "Plain" is a file, so it cannot be a volume; the cases expect both "Plain" and
    // "Plain:Data" to resolve under b.
    GameInstallation::writeFile(a + "/Plain", "a file where a volume could be");
    GameInstallation::writeFile(b + "/Plain/Data", "b");
    // Only the mixed-case spelling exists, so "CASED:data:TEAMS" has to be found by a case-blind
    // search; a missing last component still maps to a host path, but a missing middle folder
    // gives "".
    GameInstallation::writeFile(a + "/Cased/Data/Teams", "a");
    struct Case {
        std::string roots;
        std::string colon;
        std::string host; // empty: no item
    } cases[] = {
        {a + ":" + b, "Both:Data:Teams", a + "/Both/Data/Teams"},
        {a + "/:" + b, "Both:Data:Teams", a + "/Both/Data/Teams"},
        {a + ":" + b, "Both:Only B", a + "/Both/Only B"},
        {a + ":" + b, "Second:Data:Teams", b + "/Second/Data/Teams"},
        {a + ":" + b, "Plain", b + "/Plain"},
        {a + ":" + b, "Plain:Data", b + "/Plain/Data"},
        {a + ":" + b, "CASED:data:TEAMS", a + "/Cased/Data/Teams"},
        {a + ":" + b, "Cased:Data:Missing", a + "/Cased/Data/Missing"},
        {a + ":" + b, "Cased:Missing:Teams", ""},
        {b + ":" + a, "Both:Data:Teams", b + "/Both/Data/Teams"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roots + " " + c.colon);
        // The last argument overwrites the variable, and the differing results show hostFromColon
        // reads it on each call.
        setenv("VORTHANE_VOLUME_ROOTS", c.roots.c_str(), 1);
        EXPECT_EQ(Paths::hostFromColon(c.colon), c.host);
    }
    // Restores the fixture's single root for the rest of the test run.
    setenv("VORTHANE_VOLUME_ROOTS", (install.root() + "/volumes").c_str(), 1);
}

// The roots are separated by ':' like PATH; a ':' within a root's path is written "\:", and a
// '\' before a ':' as "\\". Any other '\' is itself.
TEST(Paths, VolumeRootsAreSeparatedLikePathWithColonsInFoldersEscaped) {
    GameInstallation install;
    struct Case {
        std::string setting;
        std::vector<std::string> roots;
    } cases[] = {
        {"/a:/b", {"/a", "/b"}},
        {"/x/col\\:on dir/OUT/volumes", {"/x/col:on dir/OUT/volumes"}},
        {"/b\\\\:/c\\d::/e", {"/b\\", "/c\\d", "/e"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        setenv("VORTHANE_VOLUME_ROOTS", c.setting.c_str(), 1);
        // In the third case the setting "/b\\:/c\d::/e" splits into "/b\", "/c\d", "" and "/e";
        // the expected list has three entries, so the empty root is dropped.
        EXPECT_EQ(Paths::volumeRoots(), c.roots);
    }
    setenv("VORTHANE_VOLUME_ROOTS", (install.root() + "/volumes").c_str(), 1);
}

TEST(Paths, UnnamablePathsGiveNoItem) {
    GameInstallation install;
    // Each of these gives null: an empty path, an empty volume or middle name, an unknown volume,
    // a missing middle folder, a ".." component and the slash case.
    for (const char* p : {"", ":Data", "Zevor Combat::Data", "No Such Volume:x",
                          "Zevor Combat:Missing:Teams", "Zevor Combat:..:x", "Zevor Combat:a/b:x"})
        EXPECT_EQ(FolderItem::fromPath(p), nullptr) << p;
    // A missing last component is an item that does not exist.
    FolderItemPtr missing = FolderItem::fromPath("Zevor Combat:Data:Data:Base:Teams");
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->exists());
}

// A ':' in a host name is a '/' in the colon form, and back: every name can be named.
TEST(Paths, ColonsInHostNamesAreSlashesInColonPaths) {
    GameInstallation install;
    const std::string root = install.colon(install.root());
    // Host ':' becomes colon-form '/', and host '/' separators become ':', e.g. "/a:b:c/d" turns
    // into "a/b/c:d:".
    struct Case {
        std::string host;
        std::string colon;
    } cases[] = {
        {"/colon:test", "colon/test:"},
        {"/a:b:c/d", "a/b/c:d:"},
        {"/:lead/trail:", "/lead:trail/:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        // Writing the file makes the folder exist, and the host name "File:1" should show as
        // "File/1".
        GameInstallation::writeFile(install.root() + c.host + "/File:1", "x");
        EXPECT_EQ(Paths::colonFromHost(install.root() + c.host, true), root + c.colon);
        EXPECT_EQ(Paths::hostFromColon(root + c.colon), install.root() + c.host);
        FolderItemPtr file = FolderItem::fromPath(root + c.colon + "File/1");
        ASSERT_TRUE(file);
        EXPECT_TRUE(isReadableFile(file));
        EXPECT_EQ(file->name(), "File/1");
        EXPECT_EQ(file->absolutePath(), root + c.colon + "File/1");
        // Looking the child up again by its colon-form name must reach the same host file.
        EXPECT_EQ(file->parent()->child("File/1")->hostPath(), file->hostPath());
    }
    // Volumes and their folders too.
    GameInstallation::makeFolder(install.root() + "/volumes/Disc:2/Data");
    // A volume whose host folder holds a ':' is named with a '/', and lowercase lookup still finds
    // it.
    EXPECT_EQ(Paths::colonFromHost(install.root() + "/volumes/Disc:2/Data", true), "Disc/2:Data:");
    EXPECT_EQ(Paths::hostFromColon("disc/2:data"), install.root() + "/volumes/Disc:2/Data");
}

TEST(FolderItem, ChildrenByPositionNameAndVisibility) {
    GameInstallation install;
    std::string f = install.root() + "/f";
    GameInstallation::writeFile(f + "/b", "");
    GameInstallation::writeFile(f + "/A", "");
    GameInstallation::writeFile(f + "/.hidden", "");
    FolderItemPtr folder = FolderItem::fromHostPath(f);
    // The hidden file counts. Positions run from 1 to count, so 0 and 4 give null; with these
    // names item 1 is ".hidden" and item 3 is "b".
    ASSERT_EQ(folder->count(), 3);
    EXPECT_EQ(folder->item(1)->name(), ".hidden");
    EXPECT_FALSE(folder->item(1)->isVisible());
    EXPECT_EQ(folder->item(3)->name(), "b");
    EXPECT_EQ(folder->item(4), nullptr);
    EXPECT_EQ(folder->item(0), nullptr);
    // The child is found regardless of case but keeps its name as stored, "A".
    EXPECT_EQ(folder->child("a")->name(), "A");
    // An absent name still gives an item, one that does not exist; only ".." gives null.
    EXPECT_FALSE(folder->child("c")->exists());
    EXPECT_EQ(folder->child(".."), nullptr);
    EXPECT_EQ(folder->child("a")->parent()->hostPath(), f);
    EXPECT_TRUE(folder->child("b")->deleteItem());
    EXPECT_EQ(folder->count(), 2);
    FolderItemPtr gone = folder->child("b");
    // Deleting an item already gone fails and leaves error code 101.
    EXPECT_FALSE(gone->deleteItem());
    EXPECT_EQ(gone->lastErrorCode(), 101);
}

TEST(FolderItem, OnlyAnExistingFileIsAReadableFile) {
    GameInstallation install;
    const std::string f = install.root() + "/f";
    GameInstallation::writeFile(f + "/readable", "x");
    FolderItemPtr folder = FolderItem::fromHostPath(f);
    EXPECT_TRUE(isReadableFile(folder->child("readable")));
    EXPECT_FALSE(isReadableFile(nullptr));
    EXPECT_FALSE(isReadableFile(folder->child("missing")));
    // A folder is not a readable file, nor is null or a missing child.
    EXPECT_FALSE(isReadableFile(folder));
}

} // namespace
