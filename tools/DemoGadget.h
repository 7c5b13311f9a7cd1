#pragma once
#include <string>

// The demo's graphics archive "Gadget0": the flags of the four main nations (entries 97 to
// 100), the two side buttons (335 Allies, 336 Axis) and a large icon for every team type
// (567 + team number), drawn as simple recognisable pictures. All other entries stay empty.
namespace DemoGadget {

std::string archive();

} // namespace DemoGadget
