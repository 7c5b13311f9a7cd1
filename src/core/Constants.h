#pragma once
#include <cstdint>

// Line-end codes of the text files.
constexpr int32_t EOL_LF = 0;
constexpr int32_t EOL_CR = 2;
constexpr int32_t EOL_CRLF = 3;
constexpr int32_t EOL_UNKNOWN = -1;

// Longest line that a reader keeps.
constexpr int32_t MaxLineLength = 2550;

// Sides.
constexpr int32_t SideBlue = 0;
constexpr int32_t SideRed = 1;
constexpr int32_t SideNeutral = -1;
constexpr int32_t MaxSides = 2;

// Limits of the game and of the editor.
constexpr int32_t MaxTeams = 150;
constexpr int32_t MaxTeamsPerSide = 15;
constexpr int32_t BattleTeamSlotsPerSide = 51;
constexpr int32_t MaxInfantryTeams = 9;
constexpr int32_t MaxSupportTeams = 6;
constexpr int32_t MaxVictoryLocations = 10;
constexpr int32_t MaxNationalityIDs = 40;
constexpr int32_t DeploymentGridSize = 20;
constexpr int32_t MaxMegaTilesPerAxis = 160;
constexpr int32_t MinMapNumber = 100;
constexpr int32_t MaxSoldiersPerTeam = 7;

// Interface texts of App::gUIstrings.
constexpr int32_t UIstringArmy = 0;
constexpr int32_t UIstringAirborne = 1;
constexpr int32_t UIstringSpecial = 2;
constexpr int32_t UIstringInfantry = 3;
constexpr int32_t UIstringSupport = 4;
constexpr int32_t UIstringCount = 6;

// The game version handed to the graphics readers.
constexpr int32_t GameVersion = 2;

constexpr const char* ProgramVersion = "1.03";
