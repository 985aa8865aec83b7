#pragma once

#include "vess/wiring/Wire.h"

namespace vess::wiring {

// The trading post's detail page, handed to its opener, and its success alert.
[[nodiscard]] Wires tradingPostWires();

} // namespace vess::wiring
