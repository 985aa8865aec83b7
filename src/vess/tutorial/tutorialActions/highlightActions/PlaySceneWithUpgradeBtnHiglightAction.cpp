/*
 * Derives the cut from the visible game area and the UI scale instead of measuring a tile:
 * calcHighlightRectDim gathers both, and fixedRect does the arithmetic without touching any state.
 */
#include "vess/tutorial/tutorialActions/highlightActions/PlaySceneWithUpgradeBtnHiglightAction.h"

#include "r51core/device/StageReference.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/tutorial/ui/highlightUI/GameArea.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// An area of 2000 x 1000 at scale 1 puts the corner at (1000 - 610 - 20, 1000 - 355 - 80) = (370,
// 565); at scale 2 it moves to (350, 485), while the size stays 305 x 370.
platform::Rectangle PlaySceneWithUpgradeBtnHiglightAction::fixedRect(double width, double height,
                                                                     double uiScale) {
    // 610 is two tiles' width.
    return {width / 2 - 2 * TILE_WIDTH - 20 * uiScale, height - 355 - 0.08 * height * uiScale, TILE_WIDTH,
            TILE_HEIGHT};
}

void PlaySceneWithUpgradeBtnHiglightAction::setSceneVO() {
    sceneVO = managers::hog::HogStaticDataManager::instance().getSceneVO(SCENE_NAME);
}

void PlaySceneWithUpgradeBtnHiglightAction::calcHighlightRectDim() {
    const auto area = ui::highlightUI::GameArea::rect();
    const auto r = fixedRect(area.width, area.height, r51core::device::StageReference::stageUIscaleX());
    rectOrigin = {r.x, r.y};
    rectWidth = r.width;
    rectHeight = r.height;
}

} // namespace vess::tutorial::tutorialActions::highlightActions
