#pragma once

#include "vess/ui/components/hud/HudLocationNavButton.h"

namespace vess::ui::components::hud {

// Leaves an island for the world map. Its own show and hide do nothing: the HUD slides it.
class WorldButton final : public HudLocationNavButton {
public:
    static constexpr const char* LABEL = "HUD_WORLDS";
    static constexpr const char* NAME = "zoomOutButton";

    explicit WorldButton(ConstructionKey key);

    void hide(bool) override {}
    void show() override {}
    void tap();

protected:
    void addAssetsRequired() override;
    [[nodiscard]] r51core::assets::AssetDescriptorPtr assetDesc() const override;
    void onButtonReady() override;
};

} // namespace vess::ui::components::hud
