/*
 * Gives a plain building on a friend's island the normal state machine and the base building rule,
 * with no overlay or tap handling added here.
 */
#include "vess/fsm/structures/gameplaycontrollers/impls/friends/NormalStructureGameplayController.h"

#include "korvex/injection/ClassDescriptor.h"
#include "vess/fsm/structures/description/StructuresFSMDescription.h"

namespace vess::fsm::gameplaycontrollers::friends {

const korvex::injection::TypeDescription& NormalStructureGameplayController::describeStatic() {
    return describeExtendingBase("com.tovrin.vess.fsm.structures.gameplaycontrollers.impls.friends::"
                                 "NormalStructureGameplayController");
}

NormalStructureGameplayController::NormalStructureGameplayController(entities::WorldObjectEntity* owner)
    : DescribedController(owner) {
    description = StructuresFSMDescription::instance().normalFSMDescription();
}

// The base rule is run for its effects and its answer replaced by true, so callers cannot tell
// from the result which way the rule went.
bool NormalStructureGameplayController::applyServerState() {
    (void)StructureGameplayController::applyServerState();
    return true;
}

} // namespace vess::fsm::gameplaycontrollers::friends
