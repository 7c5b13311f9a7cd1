/*
 * Checks that side names and side nation lists outlive a rebuild of the nation table.
 * KeptSideNations::take copies them from the App, InitGlobalCCProperties then resets the table,
 * and applyTo puts them back, so the written side lines, each code's side and entry 7's ID match
 * what they were before.
 */
#include "preferences/KeptSideNations.h"
#include "preferences/PreferencesTest.h"

namespace {
std::string sideLines(const std::string& file) {
    std::string out;
    for (const char* key : {"SideNameBlue", "SideNameRed", "SideNations"}) {
        // Every hit of a key starts a line that runs to the next CRLF; SideNations matches all
        // three list keys, so a written file yields five lines.
        for (size_t at = file.find(key); at != std::string::npos; at = file.find(key, at + 1))
            out += file.substr(at, file.find("\r\n", at) - at) + "\n";
    }
    return out;
}
} // namespace

TEST_F(PreferencesTest, RebuildingTheNationTableKeepsTheUsersSideNamesAndLists) {
    readFile("SideNameBlue = Allies\r\nSideNameRed = Axis\r\n"
             "SideNationsBlue = \tUS\tBR\tPO\tFR\r\nSideNationsRed = \tGE\tIT\r\n"
             "SideNationsNeutral = \tRU\tJA\tSV\r\n");
    a().gMainFourNations[0]->LongName = "United Nations"; // as the Preferences window sets it
    const std::string before = sideLines(writeFile());
    const std::vector<NationRow> nations = nationRows(a());

    KeptSideNations kept = KeptSideNations::take(a());
    a().InitGlobalCCProperties();
    kept.applyTo(a());

    EXPECT_EQ(sideLines(writeFile()), before);
    EXPECT_EQ(a().gmIdentifySide("FR"), SideBlue);
    EXPECT_EQ(a().gmIdentifySide("IT"), SideRed);
    EXPECT_EQ(a().gmIdentifySide("SV"), SideNeutral);
    // As at the next start: the Blue name reaches the Blue nations.
    for (size_t i : {0, 1, 2, 7})
        EXPECT_EQ(a().gMainFourNations[i]->LongName, "United Nations") << i;
    EXPECT_EQ(a().gMainFourNations[3]->LongName, "Axis");
    EXPECT_EQ(a().gMainFourNations[7]->ID, nations[7].id);
}
