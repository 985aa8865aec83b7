#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/seams/IUpgradeEffects.h"

namespace vess::ui::stage3DEffects {

// The building controllers' upgrade shows: the building and character upgrade effects; the energy
// banner stays with the implementation this one replaced.
class UpgradeEffects final : public backend::seams::IUpgradeEffects {
public:
    explicit UpgradeEffects(std::shared_ptr<backend::seams::IUpgradeEffects> earlier)
        : earlier_(std::move(earlier)) {}

    void playUpgradeBuildingEffect(std::function<void()> onClose) override;
    void playUpgradeCharacterEffect() override;
    void showEnergyReductionBanner(const std::string& buildingTitle, std::function<void()> onPlayed) override;

private:
    std::shared_ptr<backend::seams::IUpgradeEffects> earlier_;
};

} // namespace vess::ui::stage3DEffects
