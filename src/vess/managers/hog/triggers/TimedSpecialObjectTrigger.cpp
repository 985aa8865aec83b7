#include "vess/managers/hog/triggers/TimedSpecialObjectTrigger.h"

#include "backend/seams/ISceneTopHud.h"
#include "backend/seams/SeamRegistry.h"
#include "vess/audio/AudioManager.h"

namespace vess::managers::hog::triggers {

namespace {
backend::seams::ISceneTopHud& topHud() {
    return backend::seams::SeamRegistry::instance().get<backend::seams::ISceneTopHud>();
}
} // namespace

TimedSpecialObjectTrigger::TimedSpecialObjectTrigger(const std::vector<std::int32_t>& limits,
                                                     std::shared_ptr<SpecialObjectList> specialObjectsList)
    : TimedSpecialObjectTrigger(limits, std::move(specialObjectsList), audio::AudioManager::instance()) {}

TimedSpecialObjectTrigger::TimedSpecialObjectTrigger(const std::vector<std::int32_t>& limits,
                                                     std::shared_ptr<SpecialObjectList> specialObjectsList,
                                                     audio::IAudioManager& audio)
    : SpecialObjectTrigger(0, nullptr), audio_(audio) {
    specialObjectsList_ = std::move(specialObjectsList);
    objCount_ = static_cast<std::int32_t>(limits.size());
    audio_.CreateAudio(FAIL_SOUND);
    audio_.CreateAudio(SUCCESS_SOUND);
    if (specialObjectsList_) {
        std::size_t i = 0;
        for (const auto& [name, waiting] : *specialObjectsList_) {
            if (i < limits.size()) {
                topHud().makeAObjectSpecial(true, limits[i], name);
            }
            ++i;
        }
    }
    if (auto* hud = topHud().topHogHud()) {
        expiry_ = hud->addEventListener(backend::seams::ISceneTopHud::SPECIAL_OBJECT_TIME_EXPIRED,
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
    topHud().showLsdCrossSprite();
    expiry_.reset();
}

void TimedSpecialObjectTrigger::dispose() {
    expiry_.reset();
}

} // namespace vess::managers::hog::triggers
