#pragma once

#include <filesystem>
#include <string>

#include "assets/loader/BaseAssetLoader.h"
#include "platform/amf/Value.h"
#include "platform/storage/FileStore.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"

namespace benchsupport {

// Points the asset pipeline at the CDN `cdnUrl`, at scale 1x in English, without versioning.
inline void openCdnPipeline(const std::string& cdnUrl) {
    auto vars = platform::amf::Value::object();
    vars.set("cdnURL", cdnUrl);
    vars.set("cdnCount", 1);
    vars.set("appLocale", "en_us");
    vars.set("bypass_versioning", true);
    r51core::Game::setFlashVars(vars);
    auto& catalog = r51core::assets::AssetsCatalog::instance();
    catalog.uiScaleString = "1x";
    catalog.scaleString = "1x";
    catalog.initialize();
    r51core::assets::AssetsLoaderManager::instance().initialize(
        [](const r51core::assets::IAssetDescriptor& ad) {
            return r51core::assets::AssetsCatalog::instance().getAssetURL(ad);
        });
}

// Points the file store and the asset pipeline at a world the content generator wrote to `dir`:
// the application files are its "app" folder, the other roots a scratch folder beside them, and the
// CDN is `cdnUrl` (openCdnPipeline).
inline void openGeneratedWorld(const std::filesystem::path& dir, const std::string& cdnUrl) {
    using platform::FileRoot;
    auto& files = platform::FileStore::instance();
    std::filesystem::create_directories(dir / ".bench");
    for (auto root : {FileRoot::Application, FileRoot::Storage, FileRoot::Cache, FileRoot::Documents}) {
        files.setRoot(root, dir / ".bench");
    }
    files.setRoot(FileRoot::Application, dir / "app");
    openCdnPipeline(cdnUrl);
    assets::loader::BaseAssetLoader::registerClasses();
}

// Lets the pipeline go and removes the world, once the file store's writes have ended.
inline void closeGeneratedWorld(const std::filesystem::path& dir) {
    r51core::assets::AssetsLoaderManager::instance().reset();
    r51core::assets::AssetsCatalog::instance().reset();
    platform::FileStore::instance().waitForWorker();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

} // namespace benchsupport
