#pragma once
#include <cstdint>

// Game versions of a graphics archive.
constexpr int32_t GadgetVersionNone = -1;
constexpr int32_t GadgetVersionCC2 = 2;
constexpr int32_t GadgetVersionCC3 = 3;
constexpr int32_t GadgetVersionCC4 = 4;

// Entries of the graphics archive.
constexpr int32_t MaxGadgetEntries = 2000;
constexpr int32_t GadgetHeaderSize = 8;
constexpr int32_t GadgetEntrySize = 10;
constexpr int32_t FirstLargeTeamIcon = 567;
constexpr int32_t MainNations = 4;
// Widest and highest archive picture: flags, side buttons and icons are a few dozen pixels.
// Up to 159 of them are made from one archive, so each needs a bound of its own: the file's
// length alone would let a large archive of lying entries ask for many times its size.
constexpr int32_t MaxGadgetPictureSide = 1024;

// Header of an overview-map picture; its pixel rows follow it.
constexpr int32_t OVMHeaderSize = 16;

// Widest and highest picture the readers make: far above any game picture, low enough that
// a hostile size cannot ask for gigabytes.
constexpr int32_t MaxPictureSide = 16384;
