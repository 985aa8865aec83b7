#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/interfaces/ITextureRequester.h"
#include "assets/textures/MasterTextureManager.h"
#include "platform/gpu/events/EventDispatcher.h"
#include "r51core/assets/IAssetDescriptor.h"

namespace assets::textures {

// Downloads single texture files (the map screens' background tiles) into the shared registry,
// under each descriptor's unique id. Each download is uploaded as soon as it arrives; a failed
// download, content that is not a texture and a texture the registry refuses each count as one
// failure ("error"); "complete" comes once, when every request has arrived or failed (at once for
// a batch without requests). Its textures rely on the GPU layer's own restore.
class TextureLoader : public platform::gpu::EventDispatcher,
                      public interfaces::ITextureRequester,
                      public std::enable_shared_from_this<TextureLoader> {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* ERROR = "error";

    void addAssetToDownload(const r51core::assets::AssetDescriptorPtr& descriptor, bool mipMapped = false);
    void startDownloadingAssets();
    void addTexture(const std::shared_ptr<platform::gpu::Texture>& texture, const std::string& key) override;
    void textureFailed(const std::string& key, const std::string& message) override;
    [[nodiscard]] bool usesOwnRestore() const override { return true; }
    void dispose();

    [[nodiscard]] std::size_t arrived() const { return arrived_; }
    [[nodiscard]] std::size_t failures() const { return failed_; }
    [[nodiscard]] bool completed() const { return completed_; }

protected:
    // Downloads one file; the loader manager in the game.
    virtual void requestFile(const r51core::assets::AssetDescriptorPtr& descriptor,
                             std::function<void()> loaded, std::function<void()> failed);
    // The downloaded content as bytes ("Binary") or a bitmap ("BitmapData").
    virtual MasterTextureManager::TextureData contentOf(const r51core::assets::AssetDescriptorPtr& descriptor,
                                                        bool asBytes);

private:
    struct TextureLoadRequest {
        r51core::assets::AssetDescriptorPtr descriptor;
        bool mipMapped = false;
    };
    void upload(const TextureLoadRequest& request);
    void countFailure(const std::string& why);
    void checkComplete();

    std::vector<TextureLoadRequest> requests_;
    std::size_t total_ = 0;
    std::size_t arrived_ = 0;
    std::size_t failed_ = 0;
    bool completed_ = false;
    bool disposed_ = false;
};

} // namespace assets::textures
