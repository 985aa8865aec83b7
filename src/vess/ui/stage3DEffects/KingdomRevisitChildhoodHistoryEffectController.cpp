/*
 * The effect returned by create is dropped on purpose: it holds itself alive until disposal, so
 * the controller's own lifetime does not matter to it.
 */
#include "vess/ui/stage3DEffects/KingdomRevisitChildhoodHistoryEffectController.h"

#include <utility>

#include "vess/ui/stage3DEffects/KingdomRevisitChildhoodHistoryEffect.h"

namespace vess::ui::stage3DEffects {

KingdomRevisitChildhoodHistoryEffectController::KingdomRevisitChildhoodHistoryEffectController(
    std::string islandKey, std::function<void()> callback)
    : islandKey_(std::move(islandKey)) {
    (void)KingdomRevisitChildhoodHistoryEffect::create(std::move(callback));
}

} // namespace vess::ui::stage3DEffects
