#include "vess/tutorial/tutorialActions/highlightActions/QuennaBasketBtnHighlightAction.h"

#include <string>

#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/components/CraftCollectButton.h"
#include "vess/crafts/ui/components/CraftTileController.h"
#include "vess/crafts/ui/components/SpeedUpButton.h"
#include "vess/crafts/ui/tiles/CraftOutputTile.h"
#include "vess/crafts/ui/views/CraftDetailsView.h"
#include "vess/crafts/ui/views/CraftDetailsViewTutorial.h"
#include "vess/events/TutorialEvent.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"

namespace vess::tutorial::tutorialActions::highlightActions {

std::shared_ptr<crafts::ui::tiles::CraftOutputTile> CraftOutputButtonHighlightAction::outputTile() const {
    const auto page = std::dynamic_pointer_cast<crafts::ui::views::DetailsViewBase>(craftView);
    return page ? page->craftOutputTile() : nullptr;
}

void CraftOutputButtonHighlightAction::setCraftTile() {
    craftPreviewTile = outputTile();
}

void CraftOutputButtonHighlightAction::setUIToHighlight() {
    uiToHighlight = button();
    BaseCraftHighlightAction::setUIToHighlight();
}

void CraftOutputButtonHighlightAction::endStep(platform::Event* /*event*/) {
    auto self = shared_from_this();
    if (uiToHighlight) {
        glow(*uiToHighlight, false);
    }
    track();
    onReset(nullptr);
    // A plain end: it completes whatever step is current.
    TutorialManager::instance().dispatchEvent(
        events::TutorialEvent(std::string(events::TutorialEvent::STEP_COMPLETED)));
}

void QuennaBasketBtnHighlightAction::setCraftView() {
    craftView = std::dynamic_pointer_cast<crafts::ui::views::CraftDetailsViewTutorial>(
        crafts::ui::CraftViewManager::instance().activeSubView());
}

std::shared_ptr<platform::DisplayObject> QuennaBasketCraftBtnHighlightAction::button() const {
    const auto tile = outputTile();
    return tile ? tile->craftBtnSprite() : nullptr;
}

void QuennaBasketCraftBtnHighlightAction::onUIClicked() {
    auto self = shared_from_this();
    if (const auto tile = outputTile()) {
        (void)tile->performAction();
    }
    endStep();
}

void QuennaBasketCraftBtnHighlightAction::track() {
    TutorialManager::instance().trackStepWithPlatform("click_craft-basket", "30");
}

std::shared_ptr<platform::DisplayObject> QuennaBasketSpeedUpBtnHighlightAction::button() const {
    const auto tile = outputTile();
    return tile ? tile->speedUpBtnSprite() : nullptr;
}

void QuennaBasketSpeedUpBtnHighlightAction::onUIClicked() {
    auto self = shared_from_this();
    if (const auto tile = outputTile()) {
        const auto& controller = tile->craftController();
        if (controller && controller->isInProgress()) {
            if (tile->speedUpBtn()) {
                tile->speedUpBtn()->requestSpeedCollect();
            }
        } else if (tile->collectCraftButton()) {
            (void)tile->collectCraftButton()->requestCollect();
        }
    }
    endStep();
}

void QuennaBasketSpeedUpBtnHighlightAction::track() {
    TutorialManager::instance().trackStepWithPlatform("click_basket-collect-now", "32");
}

void QuennaBookCraftBtnHighlightAction::setCraftView() {
    craftView = std::dynamic_pointer_cast<crafts::ui::views::CraftDetailsView>(
        crafts::ui::CraftViewManager::instance().activeSubView());
}

std::shared_ptr<platform::DisplayObject> QuennaBookCraftBtnHighlightAction::button() const {
    const auto tile = outputTile();
    return tile ? tile->craftBtnSprite() : nullptr;
}

void QuennaBookCraftBtnHighlightAction::onUIClicked() {
    auto self = shared_from_this();
    if (const auto tile = outputTile()) {
        (void)tile->performAction();
    }
    endStep();
}

} // namespace vess::tutorial::tutorialActions::highlightActions
