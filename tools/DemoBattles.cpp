/*
 * Builds demo battle data from the full-size battle list and the demo map layouts. Each list entry
 * gets a name from its map's place, a map and an Allied nation from its operation number, and a
 * battle whose objectives, zones, dates and forces vary with the entry's index. userBattles reuses
 * the same builder for three fixed scenarios and adds requisition points.
 */
#include "DemoBattles.h"
#include <algorithm>

namespace DemoBattles {

namespace {

using BaseDataWriters::BatnamesEntry;
using BattleFiles::Battle;
using BattleFiles::Team;
using BattleFiles::VictoryLocation;

// Operation numbers count from here; mapOf and battle subtract it before wrapping round the maps
// and the nation table.
constexpr int32_t FirstOperation = 10;
constexpr int32_t TeamTypesPerNation = 25;
constexpr int32_t Germany = 3;
constexpr int32_t FacingSouth = 4;
constexpr int32_t Primary = 40;
constexpr int32_t Secondary = 20;
constexpr int32_t Tertiary = 10;

// Nations of the demo's team types, 25 team types each: US, BR, PO, GE, CA, FR.
constexpr int32_t AlliedNationOfOperation[] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 0, 1};

struct Feature {
    std::string name;
    DemoMaps::Tile tile;
};

// The order matters: placeVictoryLocations starts at the battle's focus and walks on through the
// following entries, wrapping after Woods.
enum FeatureIndex { Bridge, Crossroads, Farm, Hill, Church, Woods, FeatureCount };

std::vector<Feature> featuresOf(const DemoMaps::Layout& m) {
    // The hill's name comes from the map number: map 112 gives 40 + 11 * 3, which is "Hill 73".
    return {{m.place + " Bridge", m.bridge()},
            {"Crossroads", m.crossroads()},
            {"Mill Farm", m.farm},
            {"Hill " + std::to_string(40 + m.number / 10 * 3), m.hill},
            {m.place + " Church", m.church()},
            {m.place + " Woods", m.woods}};
}

std::string battleName(const std::string& place, int32_t index) {
    // Follows the same index % 5 cycle as the focus in placeVictoryLocations, so battle 0 is named
    // after the bridge and battle 3 after the hill.
    switch (index % 5) {
    case 0:
        return "The Bridge at " + place;
    case 1:
        return place + " Crossroads";
    case 2:
        return "Mill Farm near " + place;
    case 3:
        return "The Hill above " + place;
    default:
        return "Counterattack at " + place;
    }
}

// The battle's main objective is worth most; the features after it in turn less.
void placeVictoryLocations(Battle& b, const DemoMaps::Layout& m, int32_t index) {
    const std::vector<Feature> features = featuresOf(m);
    const FeatureIndex focus[] = {Bridge, Crossroads, Farm, Hill, Church};
    const int32_t first = focus[index % 5];
    // Odd indices get five locations and even ones four. For example, index 3 starts at Hill and
    // takes Hill 40, Church 20, Woods 20, Bridge 10 and Crossroads 10.
    const int32_t count = 4 + index % 2;
    const int32_t values[] = {Primary, Secondary, Secondary, Tertiary, Tertiary};
    for (int32_t i = 0; i < count; ++i) {
        const Feature& f = features[static_cast<size_t>((first + i) % FeatureCount)];
        b.victoryLocations[static_cast<size_t>(i)] = {f.name, f.tile.x, f.tile.y, values[i]};
    }
}

// Team types of a nation, infantry (requisition type 0) or support.
std::vector<int32_t> teamTypes(int32_t nation, bool infantry) {
    std::vector<int32_t> out;
    for (const BaseDataWriters::TeamRow& t : BaseDataWriters::fullSizeTeams())
        if (t.number / TeamTypesPerNation == nation && (t.reqType == 0) == infantry)
            out.push_back(t.number);
    return out;
}

std::string commentOf(int32_t classId) {
    // The list is read once and kept; classId indexes it directly, so at() throws for a number
    // past the table.
    static const std::vector<BaseDataWriters::TeamRow> teams = BaseDataWriters::fullSizeTeams();
    return "// " + teams.at(static_cast<size_t>(classId)).shortName;
}

void addTeams(std::vector<Team>& side, int32_t nation, bool infantry, int32_t count,
              int32_t index) {
    const std::vector<int32_t> types = teamTypes(nation, infantry);
    for (int32_t i = 0; i < count; ++i) {
        Team t;
        // The index offset rotates which types a battle uses, and the skill cycles from 3 to 6 in
        // the same way.
        t.classId = types[static_cast<size_t>((i + index) % static_cast<int32_t>(types.size()))];
        t.skill = 3 + (i + index) % 4;
        t.comment = commentOf(t.classId);
        side.push_back(t);
    }
}

Battle battleOn(const DemoMaps::Layout& m, int32_t alliedNation, int32_t index, bool fullForces) {
    Battle b;
    b.map = m.number;
    b.width = m.width;
    b.height = m.height;
    placeVictoryLocations(b, m, index);
    b.bridgeBlowTime = index % 5 == 0 ? 15 : 0;
    b.initialSide = index % 2;
    // Allies come from the south, the Axis holds the north; in the Axis's own setup both
    // sides start a row further forward.
    b.fillZone(0, 0, m.height - 4, m.width - 1, m.height - 1, 1);
    b.fillZone(0, 0, 0, m.width - 1, 3, 2);
    b.fillZone(1, 0, m.height - 5, m.width - 1, m.height - 1, 1);
    b.fillZone(1, 0, 0, m.width - 1, 4, 2);
    for (int32_t side = 0; side < 2; ++side)
        b.dates[static_cast<size_t>(side)] = {44, 9, std::min(17 + (m.number - 100) / 10, 30),
                                              6 + 2 * (index % 5)};
    // Campaign battles lose two infantry teams and one support team on each side. For example, at
    // index 4 the Allies get 6 + 1 - 2 = 5 infantry and 3 + 0 - 1 = 2 support teams.
    const int32_t fewer = fullForces ? 0 : 2;
    addTeams(b.teams[0], alliedNation, true, 6 + index % 3 - fewer, index);
    addTeams(b.teams[0], alliedNation, false, 3 + index % 2 - fewer / 2, index);
    addTeams(b.teams[1], Germany, true, 5 + index % 2 - fewer, index);
    addTeams(b.teams[1], Germany, false, 3 - fewer / 2, index);
    // Two Axis teams wait at the first two objectives, facing the Allied advance.
    for (size_t i = 0; i < 2; ++i) {
        Team& t = b.teams[1][i];
        t.x = b.victoryLocations[i].x;
        t.y = b.victoryLocations[i].y;
        t.direction = FacingSouth;
        t.map = m.number;
    }
    return b;
}

} // namespace

std::vector<BatnamesEntry> battleList() {
    std::vector<BatnamesEntry> battles = BaseDataWriters::fullSizeBattles();
    for (BatnamesEntry& b : battles)
        b.name = battleName(mapOf(b).place, b.index);
    return battles;
}

std::string folderName(const BatnamesEntry& entry, bool singleBattle) {
    // The numbers are joined without a separator: operation 12 with index 3 gives "123", or "1123"
    // for a single battle.
    return (singleBattle ? "1" : "") + std::to_string(entry.operation) +
           std::to_string(entry.index);
}

const DemoMaps::Layout& mapOf(const BatnamesEntry& entry) {
    const std::vector<DemoMaps::Layout>& maps = DemoMaps::all();
    const auto n = static_cast<int32_t>(maps.size());
    // The double modulo keeps the index in range for operations below FirstOperation; with 12
    // maps, operation 8 gives (-2 % 12 + 12) % 12 = 10.
    return maps[static_cast<size_t>(((entry.operation - FirstOperation) % n + n) % n)];
}

Battle battle(const BatnamesEntry& entry, bool singleBattle) {
    const DemoMaps::Layout& m = mapOf(entry);
    const auto operations = static_cast<int32_t>(std::size(AlliedNationOfOperation));
    // Operations cycle through the 12 nation entries independently of the cycle through the maps.
    const int32_t k = ((entry.operation - FirstOperation) % operations + operations) % operations;
    Battle b = battleOn(m, AlliedNationOfOperation[k], entry.index, singleBattle);
    b.name = entry.name;
    return b;
}

std::vector<UserBattle> userBattles() {
    struct Plan {
        const char* fileName;
        const char* description;
        int32_t map;
        int32_t alliedNation;
        int32_t index;
        int32_t alliedPoints;
        int32_t axisPoints;
    };
    const Plan plans[] = {
        {"Korvenbeek Bridge", "Paratroopers must hold the bridge until relieved", 0, 0, 0, 900,
         700},
        {"Oostwald at Dawn", "A British company clears the village at first light", 4, 1, 4, 1100,
         800},
        {"Elsterhoek Farm", "Polish infantry and tanks take the farm and the hill", 10, 2, 2, 1000,
         900},
    };
    std::vector<UserBattle> out;
    for (const Plan& p : plans) {
        // Plans name maps by their position in DemoMaps::all(), not by map number, and they always
        // use full forces.
        const DemoMaps::Layout& m = DemoMaps::all()[static_cast<size_t>(p.map)];
        Battle b = battleOn(m, p.alliedNation, p.index, true);
        b.name = p.fileName;
        b.description = p.description;
        b.requisition = {p.alliedPoints, p.axisPoints};
        out.push_back({p.fileName, b});
    }
    return out;
}

} // namespace DemoBattles
