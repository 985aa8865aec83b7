/*
 * Aims the craft highlight at a button of a details page's output tile and ends the step with its
 * own completion event in place of the base's endStep. The tile is read from craftView, and the
 * button comes from the member.
 */
#include "vess/tutorial/tutorialActions/highlightActions/CraftOutputButtonHighlightAction.h"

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
    // Null when craftView is empty or is not a details page, so the stored tile may be null too.
    const auto page = std::dynamic_pointer_cast<crafts::ui::views::DetailsViewBase>(craftView);
    return page ? page->craftOutputTile() : nullptr;
}

void CraftOutputButtonHighlightAction::setCraftTile() {
    craftPreviewTile = outputTile();
}

void CraftOutputButtonHighlightAction::setUIToHighlight() {
    // Set first, so that the base's part runs with the target in place.
    uiToHighlight = button();
    BaseCraftHighlightAction::setUIToHighlight();
}

void CraftOutputButtonHighlightAction::endStep(platform::Event* /*event*/) {
    // Keeps the action alive through the reset and the event, whose listeners may let go of it.
    auto self = shared_from_this();
    if (uiToHighlight) {
        glow(*uiToHighlight, false);
    }
    track();
    // This step is taken down before the event goes out, as a listener may start the next one at
    // once.
    onReset(nullptr);
    // A plain end: it completes whatever step is current.
    TutorialManager::instance().dispatchEvent(
        events::TutorialEvent(std::string(events::TutorialEvent::STEP_COMPLETED)));
}

} // namespace vess::tutorial::tutorialActions::highlightActions
