#pragma once

#include "vess/wiring/Wire.h"

namespace vess::wiring {

// The player's social networks: their account popups, their logins and the friends' profiles.
[[nodiscard]] Wires socialNetworkWires();
// The social SDK's manager and the report of the SDK's unreadable answers.
[[nodiscard]] Wires socialSdkWires();

} // namespace vess::wiring
