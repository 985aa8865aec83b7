#pragma once

#include "vess/wiring/Wire.h"

namespace vess::wiring {

// The crafting slots, the workshop's openers and header, and the refused craft's alert.
[[nodiscard]] Wires craftWires();
// The crafting buildings' output tile, the workshop's unlock tile and its pages.
[[nodiscard]] Wires craftPageWires();

} // namespace vess::wiring
