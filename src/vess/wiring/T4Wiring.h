#pragma once

#include "vess/wiring/Wire.h"

namespace vess::wiring {

// The tier-4 quest description popup, handed to the tier-4 kingdoms below the quest screens.
[[nodiscard]] Wires t4Wires();

} // namespace vess::wiring
