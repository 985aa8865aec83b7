/*
 * Checks the best multiplier against the threshold on each find and when the HUD reports a combo,
 * and announces completion on the scene bus.
 */
#include "vess/managers/hog/triggers/ComboTrigger.h"

#include "vess/events/hog/HogEvent.h"
#include "vess/managers/hog/HOGEventManager.h"

namespace vess::managers::hog::triggers {

ComboTrigger::ComboTrigger(ISpecialObjectHud* hud, std::int32_t threshold) : threshold_(threshold) {
    if (!hud) {
        return;
    }
    // The callback tests this before touching the trigger, whose captured pointer dangles once
    // alive_ is gone.
    std::weak_ptr<int> alive = alive_;
    hud->setComboDoneCB([this, alive] {
        if (alive.lock()) {
            triggerComplete();
        }
    });
}

void ComboTrigger::onObjectSelected(const platform::gpu::DisplayObject&) {
    triggerComplete();
}

void ComboTrigger::triggerComplete() {
    if (best_ >= threshold_) {
        events::hog::HogEvent event(events::hog::HogEvent::TRIGGER_COMPLETE);
        HOGEventManager::instance().dispatchEvent(event);
    }
}

} // namespace vess::managers::hog::triggers
