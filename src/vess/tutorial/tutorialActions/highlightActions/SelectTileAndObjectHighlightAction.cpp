/*
 * Picks the first listed hidden object, then the HUD tile that carries its name, and lights that
 * tile before the base class draws the cut.
 */
#include "vess/tutorial/tutorialActions/highlightActions/SelectTileAndObjectHighlightAction.h"

#include "platform/gpu/DisplayObject.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/tutorialActions/highlightActions/HiddenObjectTarget.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void SelectTileAndObjectHighlightAction::setHiddenObject() {
    _hiddenObject = HiddenObjectTarget::firstListedObject();
}

void SelectTileAndObjectHighlightAction::setHudTile() {
    // The tile is looked up by the object's name, so setHiddenObject must have run first; without
    // an object the tile is null.
    _hudTile = _hiddenObject ? HiddenObjectTarget::tileOf(_hiddenObject->name()) : nullptr;
}

void SelectTileAndObjectHighlightAction::createCircleCutSprite() {
    HiddenObjectTarget::glow(_hudTile.get(), true);
    BaseSelectObjectHighlightAction::createCircleCutSprite();
}

void SelectTileAndObjectHighlightAction::onUIClicked() {
    auto& manager = TutorialManager::instance();
    // The key is read before the base handler runs, so the funnel line belongs to the tutorial in
    // which the tap came.
    if (manager.getKey() == "std_scene_tutorial") {
        manager.trackStep("click_std-tile", "tutorial-std-2", "tutorial-std");
    }
    BaseSelectObjectHighlightAction::onUIClicked();
}

} // namespace vess::tutorial::tutorialActions::highlightActions
