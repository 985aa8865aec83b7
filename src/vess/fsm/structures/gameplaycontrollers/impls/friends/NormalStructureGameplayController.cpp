#include "vess/fsm/structures/gameplaycontrollers/impls/friends/NormalStructureGameplayController.h"

#include "korvex/injection/ClassDescriptor.h"
#include "vess/fsm/structures/description/StructuresFSMDescription.h"

namespace vess::fsm::gameplaycontrollers::friends {

const korvex::injection::TypeDescription& NormalStructureGameplayController::describeStatic() {
    return korvex::injection::describe<NormalStructureGameplayController>(
        "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls.friends::NormalStructureGameplayController",
        [](auto& d) { d.template extends<StructureGameplayController>(); });
}

NormalStructureGameplayController::NormalStructureGameplayController(entities::WorldObjectEntity* owner)
    : StructureGameplayController(owner) {
    description = StructuresFSMDescription::instance().normalFSMDescription();
}

bool NormalStructureGameplayController::applyServerState() {
    (void)StructureGameplayController::applyServerState();
    return true;
}

} // namespace vess::fsm::gameplaycontrollers::friends
