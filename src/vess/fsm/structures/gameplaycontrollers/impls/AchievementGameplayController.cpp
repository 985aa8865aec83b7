/*
 * Narrows the hub building behaviour by one tutorial and by the lock state. An overlay reaches the
 * base only while that tutorial is unplayed, and a click runs the base reaction before it tries to
 * launch the tutorial.
 */
#include "vess/fsm/structures/gameplaycontrollers/impls/AchievementGameplayController.h"

#include "backend/seams/IStructureEntity.h"
#include "backend/seams/SeamRegistry.h"
#include "korvex/injection/ClassDescriptor.h"
#include "vess/fsm/structures/description/StructuresFSMDescription.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/ui/popups/BuildingUnlockPopup.h"
#include "vess/ui/popups/ComingSoonPopup.h"

namespace vess::fsm::gameplaycontrollers {

using backend::seams::SeamRegistry;

const korvex::injection::TypeDescription& AchievementGameplayController::describeStatic() {
    return describeExtendingBase(
        "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls::AchievementGameplayController");
}

AchievementGameplayController::AchievementGameplayController(entities::WorldObjectEntity* owner)
    : DescribedController(owner) {
    // Chosen here because neither the hub nor the building constructor sets a description.
    description = StructuresFSMDescription::instance().normalFSMDescription();
}

void AchievementGameplayController::registerOverlay(const OverlayPtr& overlay, bool showAllOverlays) {
    if (!vess::managers::TutorialStatus::get().isTutorialPlayed(TUTORIAL)) {
        DavaveIslandGameplayController::registerOverlay(overlay, showAllOverlays);
    }
}

void AchievementGameplayController::performActionOnClick() {
    // This call may already open the page, since the base calls the virtual showClickUI when no
    // overlay is active or the overlay answers Open.
    DavaveIslandGameplayController::performActionOnClick();
    vess::managers::TutorialStatus::get().tryLaunchingTutorial(TUTORIAL);
}

void AchievementGameplayController::showClickUI() {
    if (isLocked()) {
        // The popup takes a reference, so the null test must come before the dereference.
        if (structureEntity != nullptr) {
            ui::popups::BuildingUnlockPopup::show(*structureEntity);
        }
    } else {
        ui::popups::ComingSoonPopup::show(FEATURE);
    }
}

} // namespace vess::fsm::gameplaycontrollers
