#pragma once

#include <memory>

#include "vess/ui/stage3DEffects/UpgradeBuildingEffect.h"

namespace vess::ui::stage3DEffects {

// A character's upgrade burst with its ink character: the building effect's course, without a
// callback, leaving the transition layer at its end.
class UpgradeCharacterEffect final : public UpgradeBuildingEffect {
public:
    static constexpr const char* CHARACTER_FOLDER =
        "$CATALOG$/assets/effects/UpgradeCharacterEffect/$OS$/$SCALE$/";

    [[nodiscard]] static std::shared_ptr<UpgradeCharacterEffect> create();

    UpgradeCharacterEffect() = default;

protected:
    void finish() override;
};

} // namespace vess::ui::stage3DEffects
