/*
 * Checks CC2UserBattleFile::Save and the reading of the same user battle format through
 * BattleClass::ReadFromFile. A save renames the battle after its file only when the write
 * succeeds, and a failed write leaves both the name and any earlier file as they were. The round
 * trip shows which fields the format carries and which come back as defaults. The last test feeds
 * short and disordered files to the reader.
 */
#include "battle/UserBattleFile.h"
#include "BattleTestSupport.h"
#include "support/FileSizeLimit.h"

namespace {

using Messages = std::vector<std::string>;

class UserBattleFileTest : public BattleTest {};

TEST_F(UserBattleFileTest, NewBattleIsWrittenAndNamedAfterItsFile) {
    BattleClass b;
    b.Init();
    FolderItemPtr file = itemAt(game().root() + "/Test");
    ASSERT_TRUE(CC2UserBattleFile::Save(b, file));
    EXPECT_EQ(b.Name, "Test");
    // A fresh battle gives the same bytes as an empty BattleFiles::Battle, with lines ending in CR
    // only.
    EXPECT_EQ(bytesOf(file), BattleFiles::userBattle(BattleFiles::Battle{}));
    std::string bytes = bytesOf(file);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 39);
    EXPECT_EQ(bytes.find('\n'), std::string::npos);
}

TEST_F(UserBattleFileTest, FailedSaveKeepsTheName) {
    BattleClass b;
    b.Init();
    b.Name = "Before";
    GameInstallation::makeFolder(game().root() + "/Taken");
    FolderItemPtr folder = itemAt(game().root() + "/Taken");
    // A folder of that name cannot be written, so Save returns false, reports the path and keeps
    // the old name.
    EXPECT_FALSE(CC2UserBattleFile::Save(b, folder));
    EXPECT_EQ(messages(), Messages{"file could not be written: " + folder->absolutePath()});
    EXPECT_EQ(b.Name, "Before");
    EXPECT_TRUE(folder->isFolder());
}

TEST_F(UserBattleFileTest, FailedWriteKeepsThePreviousFile) {
    BattleClass b;
    b.Init();
    b.Name = "Before";
    GameInstallation::writeFile(game().root() + "/Mine", "previous battle");
    FolderItemPtr file = itemAt(game().root() + "/Mine");
    bool saved = true;
    {
        // The limit is held only inside this block and makes the save fail, and the earlier bytes
        // of Mine must survive that failure.
        FileSizeLimit limit(64);
        saved = CC2UserBattleFile::Save(b, file);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(messages(), Messages{"file could not be written: " + file->absolutePath()});
    EXPECT_EQ(GameInstallation::readFile(file->hostPath()), "previous battle");
    EXPECT_EQ(b.Name, "Before");
}

TEST_F(UserBattleFileTest, WhatComesBackFromTheFile) {
    BattleFiles::Battle d;
    d.description = "Hold on";
    d.map = 204;
    d.teams[0] = {{12, 7, 3, 4, 2, 204, "x"}, {40, 4, -1, -1, -1, -1, ""}};
    d.teams[1] = {{77, 4, -1, -1, -1, -1, ""}};
    d.fillZone(0, 0, 0, 19, 0, 1);
    d.victoryLocations[0] = {"Bridge", 3, 4, 40};
    d.victoryLocations[1] = {"", 5, 6, 20};
    d.requisition = {300, 250};
    // Three values the format does not carry are set after building the battle: slot 20, a side 1
    // cell and the bridge blow time; each one reads back as a default.
    BattlePtr written = battleFrom(d, false);
    written->BattleTeams[0][20]->TeamClassID = 99;
    written->BattleDeploy[1]->SetMesh(5, 5, 2);
    written->BridgeBlowTime = 9;
    FolderItemPtr file = itemAt(game().root() + "/Mine");
    ASSERT_TRUE(CC2UserBattleFile::Save(*written, file));

    BattleClass b;
    b.ReadFromFile(file);
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(b.VersionID, "41");
    EXPECT_EQ(b.Name, "Mine");
    EXPECT_EQ(b.Description, "Hold on");
    EXPECT_EQ(b.CC2Map, 204);
    EXPECT_EQ(b.CC2MiniMap, 204);
    const FighterClass& first = *b.BattleTeams[0][0];
    EXPECT_EQ(first.TeamClassID, 12);
    // Team lines keep only class numbers, so skill and the deploy fields come back as 4 and -1.
    EXPECT_EQ(first.Skill, 4) << "only team numbers are in the file";
    EXPECT_EQ(first.DeployX, -1);
    EXPECT_EQ(b.BattleTeams[0][1]->TeamClassID, 40);
    EXPECT_EQ(b.BattleTeams[0][2]->TeamClassID, -1);
    EXPECT_EQ(b.BattleTeams[0][20]->TeamClassID, -1);
    EXPECT_EQ(b.BattleTeams[1][0]->TeamClassID, 77);
    // The single table is applied to both sides, which drops the side 1 cell set at 5, 5.
    EXPECT_EQ(b.BattleDeploy[0]->Mesh(19, 0), 1);
    EXPECT_EQ(b.BattleDeploy[1]->Mesh(19, 0), 1) << "one table for both sides";
    EXPECT_EQ(b.BattleDeploy[1]->Mesh(5, 5), 0);
    EXPECT_EQ(b.VictoryLocation[0]->Name, "Bridge");
    EXPECT_EQ(b.VictoryLocation[0]->Value, 40);
    EXPECT_EQ(b.VictoryLocation[1]->Name, "Unnamed");
    EXPECT_EQ(b.VictoryLocation[1]->xDeploy, 5);
    EXPECT_EQ(b.VictoryLocation[1]->Value, 20);
    EXPECT_EQ(b.RequisitionPoints[0], 300);
    EXPECT_EQ(b.RequisitionPoints[1], 250);
    EXPECT_EQ(b.BridgeBlowTime, 0);
}

TEST_F(UserBattleFileTest, ReaderCopesWithShortAndDisorderedFiles) {
    struct Case {
        const char* name;
        std::string bytes;
        std::function<void(BattleClass&)> check;
        Messages messages;
    };
    // A description, version and map line come first, followed by one team line per side; victory
    // lines and the rest are read only after an & table. A team line fills fifteen slots, with 0
    // for missing columns, while a missing line keeps -1. Row indexes 20 and -3 are refused here,
    // a map number below 100 becomes 100, and without a closing # the later lines are read as
    // rows.
    const std::vector<Case> cases = {
        {"short team line",
         "d\r41\r100\r1\t2\t3\r",
         [](BattleClass& b) {
             EXPECT_EQ(b.BattleTeams[0][2]->TeamClassID, 3);
             EXPECT_EQ(b.BattleTeams[0][3]->TeamClassID, 0);
             EXPECT_EQ(b.BattleTeams[0][14]->TeamClassID, 0);
             EXPECT_EQ(b.BattleTeams[1][0]->TeamClassID, -1) << "missing line";
         },
         {}},
        {"rows out of range, out of order and short",
         "d\r41\r100\r\r\r&\r5\t2\t2\r\r20\t1\r-3\t1\r0\t3\r#\rA\t1\t2\t10\r",
         [](BattleClass& b) {
             EXPECT_EQ(b.BattleDeploy[0]->Mesh(1, 5), 2);
             EXPECT_EQ(b.BattleDeploy[1]->Mesh(1, 5), 2);
             EXPECT_EQ(b.BattleDeploy[0]->Mesh(2, 5), 0);
             EXPECT_EQ(b.BattleDeploy[0]->Mesh(0, 0), 3);
             EXPECT_EQ(b.VictoryLocation[0]->Name, "A");
             EXPECT_EQ(b.VictoryLocation[0]->Value, 10);
         },
         {"deployment tile line index out of range: 20",
          "deployment tile line index out of range: -3"}},
        {"map number below 100",
         "d\r41\r57\r",
         [](BattleClass& b) { EXPECT_EQ(b.CC2Map, 100); },
         {"invalid map number entry: 57"}},
        {"no table: nothing after the team lines is read",
         "d\r41\r100\r1\r2\rBridge\t1\t1\t40\r7\r",
         [](BattleClass& b) {
             EXPECT_EQ(b.VictoryLocation[0]->Name, "None");
             EXPECT_EQ(b.RequisitionPoints[0], 0);
         },
         {}},
        {"no closing #: the rest is read as rows",
         "d\r41\r100\r\r\r&\r1\t1\rBridge\t1\t1\t40\r",
         [](BattleClass& b) {
             EXPECT_EQ(b.BattleDeploy[0]->Mesh(0, 0), 1) << "Bridge is row 0";
             EXPECT_EQ(b.VictoryLocation[0]->Name, "None");
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleClass b;
        b.ReadFromFile(fileWith("battle", c.bytes));
        EXPECT_EQ(messages(), c.messages);
        // Every case still reads version 41 from the second line.
        EXPECT_EQ(b.VersionID, "41");
        c.check(b);
    }
}

} // namespace
