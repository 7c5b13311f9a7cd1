#pragma once
#include <cstdint>

// The most items a battle menu holds (indexes 0..254): battles past these are never offered.
constexpr int32_t MaxBattleMenuItems = 255;
