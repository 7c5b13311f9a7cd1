#pragma once
#include <array>
#include <cstdint>
#include <vector>

// Our own small flags, each a list of simple shapes drawn in order on a 30 x 20 field.
// Coordinates are fractions of the flag's width and height.
namespace FlagDescriptions {

enum class Shape {
    HorizontalBands, // colours top to bottom, equal heights
    VerticalBands,   // colours left to right, equal widths
    Stripes,         // n alternating stripes of colours 0 and 1 (n in a)
    Box,             // rectangle a, b to c, d
    Disc,            // centre a, b, radius c (of the height)
    Cross,           // upright cross centred at a, b, bar thickness c (of the height)
    Saltire,         // diagonal cross from corner to corner, thickness c (of the height)
    HoistTriangle,   // triangle from the hoist reaching to a
    Diamond,         // lozenge touching the middle of each edge, inset by a
    Star,            // five-pointed star centre a, b, radius c (of the height)
    Dots,            // a grid of c columns and d rows of small dots in the box 0.02..a, 0.04..b
};

struct Part {
    Shape shape;
    std::vector<uint32_t> colours;
    double a = 0, b = 0, c = 0, d = 0;
};

struct Flag {
    const char* name;
    std::vector<Part> parts;
};

constexpr uint32_t White = 0xffffff;
constexpr uint32_t Red = 0xd52b1e;
constexpr uint32_t DarkRed = 0xb22234;
constexpr uint32_t Blue = 0x1f3f8f;
constexpr uint32_t Navy = 0x1c2a5a;
constexpr uint32_t SkyBlue = 0x4aa3df;
constexpr uint32_t Green = 0x1e8a3c;
constexpr uint32_t Yellow = 0xf5c400;
constexpr uint32_t Black = 0x141414;
constexpr uint32_t Orange = 0xe8772e;

inline std::vector<Flag> all() {
    using S = Shape;
    return {
        {"flagAT", {{S::HorizontalBands, {Red, White, Red}}}},
        {"flagAU",
         {{S::Box, {Navy}, 0, 0, 1, 1},
          {S::Saltire, {White}, 0, 0, 0.08},
          {S::Cross, {Red}, 0.25, 0.25, 0.1},
          {S::Box, {Navy}, 0.5, 0, 1, 1},
          {S::Box, {Navy}, 0, 0.5, 0.5, 1},
          {S::Star, {White}, 0.25, 0.75, 0.14},
          {S::Star, {White}, 0.75, 0.3, 0.1},
          {S::Star, {White}, 0.85, 0.7, 0.1}}},
        {"flagBE", {{S::VerticalBands, {Black, Yellow, Red}}}},
        {"flagBR",
         {{S::Box, {Green}, 0, 0, 1, 1},
          {S::Diamond, {Yellow}, 0.08},
          {S::Disc, {Navy}, 0.5, 0.5, 0.24}}},
        {"flagBU", {{S::HorizontalBands, {White, Green, Red}}}},
        {"flagCA",
         {{S::Box, {Red}, 0, 0, 1, 1},
          {S::Box, {White}, 0.28, 0, 0.72, 1},
          {S::Star, {Red}, 0.5, 0.5, 0.3}}},
        {"flagCN",
         {{S::Box, {Red}, 0, 0, 1, 1},
          {S::Box, {Navy}, 0, 0, 0.5, 0.5},
          {S::Disc, {White}, 0.25, 0.25, 0.14}}},
        {"flagCZ", {{S::HorizontalBands, {White, Red}}, {S::HoistTriangle, {Blue}, 0.5}}},
        {"flagDK", {{S::Box, {Red}, 0, 0, 1, 1}, {S::Cross, {White}, 0.37, 0.5, 0.2}}},
        {"flagFI", {{S::Box, {White}, 0, 0, 1, 1}, {S::Cross, {Blue}, 0.37, 0.5, 0.26}}},
        {"flagFR", {{S::VerticalBands, {Blue, White, Red}}}},
        {"flagGE", {{S::HorizontalBands, {Black, Red, Yellow}}}},
        {"flagGR",
         {{S::Stripes, {SkyBlue, White}, 9},
          {S::Box, {SkyBlue}, 0, 0, 0.37, 0.56},
          {S::Cross, {White}, 0.185, 0.28, 0.11}}},
        {"flagHU", {{S::HorizontalBands, {Red, White, Green}}}},
        {"flagIQ", {{S::HorizontalBands, {Black, White, Green}}, {S::HoistTriangle, {Red}, 0.3}}},
        {"flagIT", {{S::VerticalBands, {Green, White, Red}}}},
        {"flagJA", {{S::Box, {White}, 0, 0, 1, 1}, {S::Disc, {Red}, 0.5, 0.5, 0.3}}},
        {"flagLX", {{S::HorizontalBands, {Red, White, SkyBlue}}}},
        {"flagNL", {{S::HorizontalBands, {Red, White, Blue}}}},
        {"flagNO",
         {{S::Box, {Red}, 0, 0, 1, 1},
          {S::Cross, {White}, 0.37, 0.5, 0.3},
          {S::Cross, {Navy}, 0.37, 0.5, 0.14}}},
        {"flagNV",
         {{S::Box, {Navy}, 0, 0, 1, 1},
          {S::Box, {White}, 0, 0.4, 1, 0.6},
          {S::Disc, {Yellow}, 0.5, 0.5, 0.18}}},
        {"flagNZ",
         {{S::Box, {Navy}, 0, 0, 1, 1},
          {S::Saltire, {White}, 0, 0, 0.08},
          {S::Cross, {Red}, 0.25, 0.25, 0.1},
          {S::Box, {Navy}, 0.5, 0, 1, 1},
          {S::Box, {Navy}, 0, 0.5, 0.5, 1},
          {S::Star, {Red}, 0.75, 0.25, 0.1},
          {S::Star, {Red}, 0.65, 0.55, 0.1},
          {S::Star, {Red}, 0.85, 0.5, 0.1},
          {S::Star, {Red}, 0.75, 0.8, 0.1}}},
        {"flagPO", {{S::HorizontalBands, {White, Red}}}},
        {"flagPT",
         {{S::Box, {Red}, 0, 0, 1, 1},
          {S::Box, {Green}, 0, 0, 0.4, 1},
          {S::Disc, {Yellow}, 0.4, 0.5, 0.22}}},
        {"flagRU", {{S::Box, {Red}, 0, 0, 1, 1}, {S::Star, {Yellow}, 0.2, 0.25, 0.14}}},
        {"flagSA", {{S::HorizontalBands, {Orange, White, Blue}}}},
        {"flagSV", {{S::Box, {Blue}, 0, 0, 1, 1}, {S::Cross, {Yellow}, 0.37, 0.5, 0.2}}},
        {"flagTR",
         {{S::Box, {Red}, 0, 0, 1, 1},
          {S::Disc, {White}, 0.4, 0.5, 0.26},
          {S::Disc, {Red}, 0.46, 0.5, 0.21},
          {S::Star, {White}, 0.66, 0.5, 0.12}}},
        {"flagUK",
         {{S::Box, {Navy}, 0, 0, 1, 1},
          {S::Saltire, {White}, 0, 0, 0.2},
          {S::Saltire, {Red}, 0, 0, 0.07},
          {S::Cross, {White}, 0.5, 0.5, 0.34},
          {S::Cross, {Red}, 0.5, 0.5, 0.2}}},
        {"flagUS",
         {{S::Stripes, {DarkRed, White}, 13},
          {S::Box, {Navy}, 0, 0, 0.4, 0.54},
          {S::Dots, {White}, 0.38, 0.5, 5, 4}}},
    };
}

} // namespace FlagDescriptions
