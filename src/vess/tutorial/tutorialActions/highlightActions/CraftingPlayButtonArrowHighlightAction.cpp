/*
 * Finds the first ingredient on the open craft details page that can be played for, puts a glow
 * and a cut on its play button, and answers the tap with the scene selector popup. startStep
 * stores the tile and button that the later methods use. With no button it ends the step before
 * the base class starts. The tap hands the popup to TutorialManager and then ends the step, and
 * endStep tracks it on both routes.
 */
#include "vess/tutorial/tutorialActions/highlightActions/CraftingPlayButtonArrowHighlightAction.h"

#include <string>

#include "platform/core/DebugOutput.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/core/UIComponent.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/tiles/detailsview/CraftRequirementTile.h"
#include "vess/crafts/ui/tiles/detailsview/CraftTileButton.h"
#include "vess/crafts/ui/views/DetailsViewBase.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"
#include "vess/ui/popups/sceneSelector/SceneSelectorPopup.h"

namespace vess::tutorial::tutorialActions::highlightActions {

CraftingPlayButtonArrowHighlightAction::RequirementTile
CraftingPlayButtonArrowHighlightAction::firstPlayableTile() {
    // The cast gives null both when no sub view is active and when the active one is not a details
    // page, so one check covers the two cases.
    const auto page = std::dynamic_pointer_cast<crafts::ui::views::DetailsViewBase>(
        crafts::ui::CraftViewManager::instance().activeSubView());
    if (!page) {
        return nullptr;
    }
    for (const auto& tile : page->tiles()) {
        // With a first tile whose ingredient is already held, a second in crafting and a third
        // that can be played and is lacking, the third is returned. Null entries in the list are
        // skipped.
        if (tile && tile->canPlay() && !tile->requirementCraftingStarted() && !tile->hasAvailable()) {
            return tile;
        }
    }
    return nullptr;
}

std::shared_ptr<platform::DisplayObject>
CraftingPlayButtonArrowHighlightAction::playButtonOf(const RequirementTile& tile) {
    // The conditional yields a temporary shared pointer; binding it to a const reference keeps it
    // alive to the end of the method.
    const auto& button = tile ? tile->playButton() : nullptr;
    return button ? button->sprite() : nullptr;
}

void CraftingPlayButtonArrowHighlightAction::startStep() {
    tile_ = firstPlayableTile();
    button_ = playButtonOf(tile_);
    if (!button_) {
        platform::trace(
            "CraftingPlayButtonArrowHighlightAction: no playable ingredient on the page; the step "
            "ends");
        // The overridden endStep runs here, so this early end is tracked as well; the base
        // startStep is then skipped.
        endStep();
        return;
    }
    base::RectangleCutHighlightAction::startStep();
}

void CraftingPlayButtonArrowHighlightAction::createRectangleCutSprite() {
    // No null check here: startStep lets the base go on only after it has found a button.
    glow(*button_, true);
    showRectangle(designRect(*button_));
}

void CraftingPlayButtonArrowHighlightAction::onUIClicked() {
    // Keeps the action alive until the method returns, whatever the end of the step lets go of.
    auto self = shared_from_this();
    if (!tile_) {
        endStep();
        return;
    }
    if (button_) {
        glow(*button_, false);
    }
    std::string kingdom = tile_->islandKey();
    // The tile's own key wins; an empty one falls back to the kingdom of the user's quests, and
    // without that it stays empty.
    if (kingdom.empty()) {
        kingdom = quests::managers::QuestManager::instance().getActiveIslandKeyByUserQuests().value_or("");
    }
    using vess::ui::popups::sceneSelector::SceneSelectorPopup;
    auto popup = r51core::ui::UIComponent::create<SceneSelectorPopup>();
    // No kingdom from the tile or the quests: the selector keeps its own first kingdom.
    if (!kingdom.empty()) {
        popup->setCurrentIslandKey(kingdom);
    }
    // A tile without a requirement passes an empty material key.
    popup->setSelectedMaterial(tile_->requirement() ? tile_->requirement()->itemKey : std::string());
    (void)r51core::popups::PopupManager::instance().displayPopup(popup, true, true);
    // Stored before endStep, so whatever the end of the step sets off already finds the popup on
    // the manager.
    TutorialManager::instance().sceneSelectorPopup = popup;
    endStep();
}

void CraftingPlayButtonArrowHighlightAction::endStep(platform::Event* event) {
    auto self = shared_from_this();
    // A tap has already taken the glow off, but an end that comes by another way has not, so it is
    // cleared here too.
    if (button_) {
        glow(*button_, false);
    }
    TutorialManager::instance().trackStep("click_play", "tutorial-play-2", "tutorial-play");
    base::RectangleCutHighlightAction::endStep(event);
}

} // namespace vess::tutorial::tutorialActions::highlightActions
