#pragma once

#include <memory>

#include "backend/seams/ISocialNetworks.h"

namespace vess::managers {

// The settings' network switches, the logout popups and the hub's social building reach the
// player's social networks through this.
[[nodiscard]] std::shared_ptr<backend::seams::ISocialNetworks> makeSocialNetworksSeam();

} // namespace vess::managers
