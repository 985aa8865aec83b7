/*
 * Gives each special object its own time limit and plays a sound on success or failure. The
 * constructor marks the objects and listens for the HUD's time-out event; finds still run through
 * the base class, whose completion call lands in the override here. The listening ends at the
 * first time-out or at dispose.
 */
#include "vess/managers/hog/triggers/TimedSpecialObjectTrigger.h"

#include "vess/audio/AudioManager.h"

namespace vess::managers::hog::triggers {

TimedSpecialObjectTrigger::TimedSpecialObjectTrigger(ISpecialObjectHud* hud,
                                                     const std::vector<std::int32_t>& limits,
                                                     std::shared_ptr<SpecialObjectList> specialObjectsList)
    : TimedSpecialObjectTrigger(hud, limits, std::move(specialObjectsList), audio::AudioManager::instance()) {
}

TimedSpecialObjectTrigger::TimedSpecialObjectTrigger(ISpecialObjectHud* hud,
                                                     const std::vector<std::int32_t>& limits,
                                                     std::shared_ptr<SpecialObjectList> specialObjectsList,
                                                     audio::IAudioManager& audio)
    : SpecialObjectTrigger(hud, 0, nullptr), audio_(audio) {
    // The base was given a null list so that its constructor would not mark the objects without a
    // limit; the real list must be in place before the marking below.
    specialObjectsList_ = std::move(specialObjectsList);
    objCount_ = static_cast<std::int32_t>(limits.size());
    audio_.CreateAudio(FAIL_SOUND);
    audio_.CreateAudio(SUCCESS_SOUND);
    if (specialObjectsList_ && hud_) {
        std::size_t i = 0;
        for (const auto& [name, waiting] : *specialObjectsList_) {
            // Limits pair with names in the list's iteration order: with three names and limits
            // {30, 20}, the third name has i = 2 and is not marked.
            if (i < limits.size()) {
                hud_->makeAObjectSpecial(true, limits[i], name);
            }
            ++i;
        }
    }
    // Without a HUD, or without its top part, no time-out is heard and the trigger cannot fail.
    if (auto* target = hud_ ? hud_->topHogHud() : nullptr) {
        expiry_ = target->addEventListener(ISpecialObjectHud::SPECIAL_OBJECT_TIME_EXPIRED,
                                           [this](platform::Event&) { onTimeExpired(); });
    }
}

void TimedSpecialObjectTrigger::triggerComplete() {
    audio_.Play(SUCCESS_SOUND);
    SpecialObjectTrigger::triggerComplete();
}

// Dropping the list is what makes the failure final: later finds no longer reach a waiting object.
void TimedSpecialObjectTrigger::onTimeExpired() {
    audio_.Play(FAIL_SOUND);
    specialObjectsList_.reset();
    failed_ = true;
    if (hud_) {
        hud_->showLsdCrossSprite();
    }
    expiry_.reset();
}

void TimedSpecialObjectTrigger::dispose() {
    expiry_.reset();
}

} // namespace vess::managers::hog::triggers
