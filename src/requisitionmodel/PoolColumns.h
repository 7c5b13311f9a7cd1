/*
 * Numbers the pool list's columns from 1, team column first, for the code that paints its cells.
 */
#pragma once
#include <cstdint>

// Columns of the pool list.
constexpr int32_t PoolColumnTeam = 1;
constexpr int32_t PoolColumnValue = 2;
constexpr int32_t PoolColumnNationality = 3;
constexpr int32_t PoolColumnStyle = 4;
constexpr int32_t PoolColumnReqType = 5;
constexpr int32_t PoolColumnClass = 6;
constexpr int32_t PoolColumnSide = 7;
