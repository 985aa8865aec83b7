#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
} // namespace platform

namespace vess::ui::overlays {

// A widget that shows one display object, its asset, made from the asset class when it is first
// shown. It never takes mouse input: what is under a splash waits for the splash to go.
class SplashOverlay : public UIComponentSprite {
public:
    // What the asset is made from (the runtime's class of the asset).
    using AssetClass = std::function<std::shared_ptr<platform::DisplayObject>()>;

    explicit SplashOverlay(ConstructionKey key, AssetClass assetClass = nullptr);

    // The class the asset is made from when shown.
    void setAsset(AssetClass assetClass) { assetClass_ = std::move(assetClass); }
    // The object becomes the asset; returns it.
    const std::shared_ptr<platform::DisplayObject>& setAsset(std::shared_ptr<platform::DisplayObject> asset);
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& asset() const { return asset_; }

    virtual void show();
    virtual void hide();
    virtual void center(double width, double height);
    // Throws platform::Error when the container has no child of that name.
    void setAssetFromChildByName(platform::DisplayObjectContainer& container, const std::string& name);

protected:
    // Takes the asset out of its parent and forgets it.
    void dropAsset();

    AssetClass assetClass_;
    std::shared_ptr<platform::DisplayObject> asset_;
};

} // namespace vess::ui::overlays
