/*
 * Opens the newspaper popup on a tap, or the building's unlock popup while it is locked. Both the
 * first badge and later overlay registrations depend on whether the tutorial has been played,
 * which is asked anew each time. A tap runs the hub's handling first and then offers the tutorial.
 */
#include "vess/fsm/structures/gameplaycontrollers/impls/NewspaperGameplayController.h"

#include "backend/seams/IStructureEntity.h"
#include "backend/seams/SeamRegistry.h"
#include "korvex/injection/ClassDescriptor.h"
#include "vess/fsm/structures/description/StructuresFSMDescription.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/GameplayOverlays.h"
#include "vess/managers/NewspaperManager.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/ui/popups/BuildingUnlockPopup.h"

namespace vess::fsm::gameplaycontrollers {

using backend::seams::SeamRegistry;

namespace {
bool tutorialPlayed(const char* name) {
    return vess::managers::TutorialStatus::get().isTutorialPlayed(name);
}
} // namespace

const korvex::injection::TypeDescription& NewspaperGameplayController::describeStatic() {
    return describeExtendingBase(
        "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls::NewspaperGameplayController");
}

NewspaperGameplayController::NewspaperGameplayController(entities::WorldObjectEntity* owner)
    : DescribedController(owner) {
    description = StructuresFSMDescription::instance().normalFSMDescription();
    createSound(SOUND);
}

// Runs from create() once the controller is shared, because registering an overlay needs that. The
// constructor is too early for it.
void NewspaperGameplayController::constructed() {
    if (!tutorialPlayed(TUTORIAL)) {
        registerOverlay(GameplayOverlays::makeDavave(GameplayOverlays::BUILDING_INFO, _owner));
    }
}

// Filters registrations from the parent classes too: once the tutorial has been played, no overlay
// gets through here.
void NewspaperGameplayController::registerOverlay(const OverlayPtr& overlay, bool showAllOverlays) {
    if (!tutorialPlayed(TUTORIAL)) {
        DavaveIslandGameplayController::registerOverlay(overlay, showAllOverlays);
    }
}

void NewspaperGameplayController::performActionOnClick() {
    DavaveIslandGameplayController::performActionOnClick();
    // Comes after the hub's tap handling, so the tap's own reaction is started before the tutorial
    // is tried.
    vess::managers::TutorialStatus::get().tryLaunchingTutorial(TUTORIAL);
}

void NewspaperGameplayController::showClickUI() {
    playSound(SOUND);
    // The unlock popup needs the entity, so a locked building without one only plays the sound.
    if (isLocked()) {
        if (structureEntity != nullptr) {
            ui::popups::BuildingUnlockPopup::show(*structureEntity);
        }
    } else {
        managers::NewspaperManager::instance().launchNewspaperPopup();
    }
}

} // namespace vess::fsm::gameplaycontrollers
