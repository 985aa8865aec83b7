/*
 * Puts the glow on the first ingredient tile of the open details page and ends the step in the
 * same call, without waiting for the tile to be ready.
 */
#include "vess/tutorial/tutorialActions/highlightActions/PaperBuildingHighlightAction.h"

#include "platform/core/DebugOutput.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/tiles/detailsview/CraftRequirementTile.h"
#include "vess/crafts/ui/views/DetailsViewBase.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void PaperBuildingHighlightAction::createFilter() {
    const auto page = std::dynamic_pointer_cast<crafts::ui::views::DetailsViewBase>(
        crafts::ui::CraftViewManager::instance().activeSubView());
    // The checks run in this order because front() on an empty list is undefined; an open view of
    // another kind gives a null page.
    if (page && !page->tiles().empty() && page->tiles().front()) {
        glow(*page->tiles().front(), true);
    } else {
        platform::trace("PaperBuildingHighlightAction: no ingredient tile on a details page; the step ends");
    }
    endStep();
}

} // namespace vess::tutorial::tutorialActions::highlightActions
