#pragma once

#include <functional>
#include <memory>
#include <string>

#include "assets/interfaces/IBundleReloader.h"
#include "assets/loader/ObjectAssetLoader.h"
#include "platform/amf/Value.h"

namespace assets::loader {

// Reloads a bundle after a lost GPU context: hands its texture map to the registry's hook before
// it makes its provider.
class ContextLossAssetLoader : public ObjectAssetLoader {
public:
    using TextureDataHook = std::function<void(const platform::amf::Value& mapTxrs, const std::string& url,
                                               const std::string& key)>;

    ContextLossAssetLoader(std::string key, TextureDataHook getMetaData, bool loadFromATF,
                           bool clearMemory = false, bool useWeakReference = true)
        : ObjectAssetLoader(loadFromATF, clearMemory, useWeakReference), key_(std::move(key)),
          hook_(std::move(getMetaData)) {}

    // Installs the reloader that the shared texture registry uses after a lost context.
    static void installAsBundleReloader();

protected:
    std::shared_ptr<textures::BaseSpriteSheetTextureProvider>
    createTextureProvider(const std::shared_ptr<r51::assetdata::data::AssetMetaData>& metaData,
                          const std::string& url,
                          const std::shared_ptr<r51::assetdata::data::AssetData>& root) override;

private:
    std::string key_;
    TextureDataHook hook_;
};

// The registry's reloader over `ContextLossAssetLoader`: the returned handle owns the loader, and
// dropping it disposes the loader with its provider.
class ContextLossBundleReloader : public interfaces::IBundleReloader {
public:
    [[nodiscard]] std::shared_ptr<void> reload(const std::string& url, TextureData textureData, Done ready,
                                               Done failed) override;
};

} // namespace assets::loader
