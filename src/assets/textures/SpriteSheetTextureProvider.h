#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/textures/BaseSpriteSheetTextureProvider.h"
#include "assets/textures/MasterTextureManager.h"
#include "r51core/assets/IAssetDescriptor.h"

namespace assets::textures {

// The provider of revision-1 bundles: each master texture is a file beside the bundle
// (`<url><fileName>.atf` or `.jxr`), fetched through the loader manager and handed to the shared
// registry under its asset id. A failed file reaches the failure callback once; the provider then
// does not complete.
class SpriteSheetTextureProvider : public BaseSpriteSheetTextureProvider {
public:
    SpriteSheetTextureProvider(std::string url, bool loadFromATF, ImageList listOfImages,
                               ContourMap imageContourDataDict, Callback callback,
                               Callback failureCallback = {});
    ~SpriteSheetTextureProvider() override;

    void init() override;

    [[nodiscard]] std::string urlLostContext() const override { return url_; }
    [[nodiscard]] RestoreKind restoreKind() const override { return RestoreKind::SeparateFile; }
    [[nodiscard]] virtual std::string textureExtension() const { return ".atf"; }
    [[nodiscard]] virtual std::string bitmapExtension() const { return ".jxr"; }

protected:
    void disposeMasterTexture(const std::string& key) override;
    // Asks for one master file; the loader manager in the game, a table in tests.
    virtual void requestFile(const r51core::assets::AssetDescriptorPtr& descriptor);
    // The loaded content of a master file (none when it is not there yet).
    virtual MasterTextureManager::TextureData
    contentOf(const r51core::assets::AssetDescriptorPtr& descriptor);
    // Any file arrived: every pending master whose content is there goes to the registry.
    void onFileLoaded();
    void onFileFailed();

    struct Master {
        r51core::assets::AssetDescriptorPtr descriptor;
        bool done = false;
    };
    // By master file name, in the order first met.
    std::vector<std::pair<std::string, Master>> masters_;
};

} // namespace assets::textures
