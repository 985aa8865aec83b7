#include "vess/ui/stage3DEffects/UpgradeEffects.h"

#include "vess/ui/stage3DEffects/UpgradeBuildingEffect.h"
#include "vess/ui/stage3DEffects/UpgradeCharacterEffect.h"

namespace vess::ui::stage3DEffects {

void UpgradeEffects::playUpgradeBuildingEffect(std::function<void()> onClose) {
    // The effect holds itself until it ends.
    static_cast<void>(UpgradeBuildingEffect::create(std::move(onClose)));
}

void UpgradeEffects::playUpgradeCharacterEffect() {
    static_cast<void>(UpgradeCharacterEffect::create());
}

void UpgradeEffects::showEnergyReductionBanner(const std::string& buildingTitle,
                                               std::function<void()> onPlayed) {
    if (earlier_) {
        earlier_->showEnergyReductionBanner(buildingTitle, std::move(onPlayed));
    } else if (onPlayed) {
        onPlayed();
    }
}

} // namespace vess::ui::stage3DEffects
