#include "vess/managers/cheats/Cheats.h"

#include <algorithm>

namespace vess::managers::cheats {

Cheats::Cheats(const std::string& unqualifiedClassName) {
    std::string name = unqualifiedClassName;
    for (auto at = name.find("Cheats"); at != std::string::npos; at = name.find("Cheats")) {
        name.erase(at, 6);
    }
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!name.empty()) {
        commandPrefix_ = name;
    }
}

void Cheats::registerCheat(const std::string& /*command*/, viz::VIZCommandCallback /*callback*/,
                           std::optional<std::string> /*helpText*/, viz::VIZCommandParams /*params*/) {
    // Registers nothing: no cheat is reachable from the console in any mode.
}

} // namespace vess::managers::cheats
