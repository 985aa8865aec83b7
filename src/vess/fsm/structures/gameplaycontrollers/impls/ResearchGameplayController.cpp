/*
 * Turns one global crafting status into a building's state name and art, then uses that state name
 * to choose the popup for a tap. onCraftStateChange does the mapping: constructed calls it once
 * directly, and the craft slot event runs it again later. showClickUI reads the state stored by
 * that path instead of asking the slot manager anew. The helper list lives in DavaveIslandManager
 * and is emptied here only once the server has confirmed the reset.
 */
#include "vess/fsm/structures/gameplaycontrollers/impls/ResearchGameplayController.h"

#include "backend/VessDataManager.h"
#include "backend/seams/IStructureEntity.h"
#include "backend/seams/SeamRegistry.h"
#include "korvex/injection/ClassDescriptor.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/fsm/structures/description/StructuresFSMDescription.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/GameplayOverlays.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/TutorialStatus.h"

namespace vess::fsm::gameplaycontrollers {

using backend::seams::SeamRegistry;

const korvex::injection::TypeDescription& ResearchGameplayController::describeStatic() {
    return describeExtendingBase(
        "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls::ResearchGameplayController");
}

ResearchGameplayController::ResearchGameplayController(entities::WorldObjectEntity* owner)
    : DescribedController(owner) {
    description = StructuresFSMDescription::instance().researchFSMDescription();
    createSound(SOUND);
}

void ResearchGameplayController::constructed() {
    registerOverlay(GameplayOverlays::makeDavave(OVERLAY, _owner));
    if (!vess::managers::TutorialStatus::get().isTutorialPlayed(TUTORIAL)) {
        registerOverlay(GameplayOverlays::makeDavave(GameplayOverlays::BUILDING_INFO, _owner));
    }
    // Without a structure entity the house is registered under id 0.
    crafts::managers::CraftManager::instance().registerCraftHouse(
        structureEntity ? structureEntity->structureId() : 0);
    // The handler reads the status afresh and ignores the event's content, so the first state can
    // be set here without waiting for an event.
    onCraftStateChange();
    keepListening(r51core::managers::GlobalEventManager::instance().addEventListener(
        CRAFT_SLOT_UPDATE, guarded([this](platform::Event&) { onCraftStateChange(); })));
}

std::string ResearchGameplayController::getEntityStateEnumByCraftState(int craftState) {
    return craftState == 1 ? "work" : craftState == 2 ? "work_complete" : "idle_forever";
}

void ResearchGameplayController::onCraftStateChange() {
    if (isDisposed()) {
        return;
    }
    const int status =
        static_cast<int>(crafts::managers::CraftSlotManager::instance().getGlobalCraftStatus());
    // A craft going from status 1 to 2 sets the mark, then reloads the plain art and gives
    // "work_complete". If the first status seen is already 2, the mark is still false and the art
    // is left alone.
    if (status == 1) {
        _activeCraft = true;
        toggleStructure(true);
    } else if (_activeCraft) {
        // The mark stays: every later update without a running craft reloads the plain art.
        toggleStructure(false);
    }
    const std::string state = getEntityStateEnumByCraftState(status);
    // Slot updates that lead to the same name do not set the state again.
    if (state != currentStateName()) {
        setCurrentStateName(state);
    }
}

bool ResearchGameplayController::applyServerState() {
    (void)StructureGameplayController::applyServerState();
    return true;
}

void ResearchGameplayController::showClickUI() {
    playSound(SOUND);
    helperReset();
    vess::managers::TutorialStatus::get().tryLaunchingTutorial(TUTORIAL);
    const std::string state = currentStateName();
    auto& workshop = crafts::ui::CraftViewManager::instance();
    if (state == "work" || state == "work_complete") {
        (void)workshop.showActiveCraftPopup();
    } else {
        (void)workshop.showCraftingPopup();
    }
}

void ResearchGameplayController::helperReset() {
    if (managers::DavaveIslandManager::instance().craftHelpers().empty()) {
        return;
    }
    backend::VessDataManager::instance().send(
        RESET_CRAFT_HELPERS,
        // The server has forgotten the helpers, whether or not this building is still there.
        [](const r51core::backend::VO::TransportVOPtr& reply) {
            // A missing reply or a false status keeps the list, so the next tap sends the request
            // again.
            if (reply && reply->payload.get("status").asBool()) {
                managers::DavaveIslandManager::instance().setCraftHelpers({});
            }
        },
        nullptr);
}

} // namespace vess::fsm::gameplaycontrollers
