/*
 * Chooses what a tap on the zeppelin opens: the unlock popup for its own structure while it is
 * locked, the hub house popup afterwards. It adds no overlays, listeners or state rule of its own,
 * so all else comes from the base controller.
 */
#include "vess/fsm/structures/gameplaycontrollers/impls/ZeppelinGameplayController.h"

#include "backend/seams/IStructureEntity.h"
#include "backend/seams/SeamRegistry.h"
#include "korvex/injection/ClassDescriptor.h"
#include "vess/fsm/structures/description/StructuresFSMDescription.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/ui/popups/BuildingUnlockPopup.h"

namespace vess::fsm::gameplaycontrollers {

using backend::seams::SeamRegistry;

const korvex::injection::TypeDescription& ZeppelinGameplayController::describeStatic() {
    return describeExtendingBase(
        "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls::ZeppelinGameplayController");
}

ZeppelinGameplayController::ZeppelinGameplayController(entities::WorldObjectEntity* owner)
    : DescribedController(owner) {
    description = StructuresFSMDescription::instance().normalFSMDescription();
}

void ZeppelinGameplayController::showClickUI() {
    if (isLocked()) {
        // The popup takes the structure by reference, so the pointer is tested first; a locked
        // zeppelin without a structure entity ignores the tap.
        if (structureEntity != nullptr) {
            ui::popups::BuildingUnlockPopup::show(*structureEntity);
        }
    } else {
        managers::DavaveIslandManager::instance().launchDavaveHousePopup();
    }
}

} // namespace vess::fsm::gameplaycontrollers
