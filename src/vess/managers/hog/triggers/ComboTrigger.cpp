#include "vess/managers/hog/triggers/ComboTrigger.h"

#include "backend/seams/ISceneTopHud.h"
#include "backend/seams/SeamRegistry.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/hog/HOGEventManager.h"

namespace vess::managers::hog::triggers {

ComboTrigger::ComboTrigger(std::int32_t threshold) : threshold_(threshold) {
    std::weak_ptr<int> alive = alive_;
    backend::seams::SeamRegistry::instance().get<backend::seams::ISceneTopHud>().setComboDoneCB(
        [this, alive] {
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
