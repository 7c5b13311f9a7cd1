#pragma once
#include "basedata/NationClass.h"
#include "core/Constants.h"
#include <cstdint>
#include <string>

class App;

// The assignment of nation codes to the sides, as one line of the preferences file carries it.
namespace SideNations {

// Entry of the nation table; none when absent or out of the table.
NationPtr nation(const App& app, int32_t index);

// The side's name: the title of its first nation (0 Blue, 3 Red); none when that is absent.
NationPtr sideNameNation(const App& app, int32_t side);

// Sets the side's name: Blue on nations 0, 1 and 2 (the file stores one Blue name), Red on
// nation 3.
void setSideName(App& app, int32_t side, const std::string& name);

// Gives every code of the list (words separated by blanks, "=" and TABs) the side and the
// side's title, entering a code the table lacks into its first free entry with its flag.
void apply(App& app, const std::string& codes, int32_t side);

// The codes of the nations on a side (SideNeutral: on neither side, free entries left out),
// each after a TAB, in table order.
std::string list(const App& app, int32_t side);

} // namespace SideNations
