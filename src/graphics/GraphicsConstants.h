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
// An entry's size is taken as stored even when the file ends inside its block, so this bound
// is all that limits memory: the 159 pictures one archive gives stay under 42 MB together.
constexpr int32_t MaxGadgetPictureSide = 256;

// Header of an overview-map picture; its pixel rows follow it.
constexpr int32_t OVMHeaderSize = 16;

// Widest and highest overview map or resampled map: far above any game map, and a picture of
// 32-bit pixels stays within 64 MB whatever size a file claims.
constexpr int32_t MaxPictureSide = 4096;
