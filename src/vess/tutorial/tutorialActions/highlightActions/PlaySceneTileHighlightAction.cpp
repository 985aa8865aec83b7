/*
 * Resolves the scene by SCENE_NAME, makes the pointed tile glow and turns the tap into a started
 * scene. tileLoaded ends the step early when there is no tile and otherwise hands control to the
 * base class. The glow set in postUISetupDone lasts until endStep switches it off, and endStep
 * passes the event to the base only after tracking and cleaning up.
 */
#include "vess/tutorial/tutorialActions/highlightActions/PlaySceneTileHighlightAction.h"

#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"
#include "vess/tutorial/ui/highlightUI/CutHighlightBaseUI.h"
#include "vess/ui/tiles/UITile.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void PlaySceneTileHighlightAction::setSceneVO() {
    sceneVO = managers::hog::HogStaticDataManager::instance().getSceneVO(SCENE_NAME);
}

void PlaySceneTileHighlightAction::tileLoaded() {
    // Tested before the base call because postUISetupDone dereferences the pointer without a test
    // of its own.
    if (!_tileToBePointed) {
        endWithoutTarget("the context menu has no scene tile");
        return;
    }
    BasePlaySceneHighlightTileAction::tileLoaded();
}

void PlaySceneTileHighlightAction::postUISetupDone() {
    glow(*_tileToBePointed, true);
}

void PlaySceneTileHighlightAction::onUIClicked() {
    // Keeps the action alive across both calls, even if ending the step drops its last other
    // owner.
    auto self = shared_from_this();
    startTheScene();
    endStep();
}

std::optional<platform::amf::Value> PlaySceneTileHighlightAction::sceneExtras() const {
    auto extras = platform::amf::Value::object();
    for (const char* key : {"hideCloseBtn", "hidePlayAgainBtn", "show_ink_drop_moment",
                            "showTutorialSceneCompletePopup", "showArrowOnDoneButton"}) {
        extras.set(key, platform::amf::Value(true));
    }
    return extras;
}

void PlaySceneTileHighlightAction::endStep(platform::Event* event) {
    auto self = shared_from_this();
    // Only a step that showed its cut was tapped; one without a tile reports no click.
    if (highlightSprite) {
        auto& manager = TutorialManager::instance();
        manager.trackStepWithPlatform("click_qel-morning", "23");
        manager.trackStepWithPlatform("click_play-page", "23.5");
    }
    // The step can also end without a tile, so the pointer is tested again before the glow is
    // removed.
    if (_tileToBePointed) {
        glow(*_tileToBePointed, false);
    }
    BasePlaySceneHighlightTileAction::endStep(event);
}

} // namespace vess::tutorial::tutorialActions::highlightActions
