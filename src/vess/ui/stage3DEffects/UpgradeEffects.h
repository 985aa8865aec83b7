#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/seams/IUpgradeEffects.h"

namespace platform::gpu {
class DisplayObject;
}

namespace vess::ui::stage3DEffects {

// The building controllers' upgrade shows: the building and character upgrade effects, and the
// energy banner on the root of the GPU stage.
class UpgradeEffects final : public backend::seams::IUpgradeEffects {
public:
    // Makes the energy banner for a building's name, loading; it calls `onClose` once, when it has
    // played. The banner is a map renderer, above this folder: the game root hands its maker in.
    using BannerMaker = std::function<std::shared_ptr<platform::gpu::DisplayObject>(
        std::function<void()> onClose, std::string buildingName)>;

    explicit UpgradeEffects(BannerMaker makeBanner) : makeBanner_(std::move(makeBanner)) {}

    void playUpgradeBuildingEffect(std::function<void()> onClose) override;
    void playUpgradeCharacterEffect() override;
    // Without a maker or a GPU stage nothing shows, and `onPlayed` runs at once, so that the
    // upgrade's end is not held up.
    void showEnergyReductionBanner(const std::string& buildingTitle, std::function<void()> onPlayed) override;

private:
    BannerMaker makeBanner_;
};

} // namespace vess::ui::stage3DEffects
