/*
 * These tests check the battle record, its lazily made record tables and its deployment mesh
 * against small worked expectations. Init must reset the scalar fields and replace every team,
 * deployment, victory-location and reinforcement record with new ones, not clear the old records
 * in place. Copies of a battle share only the records already made. Records not yet made are built
 * separately by each table when it is first read. The mesh must read back like a full grid. The
 * mesh commands must touch only the map's deployment grid, or 20 x 20 cells without a map.
 */
#include "BattleTestSupport.h"

namespace {

TEST(BattleRecord, InitMakesANewBattleAndDropsTheOldRecords) {
    BattleClass b;
    b.Init();
    b.CC2Map = 457;
    b.Name = "old";
    b.AssociatedMap = std::make_shared<MapClass>();
    b.successor = std::make_shared<BattleClass>();
    b.BattleTeams[0][3]->TeamClassID = 12;
    b.BattleDeploy[1]->SetMesh(5, 5, 2);
    // This keeps a handle on the old fighter record so the test can later show that Init swapped
    // the record out rather than resetting it.
    FighterPtr fetched = b.BattleTeams[0][3];

    b.Init();
    EXPECT_EQ(b.CC2Map, 100);
    EXPECT_EQ(b.CC2MiniMap, 100);
    EXPECT_EQ(b.CC2Sector, 1);
    EXPECT_EQ(b.CC2Operation, 10);
    EXPECT_EQ(b.CC2Index, 0);
    // The battle number is the operation times ten plus the index: 10 * 10 + 0 gives 100 here, and
    // 12 * 10 + 3 gives 123 below.
    EXPECT_EQ(b.CC2BattleNumber(), 100);
    EXPECT_EQ(b.VersionID, "41");
    EXPECT_TRUE(b.Available);
    EXPECT_EQ(b.Name, "");
    EXPECT_EQ(b.Description, "");
    EXPECT_FALSE(b.AssociatedMap);
    EXPECT_FALSE(b.successor);
    // The bound is inclusive, so every table has MaxSides + 1 side entries, and each of them is
    // checked.
    for (int32_t side = 0; side <= MaxSides; ++side) {
        for (const FighterPtr& f : b.BattleTeams[side]) {
            ASSERT_TRUE(f);
            EXPECT_EQ(f->TeamClassID, -1);
            EXPECT_EQ(f->Skill, 4);
            EXPECT_EQ(f->DeployX, -1);
            EXPECT_EQ(f->DeployMapFixing, -1);
        }
        ASSERT_TRUE(b.BattleDeploy[side]);
        EXPECT_EQ(b.BattleDeploy[side]->Mesh(5, 5), 0);
        const DateTimeClass& d = *b.ReinforcementDates[side];
        // Each side's reinforcement date starts at year 44, month 9, day 17, hour 10.
        EXPECT_EQ(std::vector<int32_t>({d.Year, d.Month, d.Day, d.Hour}),
                  std::vector<int32_t>({44, 9, 17, 10}));
        EXPECT_EQ(b.RequisitionPoints[side], 0);
    }
    for (const VictoryLocationPtr& vl : b.VictoryLocation) {
        ASSERT_TRUE(vl);
        EXPECT_EQ(vl->Name, "None");
        EXPECT_EQ(vl->Value, 0);
    }
    // The old record still holds 12 and is no longer the one in the battle, so Init made new
    // records.
    EXPECT_EQ(fetched->TeamClassID, 12);
    EXPECT_NE(fetched, b.BattleTeams[0][3]);
}

TEST(BattleRecord, BattleNumberAndUninitialisedRecords) {
    BattleClass b;
    b.CC2Operation = 12;
    b.CC2Index = 3;
    // This battle was never given Init, yet the number is still worked out from the two fields
    // alone.
    EXPECT_EQ(b.CC2BattleNumber(), 123);
    // A bare fighter starts with TeamClassID 0, unlike the -1 that Init's records carry.
    EXPECT_EQ(FighterClass().TeamClassID, 0);
    // The commands leave a battle without records alone.
    b.ExchangeMeshes();
    b.CopyMesh(0, 1);
    b.PlaceThisVLOnTop(3);
    // The deployment table is still null, so none of the commands made records as a side effect.
    EXPECT_FALSE(b.BattleDeploy[0]);
}

// A battle whose tables nobody has looked at yet holds Init's records all the same, copied or
// not; a copy shares the records made before it, as a copied battle shares its records, and
// makes for itself those still to be made.
TEST(BattleRecord, TablesLookedAtLateHoldInitsRecordsAndCopiesShareThoseMade) {
    struct Case {
        const char* name;
        std::function<void(BattleClass&, BattleClass&)> copy; // into the second from the first
    };
    const std::vector<Case> cases = {
        {"copy made", [](BattleClass& from, BattleClass& to) { to = BattleClass(from); }},
        {"copy assigned over a battle with records",
         [](BattleClass& from, BattleClass& to) {
             // Init and then a changed record give the target records of its own, which the
             // assignment must replace.
             to.Init();
             to.BattleTeams[0][0]->TeamClassID = 7;
             to = from;
         }},
        {"copy assigned over a battle without records",
         [](BattleClass& from, BattleClass& to) { to = from; }},
    };
    // Each of the three copy kinds runs twice: once with the original's tables still unmade, once
    // with them made first.
    for (const Case& c : cases)
        for (const bool lookedAtFirst : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (lookedAtFirst ? ", tables looked at first" : ""));
            BattleClass original;
            original.Init();
            if (lookedAtFirst) {
                // These writes store the values Init already gives; their only effect is to make
                // each table build its records before the copy.
                original.BattleTeams[0][0]->Skill = 4;
                original.BattleDeploy[0]->SetMesh(0, 0, 0);
                original.VictoryLocation[0]->Value = 0;
                original.ReinforcementDates[0]->Hour = 10;
            }
            BattleClass copy;
            c.copy(original, copy);
            // Both battles must read Init's defaults whether or not their tables were made before
            // copying.
            for (BattleClass* b : {&copy, &original}) {
                EXPECT_EQ(b->BattleTeams[2][50]->TeamClassID, -1);
                EXPECT_EQ(b->BattleTeams[0][0]->Skill, 4);
                EXPECT_EQ(b->BattleDeploy[1]->Mesh(3, 3), 0);
                EXPECT_EQ(b->VictoryLocation[10]->Name, "None");
                EXPECT_EQ(b->ReinforcementDates[1]->Hour, 10);
            }
            // Records are shared only when the table was made before the copy; otherwise each
            // battle builds its own on first read, so the pointers differ.
            EXPECT_EQ(copy.BattleTeams[1][3] == original.BattleTeams[1][3], lookedAtFirst);
            EXPECT_EQ(copy.BattleDeploy[0] == original.BattleDeploy[0], lookedAtFirst);
            EXPECT_EQ(copy.VictoryLocation[4] == original.VictoryLocation[4], lookedAtFirst);
            EXPECT_EQ(copy.ReinforcementDates[2] == original.ReinforcementDates[2], lookedAtFirst);
        }
    // A battle never given records holds none, and copying it over another empties that one.
    BattleClass none;
    EXPECT_EQ(none.BattleTeams[0][0], nullptr);
    EXPECT_EQ(none.VictoryLocation[0], nullptr);
    BattleClass emptied;
    emptied.Init();
    // Assigning a battle that holds no records leaves the target with null entries in every table.
    emptied = none;
    EXPECT_EQ(emptied.BattleTeams[1][1], nullptr);
    EXPECT_EQ(emptied.BattleDeploy[0], nullptr);
    EXPECT_EQ(emptied.ReinforcementDates[0], nullptr);
    // Init on the emptied battle gives it records again.
    emptied.Init();
    EXPECT_NE(emptied.BattleTeams[1][1], nullptr);
}

// This counter numbers each run of the maker, so every record shows which making it came from.
int recordsMade = 0;

// Records still to be made are made once, by the table that is looked at, never by copying it:
// a battle-list entry copied or not costs nothing until someone looks at its tables.
TEST(BattleRecord, RecordsAreMadeWhenTheirOwnTableIsLookedAt) {
    using Table = std::array<std::shared_ptr<int>, 3>;
    // Each run of the maker bumps the counter and fills all three entries with records holding the
    // new count.
    const RecordTable<Table>::Maker maker = [](Table& table) {
        ++recordsMade;
        for (std::shared_ptr<int>& entry : table)
            entry = std::make_shared<int>(recordsMade);
    };
    // The number a record was made with, or 0 for none.
    auto made = [](const std::shared_ptr<int>& entry) { return entry ? *entry : 0; };
    // The counter is a global, so it is reset here and the numbers below start from 1.
    recordsMade = 0;
    RecordTable<Table> original;
    // Renewing a table that was never made only stores the maker; the counter stays at 0 until a
    // read.
    original.renew(maker);
    RecordTable<Table> copy(original);
    RecordTable<Table> assigned;
    assigned = original;
    EXPECT_EQ(recordsMade, 0) << "renewing and copying a table not yet made";
    // The copy is read first, so it makes its records as number 1; its entry 2 comes from the same
    // making.
    EXPECT_EQ(made(copy[0]), 1);
    EXPECT_EQ(made(copy[2]), 1);
    // The original makes its own records second (2) and the assigned table third (3), not sharing
    // the copy's.
    EXPECT_EQ(made(original[1]), 2);
    EXPECT_EQ(made(assigned[2]), 3);
    EXPECT_EQ(recordsMade, 3) << "each table made its own once";
    // The original is already made now, so this copy takes the original's records instead of a
    // maker.
    RecordTable<Table> later(original);
    EXPECT_EQ(later[1], original[1]) << "a copy of a made table shares its records";
    // Renewing a table that is already made runs the maker at once, giving 4, while `later` keeps
    // the records numbered 2.
    original.renew(maker);
    EXPECT_EQ(recordsMade, 4) << "a made table is renewed at once";
    EXPECT_EQ(made(original[0]), 4);
    EXPECT_EQ(made(later[0]), 2);
}

// The mesh holds only the corner that has values; whatever order the cells are written in, it
// reads back as a full grid of 161 x 161 cells would.
TEST(BattleRecord, MeshReadsBackAsTheFullGrid) {
    constexpr int32_t N = DeploymentMeshClass::Cells;
    // A fixed seed and a linear congruential step make every run write the same cells; bits below
    // 8 are dropped.
    uint32_t seed = 12345;
    auto random = [&seed](int32_t below) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int32_t>((seed >> 8) % static_cast<uint32_t>(below));
    };
    // Forty rounds of sixty random writes each are compared against a plain full-size array as the
    // model.
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        std::vector<int32_t> full(static_cast<size_t>(N) * N, 0);
        DeploymentMeshClass mesh;
        for (int step = 0; step < 60; ++step) {
            // Positions reach past both ends of the grid; values are mostly 0, 1 and 2.
            const int32_t x = random(N + 6) - 3;
            const int32_t y = random(N + 6) - 3;
            // One value in five is drawn from -1000 to 999; the rest are 0, 1 or 2.
            const int32_t value = random(5) == 0 ? random(2000) - 1000 : random(3);
            if (random(2) == 0) {
                mesh.SetMesh(x, y, value);
                // The model drops writes outside the grid, which the mesh is expected to ignore as
                // well.
                if (x >= 0 && y >= 0 && x < N && y < N)
                    full[static_cast<size_t>(y) * N + static_cast<size_t>(x)] = value;
            } else {
                // The row length runs from 0 to N + 9, so rows can be empty or longer than the
                // grid.
                std::vector<int32_t> row(static_cast<size_t>(random(N + 10)));
                for (int32_t& cell : row)
                    cell = random(4) == 0 ? value : 0;
                mesh.SetMeshRow(y, row.data(), static_cast<int32_t>(row.size()));
                // Only the first N cells of an in-range row are modelled; cells past the row's
                // length keep their values.
                for (size_t i = 0; i < row.size() && i < static_cast<size_t>(N); ++i)
                    if (y >= 0 && y < N)
                        full[static_cast<size_t>(y) * N + i] = row[i];
            }
        }
        // Reads also probe one cell past every edge, where the mesh must give 0.
        for (int32_t y = -1; y <= N; ++y)
            for (int32_t x = -1; x <= N; ++x) {
                const bool inside = x >= 0 && y >= 0 && x < N && y < N;
                ASSERT_EQ(mesh.Mesh(x, y),
                          inside ? full[static_cast<size_t>(y) * N + static_cast<size_t>(x)] : 0)
                    << x << "," << y;
            }
    }
}

// One mesh command on a battle, with the map size it runs on and the cells probed afterwards.
struct MeshCase {
    const char* name;
    int32_t mapWidth; // 0: no map
    int32_t mapHeight;
    std::function<void(BattleClass&)> command;
    // Cells (x, y) and the values expected on side 0 and side 1 afterwards.
    std::vector<std::array<int32_t, 4>> cells;
};

// Without a map the commands cover cells 0 to 19. With a map they cover its deployment width and
// height, capped at the mesh's last cell, 160. CopyMesh with equal sides or a side outside 0 to 1
// changes nothing.
TEST(BattleRecord, MeshCommandsCoverTheMapGrid) {
    // Before: side 0 holds 1 and side 1 holds 2 in every probed cell.
    const std::vector<MeshCase> cases = {
        {"exchange without map",
         0,
         0,
         [](BattleClass& b) { b.ExchangeMeshes(); },
         {{0, 0, 2, 1}, {19, 19, 2, 1}, {20, 5, 1, 2}, {5, 20, 1, 2}}},
        {"exchange on 30 x 25",
         30,
         25,
         [](BattleClass& b) { b.ExchangeMeshes(); },
         {{29, 24, 2, 1}, {30, 5, 1, 2}, {5, 25, 1, 2}}},
        {"exchange on a map beyond the mesh",
         500,
         500,
         [](BattleClass& b) { b.ExchangeMeshes(); },
         {{160, 160, 2, 1}}},
        {"copy blue to red",
         0,
         0,
         [](BattleClass& b) { b.CopyMesh(0, 1); },
         {{0, 0, 1, 1}, {19, 19, 1, 1}, {20, 0, 1, 2}}},
        {"copy red to blue on 25 x 25",
         25,
         25,
         [](BattleClass& b) { b.CopyMesh(1, 0); },
         {{24, 24, 2, 2}, {25, 0, 1, 2}}},
        {"copy refused",
         0,
         0,
         [](BattleClass& b) {
             b.CopyMesh(0, 0);
             b.CopyMesh(2, 0);
             b.CopyMesh(0, 2);
             b.CopyMesh(-1, 0);
         },
         {{0, 0, 1, 2}}},
    };
    for (const MeshCase& c : cases) {
        SCOPED_TRACE(c.name);
        BattleClass b;
        b.Init();
        // A battle gets a map only when the case gives a positive width.
        if (c.mapWidth > 0) {
            b.AssociatedMap = std::make_shared<MapClass>();
            b.AssociatedMap->WidthDeploy = c.mapWidth;
            b.AssociatedMap->HeightDeploy = c.mapHeight;
        }
        // Only the probed cells are set, so cells just past the covered area show whether the
        // command reached them.
        for (const auto& cell : c.cells) {
            b.BattleDeploy[0]->SetMesh(cell[0], cell[1], 1);
            b.BattleDeploy[1]->SetMesh(cell[0], cell[1], 2);
        }
        c.command(b);
        for (const auto& cell : c.cells) {
            EXPECT_EQ(b.BattleDeploy[0]->Mesh(cell[0], cell[1]), cell[2])
                << cell[0] << "," << cell[1];
            EXPECT_EQ(b.BattleDeploy[1]->Mesh(cell[0], cell[1]), cell[3])
                << cell[0] << "," << cell[1];
        }
    }
}

// Moving entry 3 to the top shifts entries 0 to 2 down by one, so ABCDE becomes DABCE. Indices 0,
// 10 and -1 leave the first five in place.
TEST(BattleRecord, PlaceThisVLOnTop) {
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {3, "DABCE"}, {1, "BACDE"}, {0, "ABCDE"}, {10, "ABCDE"}, {-1, "ABCDE"}};
    for (const auto& [index, expected] : cases) {
        BattleClass b;
        b.Init();
        // This keeps the record object of entry 3, so the test can show later that contents move
        // between records and the records stay put.
        VictoryLocationPtr kept = b.VictoryLocation[3];
        for (int32_t i = 0; i < 5; ++i)
            *b.VictoryLocation[i] = {std::string(1, static_cast<char>('A' + i)), i, i + 1, 10 * i};
        b.PlaceThisVLOnTop(index);
        std::string order;
        for (int32_t i = 0; i < 5; ++i) {
            const VictoryLocationClass& vl = *b.VictoryLocation[i];
            order += vl.Name;
            // The letter gives back the entry's first index, which proves that position and value
            // moved together with the name.
            int32_t from = vl.Name[0] - 'A';
            EXPECT_EQ(std::vector<int32_t>({vl.xDeploy, vl.yDeploy, vl.Value}),
                      std::vector<int32_t>({from, from + 1, 10 * from}));
        }
        EXPECT_EQ(order, expected) << index;
        EXPECT_EQ(kept, b.VictoryLocation[3]) << "the records stay in their entries";
    }
}

// On a 20 x 20 map PreArrange fills columns 0 to 8 with 1, leaves columns 9 to 11 at 0, and fills
// columns 12 to 19 with 2. Narrow maps shrink the strips: 4 wide gives 1 only at x 0, and 6 wide
// gives 1 at x 0 to 1 and 2 at x 5. A 500-wide map is capped to the mesh, and a width of 0 fills
// nothing.
TEST(BattleRecord, PreArrangeAndMeshBounds) {
    struct Case {
        int32_t width, height;
        std::vector<std::array<int32_t, 3>> cells; // x, y, value
    };
    const std::vector<Case> cases = {
        {20,
         20,
         {{0, 0, 1}, {8, 19, 1}, {9, 0, 0}, {11, 0, 0}, {12, 0, 2}, {19, 19, 2}, {0, 20, 0}}},
        {4, 1, {{0, 0, 1}, {1, 0, 0}, {3, 0, 0}, {0, 1, 0}}},
        {6, 2, {{0, 1, 1}, {1, 1, 1}, {2, 0, 0}, {4, 0, 0}, {5, 1, 2}}},
        {500, 500, {{0, 160, 1}, {160, 160, 2}}},
        {0, 20, {{0, 0, 0}}},
    };
    for (const Case& c : cases) {
        DeploymentMeshClass mesh;
        mesh.PreArrange(c.width, c.height);
        for (const auto& cell : c.cells)
            EXPECT_EQ(mesh.Mesh(cell[0], cell[1]), cell[2])
                << c.width << "x" << c.height << " at " << cell[0] << "," << cell[1];
    }
    DeploymentMeshClass mesh;
    // Writes at x 161 and at y -1 lie outside the grid and are dropped; cell (160, 160) is the
    // last one that keeps a value.
    mesh.SetMesh(161, 0, 3);
    mesh.SetMesh(0, -1, 3);
    mesh.SetMesh(160, 160, 3);
    EXPECT_EQ(mesh.Mesh(161, 0), 0);
    EXPECT_EQ(mesh.Mesh(-1, -1), 0);
    EXPECT_EQ(mesh.Mesh(160, 160), 3);
    // Init clears even the far corner back to 0.
    mesh.Init();
    EXPECT_EQ(mesh.Mesh(160, 160), 0);
}

} // namespace
