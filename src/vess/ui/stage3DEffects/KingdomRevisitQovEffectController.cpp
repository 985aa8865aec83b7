/*
 * The effect keeps itself alive after create, so the returned pointer can be dropped and the
 * controller may go before the candle has finished.
 */
#include "vess/ui/stage3DEffects/KingdomRevisitQovEffectController.h"

#include <utility>

#include "vess/ui/stage3DEffects/KingdomRevisitQovEffect.h"

namespace vess::ui::stage3DEffects {

KingdomRevisitQovEffectController::KingdomRevisitQovEffectController(std::string islandKey,
                                                                     std::function<void()> callback)
    : islandKey_(std::move(islandKey)) {
    (void)KingdomRevisitQovEffect::create(std::move(callback));
}

} // namespace vess::ui::stage3DEffects
