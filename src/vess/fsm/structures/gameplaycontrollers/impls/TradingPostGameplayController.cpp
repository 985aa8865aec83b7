/*
 * Counts the hub buildings that are ready for an upgrade and turns the count into the house's
 * animation state. The count is taken once on construction and again at each upgrade event, from
 * the structures that PlayerStructureManager lists for the hub island. The previous sub-state is
 * an input to the next one, so onUpgrade gives different results when called twice with the same
 * count. A tap plays the sound created in the constructor and opens the hub house popup.
 */
#include "vess/fsm/structures/gameplaycontrollers/impls/TradingPostGameplayController.h"

#include "backend/seams/SeamRegistry.h"
#include "korvex/injection/ClassDescriptor.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/fsm/structures/description/StructuresFSMDescription.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/GameplayOverlays.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"

namespace vess::fsm::gameplaycontrollers {

using backend::seams::SeamRegistry;

namespace {
constexpr const char* UPGRADE_READY = "upgrade_ready";
constexpr const char* UPGRADE_VALUE_CHANGE = "upgrade_value_change";
constexpr const char* NO_UPGRADE = "no_upgrade";
} // namespace

const korvex::injection::TypeDescription& TradingPostGameplayController::describeStatic() {
    return describeExtendingBase(
        "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls::TradingPostGameplayController");
}

TradingPostGameplayController::TradingPostGameplayController(entities::WorldObjectEntity* owner)
    : DescribedController(owner) {
    description = StructuresFSMDescription::instance().researchFSMDescription();
    createSound(SOUND);
}

void TradingPostGameplayController::constructed() {
    registerOverlay(GameplayOverlays::makeDavave(OVERLAY, _owner));
    if (!vess::managers::TutorialStatus::get().isTutorialPlayed(TUTORIAL)) {
        registerOverlay(GameplayOverlays::makeDavave(GameplayOverlays::BUILDING_INFO, _owner));
    }
    // Called directly for the first count, as the listener below reports only later changes.
    onUpgrade();
    keepListening(r51core::managers::GlobalEventManager::instance().addEventListener(
        UPGRADE_EVENT, guarded([this](platform::Event&) { onUpgrade(); })));
}

bool TradingPostGameplayController::applyServerState() {
    (void)StructureGameplayController::applyServerState();
    return true;
}

// Every call with a positive count flips the sub-state, even if the number is the same. Counts of
// 2, 3, 3, 0 and 1 in turn give "work_complete", "work", "work_complete", "idle_forever" and
// "work_complete": a zero resets the alternation, so the next positive count starts at
// "work_complete" again.
void TradingPostGameplayController::onUpgrade() {
    int count = 0;
    auto& buildings = managers::structures::PlayerStructureManager::instance();
    const auto& hubIsland = managers::DavaveIslandManager::instance();
    // A null list is treated as no buildings: the count stays 0 and the house goes idle.
    if (const auto* onHub = std::as_const(buildings).getStructureEntitiesOnIsland(
            managers::islands::UserIslandManager::DAVAVE)) {
        for (const auto& [baseKey, entity] : *onHub) {
            if (hubIsland.checkIfUpgradeReady(baseKey)) {
                ++count;
            }
        }
    }
    upradeLevel_ = count;
    if (count <= 0) {
        subState_ = NO_UPGRADE;
    } else {
        subState_ = subState_ == UPGRADE_READY ? UPGRADE_VALUE_CHANGE : UPGRADE_READY;
    }
    const std::string state = subState_ == UPGRADE_READY          ? "work_complete"
                              : subState_ == UPGRADE_VALUE_CHANGE ? "work"
                                                                  : "idle_forever";
    if (state != currentStateName()) {
        setCurrentStateName(state);
    }
}

// The building's usual tap reaction comes first, and the tutorial is tried after it on every tap.
void TradingPostGameplayController::performActionOnClick() {
    DavaveIslandGameplayController::performActionOnClick();
    vess::managers::TutorialStatus::get().tryLaunchingTutorial(TUTORIAL);
}

void TradingPostGameplayController::showClickUI() {
    playSound(SOUND);
    managers::DavaveIslandManager::instance().launchDavaveHousePopup();
}

} // namespace vess::fsm::gameplaycontrollers
