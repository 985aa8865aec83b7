/*
 * Shows one named region of a texture provider as an image, corrected for its stored scale and
 * shifted by its drift. The texture, the scale and the finer hit test all come from the provider
 * under the same image key, so the image shares ownership of the provider until `dispose`.
 */
#include "assets/textures/AssetTexture.h"

#include <cmath>

#include "r51/assetdata/data/AssetData.h"

namespace assets::textures {

namespace {

// A provider answers a stored scale that reads 1 when bad, but a double's worth of caution costs
// nothing here: an image drawn at 1/0 would vanish from the tree's bounds.
double safeScale(double s) {
    return std::isfinite(s) && s > 0 ? s : 1.0;
}

} // namespace

// The base image is built from the parameters before the members take them over by move. The
// provider is used at once and must not be null, which `fromAssetData` checks beforehand.
AssetTexture::AssetTexture(std::string imageKey,
                           std::shared_ptr<interfaces::ITextureProvider> textureProvider)
    : platform::gpu::Image(textureProvider->getTextureFromKey(imageKey)), imageKey_(std::move(imageKey)),
      textureProvider_(std::move(textureProvider)) {
    const double s = safeScale(textureProvider_->getTextureScaleFromKey(imageKey_));
    setName(imageKey_);
    setSmoothing(defaultSmoothing);
    // Dividing undoes the stored scale: with 0.5, an image at scale 1 goes to 1 / 0.5 = 2, so a
    // region 100 wide is drawn 200 wide.
    setScaleX(scaleX() / s);
    setScaleY(scaleY() / s);
}

std::shared_ptr<AssetTexture>
AssetTexture::fromAssetData(const r51::assetdata::data::AssetData& assetData,
                            const std::shared_ptr<interfaces::ITextureProvider>& textureProvider) {
    if (assetData._imageKey.empty() || !textureProvider) {
        return nullptr;
    }
    auto image = std::make_shared<AssetTexture>(assetData._imageKey, textureProvider);
    if (!assetData.useMipMapping() && image->smoothing() == platform::gpu::TextureSmoothing::Trilinear) {
        image->setSmoothing(platform::gpu::TextureSmoothing::Bilinear);
    }
    image->setX(-assetData._drift.x);
    image->setY(-assetData._drift.y);
    return image;
}

std::shared_ptr<platform::gpu::DisplayObject> AssetTexture::hitTest(const platform::Point& localPoint,
                                                                    bool forTouch) {
    auto hit = Image::hitTest(localPoint, forTouch);
    if (hit.get() != this || !textureProvider_) {
        return hit;
    }
    return textureProvider_->hitTexture(imageKey_, &localPoint) ? hit : nullptr;
}

void AssetTexture::dispose() {
    if (disposed_) {
        return;
    }
    // Set before the clean-up, so a nested call during it returns at once.
    disposed_ = true;
    Image::dispose();
    textureProvider_.reset();
    removeFromParent();
}

} // namespace assets::textures
