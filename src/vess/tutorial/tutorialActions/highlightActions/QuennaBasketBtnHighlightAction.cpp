/*
 * Restricts the basket's button steps to the tutorial variant of the details page, and leaves the
 * choice of button and the tap to the classes derived from it.
 */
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

void QuennaBasketBtnHighlightAction::setCraftView() {
    // The cast gives null when no sub-view is active or when another kind of page is, so craftView
    // is never set to an ordinary details page here.
    craftView = std::dynamic_pointer_cast<crafts::ui::views::CraftDetailsViewTutorial>(
        crafts::ui::CraftViewManager::instance().activeSubView());
}

} // namespace vess::tutorial::tutorialActions::highlightActions
