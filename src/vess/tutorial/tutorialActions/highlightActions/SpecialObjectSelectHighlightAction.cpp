/*
 * Chooses the tile first and then the scene object that the tile names, and on big devices resets
 * the scene's pinch zoom before either lookup. The two setters share `_hudTile`, which makes their
 * order matter.
 */
#include "vess/tutorial/tutorialActions/highlightActions/SpecialObjectSelectHighlightAction.h"

#include "vess/HOG/UIEventHandlers/HogBaseUIEventHandler.h"
#include "vess/HOG/helper/BasePinchZoomHelper.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/tutorial/datatypes/TutorialDeviceTypeEnum.h"
#include "vess/ui/hog/BaseSceneObjectTile.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void SpecialObjectSelectHighlightAction::chooseTarget() {
    auto& scenes = HOG::managers::HogManager::instance();
    if (datatypes::StepsVO::deviceClass() == datatypes::TutorialDeviceTypeEnum::BIG_DEVICES) {
        // The scene may have no input handler, in which case the zoom is left as it is and the
        // choice goes on.
        if (auto* input = scenes.scenePlay().inputHandler()) {
            input->pinchZoomHelper().initScene();
        }
    }
    // The tile must come first: setHiddenObject reads its item names, and with the calls swapped
    // it would work from an old or null tile.
    setHudTile();
    setHiddenObject();
}

void SpecialObjectSelectHighlightAction::setHudTile() {
    _hudTile = HOG::managers::HogManager::instance().findSpecialObjects();
}

void SpecialObjectSelectHighlightAction::setHiddenObject() {
    const auto tile = std::dynamic_pointer_cast<vess::ui::hog::BaseSceneObjectTile>(_hudTile);
    // A tile of another type casts to null and is treated like one without names. The target is
    // then set to null, so no earlier object stays behind, and `front()` is never called on an
    // empty list.
    if (!tile || tile->sceneObjItemNames().empty()) {
        _hiddenObject = nullptr;
        return;
    }
    _hiddenObject = HOG::managers::HogManager::instance().findSpecialObjectInScene(tile->sceneObjItemNames().front());
}

} // namespace vess::tutorial::tutorialActions::highlightActions
