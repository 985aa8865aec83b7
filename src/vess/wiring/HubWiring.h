#pragma once

#include "vess/wiring/Wire.h"

namespace vess::wiring {

// The hub's newspaper and house pages, handed to the managers that open them.
[[nodiscard]] Wires hubPageWires();
// The scene flow, the popups and the building controllers the hub's managers sit below, and the idle
// hint's flow.
[[nodiscard]] Wires hubWires();

} // namespace vess::wiring
