/*
 * Runs the preload that the step's name selects, with input off meanwhile, and then ends the step.
 */
#include "vess/tutorial/tutorialActions/animationActions/PreloadAssetsAction.h"

#include <string>

#include "platform/core/DebugOutput.h"
#include "r51core/utils/MiscUtils.h"
#include "vess/worldengine/effects/InkMomentAnimation.h"

namespace vess::tutorial::tutorialActions::animationActions {

namespace {

// The function is a local static, built on first use and empty until the setter fills it;
// startStep tests for that.
std::function<void()>& inklingPreloader() {
    static std::function<void()> preload;
    return preload;
}

} // namespace

void PreloadAssetsAction::setInklingPreloader(std::function<void()> preload) {
    inklingPreloader() = std::move(preload);
}

void PreloadAssetsAction::startStep() {
    r51core::utils::MiscUtils::disableStage();
    const std::string name = _stepsVO.data("name");
    if (name == INKLING_INTRO) {
        if (const auto& preload = inklingPreloader()) {
            preload();
        } else {
            platform::trace("preload_assets: no ink characters' entrance to load yet");
        }
    } else if (name == QOV) {
        (void)worldengine::effects::InkMomentAnimation::createInstance();
    }
    // Input comes back on before the step ends, since ending it tells the tutorial manager, whose
    // listeners may go straight on.
    r51core::utils::MiscUtils::enableStage();
    endStep();
}

} // namespace vess::tutorial::tutorialActions::animationActions
