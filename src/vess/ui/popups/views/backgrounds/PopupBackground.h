#pragma once

#include <memory>

#include "r51core/assets/IAssetDescriptor.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace vess::ui::popups {

// A popup's background: one piece of art, kept as the bottom child.
class PopupBackground : public UIComponentSprite {
public:
    explicit PopupBackground(ConstructionKey key,
                             r51core::assets::AssetDescriptorPtr assetDescriptor = nullptr);

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& backgroundSprite() const {
        return backgroundSprite_;
    }
    // The old sprite leaves its parent; the new one becomes the bottom child.
    void setBackgroundSprite(const std::shared_ptr<platform::Sprite>& value);

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    // The background made from the descriptor; false when the art lacks it (the player is then
    // asked to restart).
    bool makeBackgroundSprite();

    r51core::assets::AssetDescriptorPtr assetDescriptor_;
    std::shared_ptr<platform::Sprite> backgroundSprite_;
};

} // namespace vess::ui::popups
