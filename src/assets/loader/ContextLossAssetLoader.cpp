/*
 * Reloads a bundle so that its texture map reaches a callback before a provider is made from the
 * same metadata. `reload` runs a loader of its own and links the texture data, ready and failed
 * callbacks to that loader's hook, success and failure callbacks.
 */
#include "assets/loader/ContextLossAssetLoader.h"

#include "assets/textures/MasterTextureManager.h"

namespace assets::loader {

std::shared_ptr<textures::BaseSpriteSheetTextureProvider> ContextLossAssetLoader::createTextureProvider(
    const std::shared_ptr<r51::assetdata::data::AssetMetaData>& metaData, const std::string& url,
    const std::shared_ptr<r51::assetdata::data::AssetData>& root) {
    if (hook_) {
        hook_(metaData->mapTxrs, url, key_);
    }
    return ObjectAssetLoader::createTextureProvider(metaData, url, root);
}

void ContextLossAssetLoader::installAsBundleReloader() {
    textures::MasterTextureManager::instance().setBundleReloader(
        std::make_shared<ContextLossBundleReloader>());
}

std::shared_ptr<void> ContextLossBundleReloader::reload(const std::string& url, TextureData textureData,
                                                        Done ready, Done failed) {
    auto loader = std::make_shared<ContextLossAssetLoader>(
        "",
        [textureData](const platform::amf::Value& mapTxrs, const std::string&, const std::string&) {
            textureData(mapTxrs);
        },
        true);
    // The deleter's copy of the loader keeps it alive after this method returns, because the load
    // callbacks hold it only weakly. A caller that drops the handle early therefore ends the
    // reload.
    std::shared_ptr<void> handle(loader.get(), [loader](void*) { loader->dispose(); });
    loader->initialize(
        url, [ready](const std::shared_ptr<r51::assetdata::data::AssetData>&) { ready(); },
        std::move(failed));
    return handle;
}

} // namespace assets::loader
