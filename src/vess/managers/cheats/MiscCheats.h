#pragma once

#include <string>

#include "vess/managers/cheats/Cheats.h"

namespace vess::managers::cheats {

// Checks the console's text conversions of a real and an unsigned integer.
class MiscCheats : public Cheats {
public:
    MiscCheats();
    [[nodiscard]] static std::string testNumberArguments(const viz::VIZCommandArgs& args);
};

} // namespace vess::managers::cheats
