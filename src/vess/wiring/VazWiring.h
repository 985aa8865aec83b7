#pragma once

#include "vess/wiring/Wire.h"

namespace vess::wiring {

// The story posts and newsfeed shares in the registry.
[[nodiscard]] Wires vazWires();

} // namespace vess::wiring
