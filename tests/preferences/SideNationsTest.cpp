/*
 * Exercises how the SideNations lines of the preferences file rearrange the nation table. Each
 * ListCase edits a copy of the preset rows into what its file should produce, and NationLists
 * restarts on every file in turn after saving small pictures as the flags of four new codes, so
 * that rows filled from a list carry a flag. A round-trip test fills every settable entry with
 * Blue codes and reads them back.
 */
#include "platform/Picture.h"
#include "preferences/PreferencesTest.h"
#include <functional>

namespace {

using Rows = std::vector<NationRow>;

struct ListCase {
    const char* name;
    std::string file;
    std::function<void(Rows&)> expect; // applied to the nation presets
};

// Codes with a numeric suffix, each after a TAB: prefix N, first 7 and count 3 give N7, N8 and N9.
std::string codes(const std::string& prefix, int first, int count) {
    std::string out;
    for (int i = first; i < first + count; ++i)
        out += "\t" + prefix + std::to_string(i);
    return out;
}

std::string repeated(const std::string& code, int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += "\t" + code;
    return out;
}

void entered(Rows& r, size_t index, const std::string& code, int32_t side,
             const std::string& title) {
    // The row a code gets when a list enters it into a free entry: that side, that side's title,
    // and the flag flagOf finds for the code.
    r[index] = {code, side, title, flagOf(code)};
}

const std::vector<ListCase> ListCases = {
    {"Blue list as written keeps every code in place",
     "SideNameBlue = Allies\r\nSideNationsBlue = \tUS\tBR\tPO\r\n",
     [](Rows& r) {
         for (size_t i = 0; i < 3; ++i)
             r[i].longName = "Allies";
     }},
    {"new Red code takes the first free entry", "SideNationsRed = \tGE\tFR\r\n",
     [](Rows& r) { entered(r, 7, "FR", SideRed, "Red Side"); }},
    {"Red title is entry 3's at that moment", "SideNameRed = Axis\r\nSideNationsRed = \tFR\r\n",
     [](Rows& r) {
         // A new Red nation takes entry 3's name as it stands when the list is read, here Axis
         // from the earlier line.
         r[3].longName = "Axis";
         entered(r, 7, "FR", SideRed, "Axis");
     }},
    {"lower-case code stored in upper case", "SideNationsBlue = \tfr\r\n",
     [](Rows& r) { entered(r, 7, "FR", SideBlue, "Blue Side"); }},
    {"same new code twice fills one entry", "SideNationsBlue = \tFR\tfr\r\n",
     [](Rows& r) { entered(r, 7, "FR", SideBlue, "Blue Side"); }},
    {"blanks, = and TAB runs separate codes", "SideNationsRed = \t DK==NO  \t\tFI\r\n",
     [](Rows& r) {
         // A blank, an = or a run of TABs ends a code, and runs of separators make no empty codes.
         entered(r, 7, "DK", SideRed, "Red Side");
         entered(r, 8, "NO", SideRed, "Red Side");
         entered(r, 9, "FI", SideRed, "Red Side");
     }},
    {"code right after = loses its first letter", "SideNationsRed =FRANCE\tDK\r\n",
     [](Rows& r) {
         // As with values, the character right after = is skipped, so the F of FRANCE is lost and
         // RANCE becomes a code.
         entered(r, 7, "RANCE", SideRed, "Red Side");
         entered(r, 8, "DK", SideRed, "Red Side");
     }},
    {"the 40th code is applied", "SideNationsRed = " + repeated("US", 39) + "\tFR\r\n",
     [](Rows& r) {
         // 39 US codes then FR make 40 codes, all applied; with 40 US codes FR is the 41st and is
         // dropped.
         r[0] = {"US", SideRed, "Red Side", r[0].flag};
         entered(r, 7, "FR", SideRed, "Red Side");
     }},
    {"the 41st code is not", "SideNationsRed = " + repeated("US", 40) + "\tFR\r\n",
     [](Rows& r) {
         r[0] = {"US", SideRed, "Red Side", r[0].flag};
     }},
    {"34 new codes fill entries 7..39, the last is dropped",
     "SideNationsNeutral = " + codes("N", 7, 34) + "\r\n",
     [](Rows& r) {
         // Entries 7 to 39 are the 33 free ones, so N7 to N39 are entered and N40 finds no room.
         for (size_t i = 7; i < 40; ++i)
             entered(r, i, "N" + std::to_string(i), SideNeutral, "undefined");
     }},
    {"codes no list names keep their side",
     "SideNationsNeutral = \tRU\tJA\r\nSideNationsBlue = \tUS\tBR\r\n",
     [](Rows& r) {
         // RU and JA get the neutral title; PO, GE and IT, named by no list, keep their sides and
         // names.
         r[4].longName = "undefined";
         r[6].longName = "undefined";
     }},
    {"the later list wins", "SideNationsBlue = \tGE\r\nSideNationsRed = \tGE\r\n",
     [](Rows& r) {
         // The Red list moves GE to Red, but its name stays Blue Side, because the Red title is
         // taken from entry 3, which the Blue list has just named.
         r[3] = {"GE", SideRed, "Blue Side", r[3].flag};
     }},
    {"Blue list naming GE moves the Red title's nation",
     "SideNameBlue = Allies\r\nSideNationsBlue = \tGE\r\nSideNationsRed = \tFR\r\n",
     [](Rows& r) {
         for (size_t i = 0; i < 3; ++i)
             r[i].longName = "Allies";
         // After the Blue list, GE holds entry 3 as Blue with Allies, so FR on the Red list copies
         // Allies as well.
         r[3] = {"GE", SideBlue, "Allies", r[3].flag};
         entered(r, 7, "FR", SideRed, "Allies");
     }},
    {"neutral list naming US", "SideNationsNeutral = \tUS\r\n",
     [](Rows& r) {
         r[0] = {"US", SideNeutral, "undefined", r[0].flag};
     }},
    {"codes are compared whole", "SideNationsBlue = \tUSA\r\n",
     [](Rows& r) {
         // USA is a new code, not US, and no picture exists for it, so its flag is null.
         r[7] = {"USA", SideBlue, "Blue Side", nullptr};
     }},
    {"a list without codes changes nothing", "SideNationsBlue = \r\nSideNationsRed = \t\t\r\n",
     [](Rows&) {}},
};

} // namespace

TEST_F(PreferencesTest, NationLists) {
    const std::string resources = inst.programHost() + "/resources";
    GameInstallation::makeFolder(resources);
    // Small pictures saved as the flag files of four codes, so that flagOf finds a flag for them.
    for (const char* code : {"FR", "DK", "NO", "FI"})
        ASSERT_TRUE(Picture(4, 3).savePng(resources + "/flag" + code + ".pic"));
    ASSERT_NE(flagOf("FR"), nullptr);
    const Rows presets = nationRows(a());
    for (const ListCase& c : ListCases) {
        SCOPED_TRACE(c.name);
        restartWith(c.file);
        Rows expected = presets;
        c.expect(expected);
        EXPECT_EQ(nationRows(a()), expected);
    }
}

TEST_F(PreferencesTest, FortyCodesOfOneSideSurviveARoundTrip) {
    for (int32_t i = 0; i < MaxNationalityIDs; ++i) {
        NationClass& n = *a().gMainFourNations[static_cast<size_t>(i)];
        n.Side = SideBlue;
        // Entries 0 to 6 keep their preset codes; the rest get codes from C7 on, filling every
        // settable entry.
        if (i >= 7)
            n.ID = "C" + std::to_string(i);
    }
    writeFile();
    restart();
    for (int32_t i = 0; i < MaxNationalityIDs; ++i) {
        const NationClass& n = *a().gMainFourNations[static_cast<size_t>(i)];
        EXPECT_EQ(n.Side, SideBlue) << i;
        if (i >= 7) {
            EXPECT_EQ(n.ID, "C" + std::to_string(i));
        }
    }
    // The entry just past the last settable one is still empty after the read.
    EXPECT_EQ(a().gMainFourNations[MaxNationalityIDs]->ID, EmptyNationID);
}
