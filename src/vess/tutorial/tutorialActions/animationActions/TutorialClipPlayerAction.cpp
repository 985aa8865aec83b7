/*
 * Shows a hand clip over the running scene and waits for the player's gesture. startStep locks the
 * idle-hint timer, turns tutorial mode on and creates the player, whose callback ends the step.
 * endStep and onReset share the teardown, with the flag and the player pointer cleared as they are
 * used, so that each part is undone once.
 */
#include "vess/tutorial/tutorialActions/animationActions/TutorialClipPlayerAction.h"

#include <string>

#include "platform/core/DebugOutput.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "vess/HOG/controllers/HintController.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/tutorial/tutorialActions/animationActions/HandGesturesPlayer.h"

namespace vess::tutorial::tutorialActions::animationActions {

namespace {

// Null when the scene play has no hint controller, so callers test the result.
HOG::controllers::HintController* hints() {
    return HOG::managers::HogManager::instance().scenePlay().hints().get();
}

} // namespace

void TutorialClipPlayerAction::startStep() {
    const std::string name = _stepsVO.data("AssetName");
    const auto descriptor = vess::datatypes::VessAssetDescriptorEnum::getTutorialDescriptor(name);
    if (!descriptor) {
        platform::trace("show_movieclip: no hand clip \"" + name + "\"; the step is passed over");
        endStep();
        return;
    }
    if (auto* h = hints()) {
        h->lockIdleTimer();
        // Set only when a controller was really locked; the release depends on this flag.
        locked_ = true;
    }
    HOG::managers::HogManager::instance().tutorialMode(true);
    std::weak_ptr<TutorialBaseAction> weak = weak_from_this();
    player_ = r51core::assets::WaitingForAssetsSprite::create<HandGesturesPlayer>(
        descriptor,
        [weak] {
            if (auto self = weak.lock()) {
                static_cast<TutorialClipPlayerAction&>(*self).endStep();
            }
        },
        name);
}

void TutorialClipPlayerAction::releaseIdleTimer() {
    if (auto* h = hints()) {
        h->releaseIdleTimer();
    }
}

void TutorialClipPlayerAction::endStep(platform::Event* event) {
    // Clearing the flag here keeps the onReset that the base endStep runs from releasing the timer
    // twice.
    if (std::exchange(locked_, false)) {
        releaseIdleTimer();
    }
    TutorialBaseAction::endStep(event);
}

void TutorialClipPlayerAction::onReset(platform::Event* event) {
    // Cut short: the clip goes and the idle timer is not left locked.
    if (auto player = std::exchange(player_, nullptr)) {
        player->cancel();
    }
    if (std::exchange(locked_, false)) {
        releaseIdleTimer();
    }
    HOG::managers::HogManager::instance().tutorialMode(false);
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::animationActions
