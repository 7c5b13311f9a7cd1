/*
 * Tests the tables that InitGlobalCCProperties builds on a fresh App: the placeholder team
 * records, the preset nations, the lookup of a side from a nation code, what a second set-up
 * replaces and keeps, and how flag pictures are chosen. The flag fixture writes solid one-colour
 * flag files into a resources folder and then sets the tables up again. This lets a nation's flag
 * be traced back to its file by the colour of one pixel.
 */
#include "BaseDataTest.h"
#include "basedata/PictureResources.h"
#include "platform/Graphics.h"
#include <map>

namespace {

using BaseDataTables = BaseDataTest;

TEST_F(BaseDataTables, TeamTypesStartAsNamedPlaceholders) {
    // These indices cover the first record, one inside, and the last two. Index 150 is the last
    // because the table holds 151 records.
    for (int i : {0, 7, 149, 150}) {
        SCOPED_TRACE(i);
        const TeamClass& t = team(i);
        std::string n = std::to_string(i);
        EXPECT_EQ(t.ClassIndex, i);
        // Each placeholder names itself by its own index, both in its names and in its long
        // description.
        EXPECT_EQ(t.ShortName, "Team #" + n);
        EXPECT_EQ(t.LongName, "Team #" + n);
        EXPECT_EQ(t.ShortDescription, "not defined in base file 'Teams'");
        EXPECT_EQ(t.LongDescription, "This team with class number " + n +
                                         " is not defined inside the actual base file 'TeamDesc' "
                                         "or the file 'TeamDesc' is missing.");
        EXPECT_EQ(t.Nationality, "US");
        EXPECT_EQ(t.Style, 0);
        EXPECT_EQ(t.ReqType, ReqTypeInfantry);
        EXPECT_EQ(t.Value, 0);
        EXPECT_EQ(t.MemberCount, 0);
        EXPECT_EQ(t.LargeIcon, nullptr);
    }
    EXPECT_EQ(a().gTeams.size(), 151u);
    // gTeamsMax stays 0 because no base file has been read.
    EXPECT_EQ(a().gTeamsMax, 0);
    EXPECT_EQ(a().gInternalColorDepth, 32);
    EXPECT_EQ(a().gProgressBarStepCount, 20);
}

TEST_F(BaseDataTables, NationsTakeTheirPresets) {
    struct Expected {
        int index;
        std::string id;
        int side;
        std::string longName;
        int flagIndex;
        int buttonIndex;
    };
    // The first seven entries carry set codes. The blank entries sampled here are neutral but
    // still carry the long name "Blue Side", so the long name does not follow the side.
    const std::vector<Expected> table = {
        {0, "US", SideBlue, "Blue Side", 97, 335},    {1, "BR", SideBlue, "Blue Side", 98, 335},
        {2, "PO", SideBlue, "Blue Side", 99, 335},    {3, "GE", SideRed, "Red Side", 100, 336},
        {4, "RU", SideNeutral, "Neutral", 0, 335},    {5, "IT", SideNeutral, "Neutral", 0, 335},
        {6, "JA", SideNeutral, "Neutral", 0, 335},    {7, "  ", SideNeutral, "Blue Side", 0, 335},
        {39, "  ", SideNeutral, "Blue Side", 0, 335}, {40, "  ", SideNeutral, "Blue Side", 0, 335},
    };
    // 41 entries, with indices 0 to 40.
    ASSERT_EQ(a().gMainFourNations.size(), 41u);
    for (const Expected& e : table) {
        SCOPED_TRACE(e.index);
        const NationClass& n = *a().gMainFourNations.at(static_cast<size_t>(e.index));
        EXPECT_EQ(n.ID, e.id);
        EXPECT_EQ(n.Side, e.side);
        EXPECT_EQ(n.LongName, e.longName);
        EXPECT_EQ(n.FlagIndexInGadgetFile, e.flagIndex);
        EXPECT_EQ(n.ButtonIndexInGadgetFile, e.buttonIndex);
        EXPECT_EQ(n.IndexNumber, e.index);
        EXPECT_EQ(n.NationButton, nullptr);
        // Flags stay null because the base fixture makes no resources folder; NationFlags below
        // supplies one.
        EXPECT_EQ(n.SmallFlag, nullptr) << "no resource folder in this installation";
    }
}

TEST_F(BaseDataTables, SideOfANationCode) {
    // Entry 5 becomes neutral "CA", and entry 9 becomes a red "CA" that follows it. Entry 40
    // becomes a red "ZZ", and entry 12 is emptied. The table then expects the following: "CA"
    // gives neutral, "ZZ" gives neutral, the null entry is passed over without failing, lower or
    // mixed case matches as upper case, and a longer code such as "USA" finds no match.
    auto& nations = a().gMainFourNations;
    nations[5]->ID = "CA";
    nations[9]->ID = "CA";
    nations[9]->Side = SideRed;
    nations[40]->ID = "ZZ";
    nations[40]->Side = SideRed;
    nations[12] = nullptr;
    const std::vector<std::pair<std::string, int>> table = {
        {"GE", SideRed},     {"us", SideBlue},     {"Po", SideBlue},    {"RU", SideNeutral},
        {"XX", SideNeutral}, {"", SideNeutral},    {"  ", SideNeutral}, {"ZZ", SideNeutral},
        {"CA", SideNeutral}, {"USA", SideNeutral},
    };
    for (const auto& [code, side] : table)
        EXPECT_EQ(a().gmIdentifySide(code), side) << "'" << code << "'";
}

TEST_F(BaseDataTables, ASecondSetUpGivesFreshRecordsAndKeepsTheSettings) {
    // The team and nation pointers held here outlive the second set-up, so it can be seen that
    // set-up makes new records instead of resetting the old ones.
    TeamPtr oldTeam = a().gTeams[7];
    NationPtr oldNation = a().gMainFourNations[0];
    oldTeam->ShortName = "kept by someone";
    oldNation->LongName = "Allies";
    a().gCC2ABTFFolder = "x:";
    a().gCC2BattleFolder = "x:Games:Battles";
    a().gCC2DataFolder = "x:Data";
    a().gCC2GraphicsFolder = "x:Graphics";
    a().gTeamsMax = 88;
    a().gBatNames = std::make_shared<BattleClass>();
    a().gCC2CDTitle = "Other CD";
    a().gSingleBattleMenuCount = 9;

    a().InitGlobalCCProperties();

    EXPECT_NE(a().gTeams[7], oldTeam);
    EXPECT_NE(a().gMainFourNations[0], oldNation);
    EXPECT_EQ(oldTeam->ShortName, "kept by someone");
    EXPECT_EQ(team(7).ShortName, "Team #7");
    EXPECT_EQ(a().gMainFourNations[0]->LongName, "Blue Side");
    // Set-up clears the four folders, the team maximum and the battle list, but leaves the CD
    // title and the single-battle menu count as they were.
    for (const std::string* folder :
         {&a().gCC2ABTFFolder, &a().gCC2BattleFolder, &a().gCC2DataFolder, &a().gCC2GraphicsFolder})
        EXPECT_TRUE(folder->empty());
    EXPECT_EQ(a().gTeamsMax, 0);
    EXPECT_EQ(a().gBatNames, nullptr);
    EXPECT_EQ(a().gCC2CDTitle, "Other CD");
    EXPECT_EQ(a().gSingleBattleMenuCount, 9);
}

// Every flag file is drawn in a colour of its own, so a flag tells which file it came from.
class NationFlags : public BaseDataTest {
  protected:
    // The base SetUp has already built the tables without flags, so InitGlobalCCProperties runs
    // again after the files are written.
    void SetUp() override {
        BaseDataTest::SetUp();
        const char* codes[] = {"AT", "AU", "BE", "BR", "BU", "CA", "CN", "CZ", "DK", "FI",
                               "FR", "GE", "GR", "HU", "IQ", "IT", "JA", "LX", "NL", "NO",
                               "NV", "NZ", "PO", "PT", "RU", "SA", "SV", "TR", "UK", "US"};
        std::string folder = install.programHost() + "/resources";
        GameInstallation::makeFolder(folder);
        // Each colour differs from the previous one by 0x010203, so the thirty files get thirty
        // distinct colours that flagName can tell apart.
        Color colour = rgb(16, 0, 0);
        for (const char* code : codes) {
            Picture flag(12, 8);
            flag.graphics().setForeColor(colour);
            flag.graphics().fillRect(0, 0, 12, 8);
            ASSERT_TRUE(flag.savePng(folder + "/flag" + code + ".pic"));
            colourOf[code] = colour;
            colour += 0x010203;
        }
        a().InitGlobalCCProperties();
    }

    std::string flagName(const PicturePtr& p) {
        // Returns "none" for a missing picture and "unknown" when the top-left pixel matches no
        // written file.
        if (!p)
            return "none";
        for (const auto& [code, colour] : colourOf)
            if (p->pixel(0, 0) == colour)
                return "flag" + code;
        return "unknown";
    }

    std::map<std::string, Color> colourOf;
};

TEST_F(NationFlags, PresetsShowTheirFlags) {
    // Preset 1 has code "BR" but shows flagUK.
    const char* expected[] = {"flagUS", "flagUK", "flagPO", "flagGE", "flagRU", "flagIT", "flagJA"};
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(flagName(a().gMainFourNations[i]->SmallFlag), expected[i]) << i;
    // The preset holds the same picture object that flagUS() returns.
    EXPECT_EQ(a().gMainFourNations[0]->SmallFlag, flagUS()) << "shared, not copied";
    EXPECT_EQ(flagName(a().gMainFourNations[7]->SmallFlag), "none");
}

TEST_F(NationFlags, CodesChooseTheirFlag) {
    // Some codes are aliases: "BR" gives flagUK, "SU" gives flagRU, "BZ" gives flagBR, and
    // lower-case codes match their upper-case forms. Entries after "TR" expect flagTR because an
    // unknown code, even "UK", keeps the previous iteration's flag, so the order of rows matters.
    const std::vector<std::pair<std::string, std::string>> table = {
        {"US", "flagUS"},
        {"BR", "flagUK"},
        {"PO", "flagPO"},
        {"GE", "flagGE"},
        {"RU", "flagRU"},
        {"SU", "flagRU"},
        {"IT", "flagIT"},
        {"JA", "flagJA"},
        {"jp", "flagJA"},
        {"AT", "flagAT"},
        {"AU", "flagAU"},
        {"BE", "flagBE"},
        {"BZ", "flagBR"},
        {"BU", "flagBU"},
        {"CA", "flagCA"},
        {"CN", "flagCN"},
        {"CZ", "flagCZ"},
        {"DK", "flagDK"},
        {"FI", "flagFI"},
        {"fr", "flagFR"},
        {"GR", "flagGR"},
        {"HU", "flagHU"},
        {"IQ", "flagIQ"},
        {"LX", "flagLX"},
        {"NL", "flagNL"},
        {"NO", "flagNO"},
        {"NV", "flagNV"},
        {"SV", "flagSV"},
        {"NZ", "flagNZ"},
        {"PT", "flagPT"},
        {"SA", "flagSA"},
        {"TR", "flagTR"},
        // Codes outside the table leave the flag as it was.
        {"UK", "flagTR"},
        {"  ", "flagTR"},
        {"", "flagTR"},
        {"USA", "flagTR"},
    };
    // Entry 20 serves as a scratch record that every row reuses.
    NationClass& nation = *a().gMainFourNations[20];
    for (const auto& [code, flag] : table) {
        nation.ID = code;
        nation.AssignInternalFlag();
        EXPECT_EQ(flagName(nation.SmallFlag), flag) << "'" << code << "'";
    }
    // Assigning a flag leaves the code and the side untouched.
    EXPECT_EQ(nation.ID, "USA");
    EXPECT_EQ(nation.Side, SideNeutral);
}

} // namespace
