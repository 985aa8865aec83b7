/*
 * Rereads the crafting status before enabling the buttons and redrawing, so the collect callback
 * finds the tile up to date.
 */
#include "vess/crafts/ui/tiles/CraftOutputTileTutorial.h"

#include "vess/crafts/ui/components/CraftTileController.h"

namespace vess::crafts::ui::tiles {

void CraftOutputTileTutorial::onCollected(const r51core::backend::VO::TransportVOPtr&) {
    (void)controller_->checkStatus();
    enableButtons();
    updateUI();
    if (onCollectCallback) {
        onCollectCallback();
    }
}

} // namespace vess::crafts::ui::tiles
