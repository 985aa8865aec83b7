#include "vess/managers/cheats/Cheats.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "r51core/assets/loading/AssetsLoaderManager.h"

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

MiscCheats::MiscCheats() : Cheats("MiscCheats") {
    registerCheat(
        "testNumberArguments",
        [](const viz::VIZCommandArgs& a) -> std::optional<std::string> { return testNumberArguments(a); },
        std::nullopt, viz::VIZCommandParams{2, 2});
}

std::string MiscCheats::testNumberArguments(const viz::VIZCommandArgs& args) {
    std::ostringstream real;
    real.precision(15);
    const double value = args.number(0);
    if (std::isnan(value)) {
        real << "NaN";
    } else {
        real << value;
    }
    // An unsigned integer parameter: the runtime's conversion wraps a negative value.
    const auto unsignedValue = static_cast<std::uint32_t>(args.integer(1));
    return "Number argument test - floatValue: " + real.str() + " intValue: " + std::to_string(unsignedValue);
}

AssetsCheats::AssetsCheats() : Cheats("AssetsCheats") {
    registerCheat(
        "getALMCacheHitReport",
        [](const viz::VIZCommandArgs&) -> std::optional<std::string> {
            return r51core::assets::AssetsLoaderManager::instance().getCacheHitReport();
        },
        "check how many assets are preloaded");
}

} // namespace vess::managers::cheats
