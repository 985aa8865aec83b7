/*
 * Tracks the basket's funnel step when its tile highlight ends, and leaves the rest to the shared
 * tile highlight.
 */
#include "vess/tutorial/tutorialActions/highlightActions/QuennaBasketCraftTileHighlightAction.h"

#include "platform/core/Event.h"
#include "vess/crafts/ui/views/CraftSingleKingdomViewShared.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"
#include "vess/ui/base/tilesheet/TileSheet.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void QuennaBasketCraftTileHighlightAction::endStep(platform::Event* event) {
    // Keeps the object alive until the base's endStep returns, even if that call drops the last
    // other owner.
    auto self = shared_from_this();
    TutorialManager::instance().trackStepWithPlatform("click_quenna-basket", "28.8", "new_user_flow");
    QuennaCraftTileHighlightAction::endStep(event);
}

} // namespace vess::tutorial::tutorialActions::highlightActions
