#pragma once

#include <memory>
#include <string>

#include "assets/interfaces/ITextureProvider.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextureSmoothing.h"

namespace r51::assetdata::data {
class AssetData;
}

namespace assets::textures {

// The image of one image region of a bundle. Its texture belongs to the provider: the image shows
// it, never copies or uploads it, and leaves it alone on dispose.
class AssetTexture : public platform::gpu::Image {
public:
    // The filtering of every new image.
    static inline platform::gpu::TextureSmoothing defaultSmoothing =
        platform::gpu::TextureSmoothing::Trilinear;

    // The provider must answer a texture for every key (a substitute for a missing one).
    AssetTexture(std::string imageKey, std::shared_ptr<interfaces::ITextureProvider> textureProvider);

    // The image of a node, placed at its drift; null for a node without image key or provider.
    [[nodiscard]] static std::shared_ptr<AssetTexture>
    fromAssetData(const r51::assetdata::data::AssetData& assetData,
                  const std::shared_ptr<interfaces::ITextureProvider>& textureProvider);

    [[nodiscard]] const std::string& imageKey() const { return imageKey_; }
    [[nodiscard]] bool disposed() const { return disposed_; }

    // Inside the image's bounds the provider's hit grid decides, so that a tap on a transparent part
    // goes through to what lies below.
    [[nodiscard]] std::shared_ptr<platform::gpu::DisplayObject> hitTest(const platform::Point& localPoint,
                                                                        bool forTouch = false) override;
    void dispose() override;

private:
    std::string imageKey_;
    std::shared_ptr<interfaces::ITextureProvider> textureProvider_;
    bool disposed_ = false;
};

} // namespace assets::textures
