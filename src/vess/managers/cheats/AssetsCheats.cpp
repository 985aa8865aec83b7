/*
 * Passes the base one command that returns the asset loader's cache hit report; registerCheat
 * discards it, so the console does not gain it.
 */
#include "vess/managers/cheats/AssetsCheats.h"

#include "r51core/assets/loading/AssetsLoaderManager.h"

namespace vess::managers::cheats {

AssetsCheats::AssetsCheats() : Cheats("AssetsCheats") {
    registerCheat(
        "getALMCacheHitReport",
        [](const viz::VIZCommandArgs&) -> std::optional<std::string> {
            return r51core::assets::AssetsLoaderManager::instance().getCacheHitReport();
        },
        "check how many assets are preloaded");
}

} // namespace vess::managers::cheats
