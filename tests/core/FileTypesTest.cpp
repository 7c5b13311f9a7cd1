/*
 * Checks the file-type table after _Initialize: twenty entries in order, every entry found again
 * by its own name, four-character type and creator codes, and extension lists.
 */
#include "core/FileTypes.h"
#include <gtest/gtest.h>

TEST(FileTypes, TableHoldsTheTwentyTypesInOrder) {
    FileTypes::_Initialize();
    const auto& all = FileTypes::all();
    ASSERT_EQ(all.size(), 20u);
    EXPECT_EQ(all.front().Name, "text");
    EXPECT_EQ(all.back().Name, "special/Vorthane Preferences file");
    for (const FileType& t : all) {
        ASSERT_EQ(FileTypes::find(t.Name), &t);
        EXPECT_EQ(t.MacType.size(), 4u);
        EXPECT_EQ(t.MacCreator.size(), 4u);
    }
    // Lookup ignores letter case: "SPECIAL/cc2txt" finds the entry named "special/CC2TXT".
    EXPECT_EQ(FileTypes::find("SPECIAL/cc2txt")->MacCreator, "ABTF");
    EXPECT_EQ(FileTypes::find("text")->MacType, FileTypes::find("special/CC2TXT")->MacType);
    EXPECT_EQ(FileTypes::extensionsOf("JPEG graphics file"), ".jpg;.jfif;.jpe;.jpeg");
    EXPECT_EQ(FileTypes::extensionsOf("special/CC2TXT"), "");
    EXPECT_EQ(FileTypes::find("no such type"), nullptr);
}
