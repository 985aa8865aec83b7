#pragma once

#include "vess/managers/cheats/Cheats.h"

namespace vess::managers::cheats {

// The asset loader's cache hits.
class AssetsCheats : public Cheats {
public:
    AssetsCheats();
};

} // namespace vess::managers::cheats
