#pragma once

#include "vess/wiring/Wire.h"

namespace vess::wiring {

// The message centre's manager in the registry and its sending side.
[[nodiscard]] Wires messageCenterWires();
// The message centre page's tabs and the pickers of its invites tab.
[[nodiscard]] Wires messageCenterTabWires();

} // namespace vess::wiring
