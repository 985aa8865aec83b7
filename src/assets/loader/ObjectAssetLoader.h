#pragma once

#include <memory>
#include <string>

#include "assets/loader/BaseAssetLoader.h"
#include "r51core/assets/IAssetDescriptor.h"

namespace assets::loader {

// Loads a whole bundle through the loader manager.
class ObjectAssetLoader : public BaseAssetLoader {
public:
    explicit ObjectAssetLoader(bool loadFromATF, bool clearMemory = false, bool useWeakReference = true);

    // `url` is the bundle's folder (with macros, ending in "/").
    void initialize(const std::string& url, SuccessCallback callback, FailureCallback failedCallback = {});
    void dispose() override;

    [[nodiscard]] bool loadFromATF() const { return loadFromATF_; }

protected:
    void loadMetaData(const std::string& fileUrl) override;
    void onSceneDescriberReady();
    // The file's bytes (null: none came).
    void onSceneDescriberBytes(const std::shared_ptr<platform::ByteArray>& bytes);
    void onLoadError();
    virtual void deleteContent() {}
    std::shared_ptr<textures::BaseSpriteSheetTextureProvider>
    createTextureProvider(const std::shared_ptr<r51::assetdata::data::AssetMetaData>& metaData,
                          const std::string& url,
                          const std::shared_ptr<r51::assetdata::data::AssetData>& root) override;

    bool loadFromATF_;
    bool clearMemory_;
    bool useWeakReference_;
    r51core::assets::AssetDescriptorPtr descriptor_;
};

// A loader whose root record is one named symbol of the bundle.
class SymbolAssetLoader : public ObjectAssetLoader {
public:
    SymbolAssetLoader(std::string assetDataName, bool loadFromAtf, bool useWeakReference = true)
        : ObjectAssetLoader(loadFromAtf, false, useWeakReference), assetDataName_(std::move(assetDataName)) {}
    [[nodiscard]] const std::string& assetDataSymbolName() const { return assetDataName_; }

protected:
    void onMetaDataParsed(const std::shared_ptr<r51::assetdata::data::AssetMetaData>& metaData) override;

private:
    std::string assetDataName_;
};

// The cloud transition's symbol loader; it loads as the symbol loader does.
class CloudsAssetLoader : public SymbolAssetLoader {
public:
    using SymbolAssetLoader::SymbolAssetLoader;
};

} // namespace assets::loader
