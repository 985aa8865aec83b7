/*
 * Forwards each request to the effect, controller or manager that carries it out and hands over
 * the end callback by move. Nothing is stored here, so calls do not depend on one another.
 */
#include "vess/ui/stage3DEffects/KingdomArcs.h"

#include <utility>

#include "vess/kingdomrevisits/KingdomRevisitsManager.h"
#include "vess/ui/stage3DEffects/KingdomRevisitChildhoodHistoryEffectController.h"
#include "vess/ui/stage3DEffects/KingdomRevisitQovEffectController.h"
#include "vess/ui/stage3DEffects/KingdomUnlockEffect.h"

namespace vess::ui::stage3DEffects {

void KingdomArcs::playKingdomUnlockEffect(OnEnd onEnd) {
    (void)KingdomUnlockEffect::create(std::move(onEnd));
}

void KingdomArcs::playRevisitQovEffect(const std::string& islandKey, OnEnd onEnd) {
    // The controller is a local and is destroyed on return, so whatever plays on afterwards cannot
    // live in it.
    KingdomRevisitQovEffectController controller(islandKey, std::move(onEnd));
}

void KingdomArcs::playRevisitChildhoodHistoryEffect(const std::string& islandKey, OnEnd onEnd) {
    KingdomRevisitChildhoodHistoryEffectController controller(islandKey, std::move(onEnd));
}

void KingdomArcs::playRevisitDayEffect(const std::string& islandKey, OnEnd onEnd) {
    kingdomrevisits::KingdomRevisitsManager::instance().showRevisitCompleteEffect(islandKey,
                                                                                  std::move(onEnd));
}

} // namespace vess::ui::stage3DEffects
