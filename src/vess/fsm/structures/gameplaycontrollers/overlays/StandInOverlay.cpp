/*
 * Requests that a drawn overlay would animate are logged at verbose level and finished within the
 * same call: the unlock runs its callback, and the drop dispatches its end event. touch() answers
 * from the faces, visit mode and disposal state that the header's inline setters keep.
 */
#include "vess/fsm/structures/gameplaycontrollers/overlays/StandInOverlay.h"

#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "r51core/managers/GlobalEventManager.h"

namespace vess::fsm::gameplaycontrollers {

namespace {
void dropped(const std::string& kind, const char* request) {
    korvex::KorvexHub::log().verbose("StandInOverlay", "not built yet; %s drops %s", kind, request);
}
} // namespace

void StandInOverlay::playUnlockAnimation(std::function<void()> onComplete) {
    dropped(kind_, "playUnlockAnimation");
    if (onComplete) {
        onComplete();
    }
}

IDavaveBuildingOverlay::TouchAnswer StandInOverlay::touch() {
    if (!touchable_ || disposed_) {
        return TouchAnswer::Ignored;
    }
    if (!faces_.empty() && !visitMode_) {
        faces_.clear();
        return TouchAnswer::FacepileCleared;
    }
    return TouchAnswer::Open;
}

void StandInOverlay::playHintAnimation() {
    dropped(kind_, "playHintAnimation");
}

void StandInOverlay::playDropAnimation(const platform::Rectangle&) {
    dropped(kind_, "playDropAnimation");
    // After dispose() the end event is held back, whereas the unlock callback above still runs.
    if (!disposed_) {
        r51core::managers::GlobalEventManager::instance().dispatchEvent(
            platform::Event("SCENE_UNLOCKED_DROP_ANIMATION_COMPLETE"));
    }
}

} // namespace vess::fsm::gameplaycontrollers
