#pragma once
#include <cstdint>

constexpr const char* PreferencesFileName = "Vorthane.ini";
constexpr const char* PreferencesFileType = "special/Vorthane Preferences file";

// A stored title length of 0 or less comes back as this, not as the start value.
constexpr int32_t FallbackEditTitleLength = 34;

// Codes one nation-list line applies: as many as the nation table can hold and the
// writer can write.
constexpr int32_t MaxSideNationCodes = 40;

// The title that a neutral nation list gives its nations.
constexpr const char* NeutralSideTitle = "undefined";
