#pragma once

#include "vess/wiring/Wire.h"

namespace vess::wiring {

// The island map and the revisit banner, handed to the revisits below them.
[[nodiscard]] Wires kingdomRevisitsWires();

} // namespace vess::wiring
