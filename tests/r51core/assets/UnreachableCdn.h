#pragma once

#include <filesystem>
#include <fstream>

#include "platform/amf/Value.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"

namespace assettest {

// The catalogue and loader manager as the start-up sets them up, with nothing packaged in the
// application folder `app` and a CDN that is nowhere: every asset asked for fails to load.
inline void startPipelineOnUnreachableCdn(const std::filesystem::path& app) {
    std::ofstream(app / "flashAssets.xml") << "<allAssets/>";
    auto vars = platform::amf::Value::object();
    vars.set("cdnURL", "file:///nonexistent/");
    vars.set("cdnCount", 1);
    vars.set("appLocale", "en_us");
    vars.set("bypass_versioning", true);
    r51core::Game::setFlashVars(vars);
    r51core::assets::AssetsCatalog::instance().initialize();
    r51core::assets::AssetsLoaderManager::instance().initialize(
        [](const r51core::assets::IAssetDescriptor& ad) {
            return r51core::assets::AssetsCatalog::instance().getAssetURL(ad);
        });
}

} // namespace assettest
