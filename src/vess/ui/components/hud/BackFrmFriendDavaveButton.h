#pragma once

#include "vess/ui/components/hud/HudLocationNavButton.h"

namespace vess::ui::components::hud {

// Leaves a friend's hub island for the player's own view.
class BackFrmFriendDavaveButton final : public HudLocationNavButton {
public:
    static constexpr const char* NAME = "backBtn";

    explicit BackFrmFriendDavaveButton(ConstructionKey key);

    // The inner button, which the tutorial highlights.
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& getAssetSprite() const { return button(); }
    void tap();

protected:
    void addAssetsRequired() override;
    [[nodiscard]] r51core::assets::AssetDescriptorPtr assetDesc() const override;
    void onButtonReady() override;
};

} // namespace vess::ui::components::hud
