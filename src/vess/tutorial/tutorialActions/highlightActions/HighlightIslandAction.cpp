/*
 * Shows the selection effect of one named island and ends within startStep, whether or not the
 * island was found. The touch hold taken at the start is given back in onReset, not in startStep.
 */
#include "vess/tutorial/tutorialActions/highlightActions/HighlightIslandAction.h"

#include "platform/core/DebugOutput.h"
#include "r51core/popups/PopupManager.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/tutorial/tutorialActions/highlightActions/BaseWorldObjectHightlightAction.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void HighlightIslandAction::startStep() {
    // Held before the popups are killed, so the GPU stage takes no touches while they go.
    gpuTouch_.hold();
    r51core::popups::PopupManager::instance().killActivePopups();
    const std::string name = _stepsVO.data("name");
    if (auto island = BaseWorldObjectHightlightAction::worldIsland(name)) {
        island->showSelectionEffectOnEntity();
    } else {
        platform::trace("HighlightIslandAction: no island \"" + name + "\" on the world map");
    }
    endStep();
}

void HighlightIslandAction::onReset(platform::Event* event) {
    gpuTouch_.release();
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::highlightActions
