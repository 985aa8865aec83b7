/*
 * Sets up the progress house on a friend's hub with the normal state machine and a visit-mode
 * overlay that is created but not registered. Nothing here counts upgrades or listens for events,
 * unlike the hub class of the same name, from which only the overlay kind is taken.
 */
#include "vess/fsm/structures/gameplaycontrollers/impls/friends/TradingPostGameplayController.h"

#include "korvex/injection/ClassDescriptor.h"
#include "vess/fsm/structures/description/StructuresFSMDescription.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/TradingPostGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/GameplayOverlays.h"

namespace vess::fsm::gameplaycontrollers::friends {

// The "friends" part of the name is what tells this description apart from that of the hub class.
const korvex::injection::TypeDescription& TradingPostGameplayController::describeStatic() {
    return describeExtendingBase(
        "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls.friends::TradingPostGameplayController");
}

TradingPostGameplayController::TradingPostGameplayController(entities::WorldObjectEntity* owner)
    : DescribedController(owner) {
    description = StructuresFSMDescription::instance().normalFSMDescription();
}

void TradingPostGameplayController::constructed() {
    overlay_ = GameplayOverlays::makeDavave(gameplaycontrollers::TradingPostGameplayController::OVERLAY,
                                            _owner, true);
}

} // namespace vess::fsm::gameplaycontrollers::friends
