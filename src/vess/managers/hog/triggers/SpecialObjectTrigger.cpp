/*
 * Tracks which special objects of a scene are still waiting and dispatches TRIGGER_COMPLETE once
 * the last one is found. A selection runs through markFound, then noneLeft, then the virtual
 * triggerComplete, which a subclass can extend. The shared list carries the state: 1 for a waiting
 * object, 0 for a found one.
 */
#include "vess/managers/hog/triggers/SpecialObjectTrigger.h"

#include <algorithm>

#include "platform/gpu/DisplayObject.h"
#include "vess/datatypes/hog/LSDSceneStateEnum.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/hog/HOGEventManager.h"

namespace vess::managers::hog::triggers {

SpecialObjectTrigger::SpecialObjectTrigger(ISpecialObjectHud* hud, std::int32_t objCount,
                                           std::shared_ptr<SpecialObjectList> specialObjectsList)
    : hud_(hud), specialObjectsList_(std::move(specialObjectsList)), objCount_(objCount) {
    if (!specialObjectsList_ || !hud_) {
        return;
    }
    for (const auto& [name, waiting] : *specialObjectsList_) {
        hud_->makeAObjectSpecial(false, -1, name);
    }
}

bool SpecialObjectTrigger::markFound(const std::string& name) {
    if (!specialObjectsList_) {
        return false;
    }
    const auto it = specialObjectsList_->find(name);
    // An entry counts only while it is 1, so selecting the same object twice gives false the
    // second time and cannot complete the trigger again.
    if (it == specialObjectsList_->end() || it->second != 1) {
        return false;
    }
    it->second = 0;
    if (hud_) {
        hud_->markSpecialObjectAsFound(name, datatypes::hog::LSDSceneStateEnum::SCENE_FINISHED);
    }
    return true;
}

bool SpecialObjectTrigger::noneLeft() const {
    return std::none_of(specialObjectsList_->begin(), specialObjectsList_->end(),
                        [](const auto& entry) { return entry.second == 1; });
}

void SpecialObjectTrigger::onObjectSelected(const platform::gpu::DisplayObject& object) {
    // noneLeft needs a list, which a true markFound proves, so the two must stay in this order.
    if (markFound(object.name()) && noneLeft()) {
        triggerComplete();
    }
}

void SpecialObjectTrigger::triggerComplete() {
    events::hog::HogEvent event(events::hog::HogEvent::TRIGGER_COMPLETE);
    HOGEventManager::instance().dispatchEvent(event);
}

} // namespace vess::managers::hog::triggers
