/*
 * Manages the single display object that a splash shows. The object is set directly, taken from a
 * container, or made by the stored factory on the first show; hiding drops it, so a later show can
 * make a fresh one.
 */
#include "vess/ui/overlays/SplashOverlay.h"

#include "platform/core/Error.h"
#include "platform/display/DisplayObjectContainer.h"

namespace vess::ui::overlays {

SplashOverlay::SplashOverlay(ConstructionKey key, AssetClass assetClass)
    : UIComponentSprite(key), assetClass_(std::move(assetClass)) {
    setMouseEnabled(false);
    setMouseChildren(false);
}

const std::shared_ptr<platform::DisplayObject>&
SplashOverlay::setAsset(std::shared_ptr<platform::DisplayObject> asset) {
    asset_ = std::move(asset);
    return asset_;
}

void SplashOverlay::show() {
    if (!asset_ && assetClass_) {
        asset_ = assetClass_();
    }
    // Showing again does not add an asset that is already a child here.
    if (asset_ && asset_->parent() != this) {
        addChild(asset_);
    }
    invalidate();
}

void SplashOverlay::dropAsset() {
    if (asset_) {
        removeChildFromParent(asset_);
        asset_.reset();
    }
}

void SplashOverlay::hide() {
    dropAsset();
    removeFromParent();
    invalidate();
}

void SplashOverlay::center(double width, double height) {
    if (!asset_) {
        return;
    }
    // Uses the asset's current size, so centre again after the size changes.
    asset_->setX(width / 2 - asset_->width() / 2);
    asset_->setY(height / 2 - asset_->height() / 2);
}

void SplashOverlay::setAssetFromChildByName(platform::DisplayObjectContainer& container,
                                            const std::string& name) {
    auto child = container.getChildByName(name);
    if (!child) {
        throw platform::Error("Cant find instance name " + name + " in container " + container.name());
    }
    // The child stays in its container until show() adds it here.
    asset_ = std::move(child);
}

} // namespace vess::ui::overlays
