#include "vess/fsm/structures/gameplaycontrollers/impls/friends/TradingPostGameplayController.h"

#include "korvex/injection/ClassDescriptor.h"
#include "vess/fsm/structures/description/StructuresFSMDescription.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/TradingPostGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/HubStandInOverlay.h"

namespace vess::fsm::gameplaycontrollers::friends {

const korvex::injection::TypeDescription& TradingPostGameplayController::describeStatic() {
    return korvex::injection::describe<TradingPostGameplayController>(
        "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls.friends::TradingPostGameplayController",
        [](auto& d) { d.template extends<DavaveIslandGameplayController>(); });
}

TradingPostGameplayController::TradingPostGameplayController(entities::WorldObjectEntity* owner)
    : DavaveIslandGameplayController(owner) {
    description = StructuresFSMDescription::instance().normalFSMDescription();
}

void TradingPostGameplayController::constructed() {
    overlay_ = HubStandInOverlay::makeDavave(gameplaycontrollers::TradingPostGameplayController::OVERLAY,
                                             _owner, true);
}

} // namespace vess::fsm::gameplaycontrollers::friends
