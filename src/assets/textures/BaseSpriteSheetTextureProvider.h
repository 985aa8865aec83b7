#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/interfaces/ITextureProvider.h"
#include "assets/interfaces/ITextureRequester.h"
#include "r51/assetdata/data/AssetMetaData.h"
#include "r51/assetdata/data/ImageData.h"

namespace assets::textures {

// A bundle's textures: master textures through the shared registry, sub-textures cut by region
// name on first request, stored scales and hit tests. Providers are made by shared pointer (the
// registry and the frame-time window hold them weakly).
class BaseSpriteSheetTextureProvider : public interfaces::ITextureProvider,
                                       public interfaces::ITextureRequester,
                                       public std::enable_shared_from_this<BaseSpriteSheetTextureProvider> {
public:
    using Callback = std::function<void()>;
    using ImageList = std::vector<std::shared_ptr<r51::assetdata::data::ImageData>>;
    using ContourMap = std::shared_ptr<const r51::assetdata::data::ContourDictionary>;

    // One switch for all providers: reported errors are raised (true) or logged (false).
    static inline bool enableErrorChecking = false;

    BaseSpriteSheetTextureProvider(std::string url, bool loadFromATF, ImageList listOfImages,
                                   ContourMap imageContourDataDict, Callback callback,
                                   Callback failureCallback = {});
    ~BaseSpriteSheetTextureProvider() override;

    virtual void init();
    void disposeAllTextures();

    // --- requester side
    void addTexture(const std::shared_ptr<platform::gpu::Texture>& texture, const std::string& key) override;
    void textureFailed(const std::string& key, const std::string& message) override;

    // --- provider side
    void dispose() override;
    [[nodiscard]] std::shared_ptr<platform::gpu::Texture> getTextureFromKey(const std::string& key) override;
    [[nodiscard]] double getTextureScaleFromKey(const std::string& key) const override;
    [[nodiscard]] bool hitTexture(const std::string& key, const platform::Point* point) const override;

    [[nodiscard]] const std::string& url() const { return url_; }
    [[nodiscard]] bool loadFromATF() const { return loadFromATF_; }
    [[nodiscard]] bool isDisposed() const { return isDisposed_; }
    [[nodiscard]] std::size_t numMasterTexturesReceived() const { return received_; }
    void setExtractImmediately(bool on) { extractImmediately_ = on; }

    void mapKeyToFileName(const std::string& key, const std::string& fileName) {
        keyToFileName_[key] = fileName;
    }
    [[nodiscard]] std::string getFileNameFromKey(const std::string& key) const;

protected:
    virtual void extractTextures();
    virtual void onMasterTexturesLoaded();
    // Reports that a master texture will not come: the failure callback, once per `init`.
    virtual void onMissingTextures();
    [[nodiscard]] virtual std::shared_ptr<platform::gpu::Texture> extractSubTexture(const std::string& key);
    virtual void disposeMasterTexture(const std::string& key) { (void)key; }
    // Joins the parts with blanks; raised or logged as `enableErrorChecking` says.
    void showError(const std::vector<std::string>& parts) const;
    // Calls the failure callback unless this `init` already reported a failure.
    void reportFailure();

    std::string url_;
    bool loadFromATF_;
    ImageList listOfImages_;
    ContourMap imageContourDataDict_;
    std::map<std::string, std::string> keyToFileName_;
    std::map<std::string, std::shared_ptr<platform::gpu::Texture>> masterTextureDict_;
    std::map<std::string, std::shared_ptr<platform::gpu::Texture>> textureDictionary_;
    std::map<std::string, std::shared_ptr<r51::assetdata::data::ImageData>> imageDataDictionary_;
    Callback callback_;
    Callback failureCallback_;
    std::size_t received_ = 0;
    bool extractImmediately_ = false;
    bool isDisposed_ = false;
    bool failureReported_ = false;

private:
    [[nodiscard]] std::shared_ptr<platform::gpu::Texture> placeholder();
    // Lookups that cannot be served share one placeholder, disposed with the provider.
    std::shared_ptr<platform::gpu::Texture> placeholder_;
};

} // namespace assets::textures
