#pragma once

#include "vess/managers/cheats/Cheats.h"

namespace vess::managers::cheats {

// The crafting set: its prefix only, no command of its own.
class CraftCheats : public Cheats {
public:
    CraftCheats() : Cheats("CraftCheats") {}
};

} // namespace vess::managers::cheats
