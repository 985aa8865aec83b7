#pragma once

#include <cstdint>
#include <memory>

#include "vess/managers/hog/triggers/ISpecialObjectHud.h"
#include "vess/managers/hog/triggers/ITrigger.h"

namespace vess::managers::hog::triggers {

// Combo scenes: complete when the best multiplier reached is at least the threshold. The
// controller records a find's multiplier after it has asked, so a check sees the best up to the
// previous find.
class ComboTrigger : public ITrigger {
public:
    // Registers its check as the top HUD's one-shot combo callback.
    // Hears of a combo's first extension from `hud` (may be null: then only the finds check), which
    // may call back after the trigger is gone.
    ComboTrigger(ISpecialObjectHud* hud, std::int32_t threshold);

    void onObjectSelected(const platform::gpu::DisplayObject& object) override;
    // Announces again at every later check that passes; the controller counts it once.
    void triggerComplete() override;
    void updateMultiplier(std::int32_t multiplier) { best_ = multiplier; }
    void dispose() override {}

private:
    std::int32_t threshold_;
    std::int32_t best_ = 0;
    // The HUD may call back after the trigger is gone; the callback holds this weakly.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace vess::managers::hog::triggers
