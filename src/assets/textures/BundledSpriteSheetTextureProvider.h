#pragma once

#include <map>
#include <memory>
#include <string>

#include "assets/textures/BaseSpriteSheetTextureProvider.h"
#include "assets/textures/MasterTextureManager.h"
#include "platform/amf/Value.h"

namespace assets::textures {

// A provider whose master textures travel inside the bundle file (`mapTxrs`). Handing a texture to
// the registry is a hook (`loadTexture`); this class answers false.
class BundledSpriteSheetTextureProvider : public BaseSpriteSheetTextureProvider {
public:
    BundledSpriteSheetTextureProvider(std::string url, const std::string& type, ImageList listOfImages,
                                      ContourMap imageContourDataDict, platform::amf::Value mapTxrs,
                                      Callback callback, Callback failureCallback = {});

    void init() override;
    void dispose() override;

protected:
    virtual bool loadTexture(const std::string& key, const MasterTextureManager::TextureData& content,
                             bool isAtf);
    void onMissingTextures() override;

private:
    platform::amf::Value mapTxrs_;
    // One pending image decode per key; dropping a token cancels it.
    std::map<std::string, std::shared_ptr<void>> decodes_;
};

// The in-file provider the loaders create: the hook goes to the shared registry.
class SpriteSheetTextureProviderV2 : public BundledSpriteSheetTextureProvider {
public:
    using BundledSpriteSheetTextureProvider::BundledSpriteSheetTextureProvider;
    // An owner that drops the provider without disposing it still gives its keys back.
    ~SpriteSheetTextureProviderV2() override;

    [[nodiscard]] std::string urlLostContext() const override { return url_; }
    [[nodiscard]] RestoreKind restoreKind() const override { return RestoreKind::InFileBundle; }

protected:
    bool loadTexture(const std::string& key, const MasterTextureManager::TextureData& content,
                     bool isAtf) override;
    void disposeMasterTexture(const std::string& key) override;
};

} // namespace assets::textures
