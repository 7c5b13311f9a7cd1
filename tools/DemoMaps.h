#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The demo's maps: one per operation of the battle list, each a small landscape of fields, a
// river, two roads, a village, woods and a hill, laid out on the mega-tile grid. The overview
// pictures and the battles' victory locations are both taken from these layouts, so that a
// bridge stands where the road crosses the river.
namespace DemoMaps {

// Overview-picture pixels per mega-tile: large enough that the editor scales the picture down
// to its canvas.
constexpr int32_t PixelsPerTile = 24;

struct Tile {
    int32_t x = 0;
    int32_t y = 0;
};

struct Layout {
    int32_t number = 100; // Map### and OVMap###
    std::string place;    // the village the map is named after
    int32_t width = 20;   // grid in mega-tiles
    int32_t height = 20;
    int32_t riverRow = 8;    // the river meanders around this row
    int32_t roadColumn = 10; // the road from south to north, crossing the river by a bridge
    int32_t roadRow = 13;    // the road from west to east, south of the river
    Tile farm;
    Tile woods;
    Tile hill;
    uint32_t seed = 1; // varies the fields from map to map

    // The row of the river's middle at a column, in mega-tiles.
    int32_t riverRowAt(int32_t column) const;
    Tile bridge() const { return {roadColumn, riverRowAt(roadColumn)}; }
    Tile crossroads() const { return {roadColumn, roadRow}; }
    Tile church() const { return {roadColumn + 1, roadRow - 1}; }
};

// The maps in operation order: map 100 for operation 10, 110 for operation 11, and so on.
const std::vector<Layout>& all();

// The overview picture of a map: width x height 16-bit pixels (5 bits each of red, green and
// blue), top row first.
std::vector<uint16_t> overviewPixels(const Layout& map);

} // namespace DemoMaps
