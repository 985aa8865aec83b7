#pragma once

#include "vess/wiring/Wire.h"

namespace vess::wiring {

// The friends ladder, which the UI shell puts beside the world HUD.
[[nodiscard]] Wires friendLadderWires();

} // namespace vess::wiring
