/*
 * Makes the play button of the first playable ingredient glow as soon as its tile is ready, then
 * ends the step. The tile and button come from the static lookups of
 * CraftingPlayButtonArrowHighlightAction. A tile that is ready goes straight to glowAndEnd,
 * otherwise wait_ holds a listener that leads there later.
 */
#include "vess/tutorial/tutorialActions/highlightActions/CraftingPlayButtonHighlightAction.h"

#include "platform/core/DebugOutput.h"
#include "vess/crafts/ui/tiles/detailsview/CraftRequirementTile.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftingPlayButtonArrowHighlightAction.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void CraftingPlayButtonHighlightAction::startStep() {
    tile_ = CraftingPlayButtonArrowHighlightAction::firstPlayableTile();
    if (!tile_) {
        platform::trace(
            "CraftingPlayButtonHighlightAction: no playable ingredient on the page; the step ends");
        endStep();
        return;
    }
    if (tile_->isAllReady()) {
        glowAndEnd();
        return;
    }
    // The callback reaches the action through a weak handle, so the pending wait does not keep the
    // action alive.
    wait_ = whenReady(*tile_, weakOf<CraftingPlayButtonHighlightAction>(*this),
                      [](CraftingPlayButtonHighlightAction& self) { self.glowAndEnd(); });
}

void CraftingPlayButtonHighlightAction::glowAndEnd() {
    auto self = shared_from_this();
    // The wait is dropped first, as its work is done whether or not a button is found below.
    wait_ = platform::ScopedListener();
    // The glow stays until the button goes.
    if (const auto button = CraftingPlayButtonArrowHighlightAction::playButtonOf(tile_)) {
        glow(*button, true);
    }
    endStep();
}

void CraftingPlayButtonHighlightAction::onReset(platform::Event* event) {
    // A reset may come while the tile is still loading; without this a late ready call could still
    // glow the button and end the step.
    wait_ = platform::ScopedListener();
    base::ShowFilterHighlightAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::highlightActions
