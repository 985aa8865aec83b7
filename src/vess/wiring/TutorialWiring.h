#pragma once

#include "vess/wiring/RootParts.h"
#include "vess/wiring/Wire.h"

namespace vess::wiring {

// The tutorial's status, which the game below the tutorial asks and reports to; it goes in before
// the subsystems that ask it.
[[nodiscard]] Wires tutorialStatusWires();
// The tutorial's probe, the parts of the hub and of the first-start intro it steers, and the rows of
// its step table, whose actions sit above the maps, the HUD and the scene they point at.
[[nodiscard]] Wires tutorialWires(const RootParts& parts);

} // namespace vess::wiring
