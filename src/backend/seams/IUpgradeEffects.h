#pragma once

#include <functional>
#include <string>

namespace backend::seams {

// The full-screen shows of a building's level-up and a character's unlock, and the energy banner
// that follows an upgrade.
class IUpgradeEffects {
public:
    virtual ~IUpgradeEffects() = default;
    // `onClose` runs once, when the effect has closed.
    virtual void playUpgradeBuildingEffect(std::function<void()> onClose) = 0;
    virtual void playUpgradeCharacterEffect() = 0;
    // The energy-reduction banner with the building's title on the GPU stage; `onPlayed` runs once,
    // when it has played and left the stage.
    virtual void showEnergyReductionBanner(const std::string& buildingTitle,
                                           std::function<void()> onPlayed) = 0;
};

} // namespace backend::seams
