#include "vess/fsm/structures/gameplaycontrollers/impls/NormalStructureGameplayController.h"

#include "backend/VO/QuestTypeVO.h"
#include "korvex/injection/ClassDescriptor.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/fsm/structures/description/StructuresFSMDescription.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/GameplayOverlays.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/IBuildingLockOverlay.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/ISceneUnlockReadyOverlay.h"

namespace vess::fsm::gameplaycontrollers {

const korvex::injection::TypeDescription& NormalStructureGameplayController::describeStatic() {
    return korvex::injection::describe<NormalStructureGameplayController>(
        "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls::NormalStructureGameplayController",
        [](auto& d) {
            d.template extends<StructureGameplayController>();
            d.method("onExitLockState", &NormalStructureGameplayController::onExitLockState);
        });
}

NormalStructureGameplayController::NormalStructureGameplayController(entities::WorldObjectEntity* owner)
    : StructureGameplayController(owner) {
    description = StructuresFSMDescription::instance().normalFSMDescription();
    _lockOverlay = GameplayOverlays::make<IBuildingLockOverlay>(GameplayOverlays::LOCK, owner);
    _locationOverlay = GameplayOverlays::create(GameplayOverlays::LOCATION, owner);
    _sceneUnlockReadyOverlay =
        GameplayOverlays::make<ISceneUnlockReadyOverlay>(GameplayOverlays::SCENE_UNLOCK_READY, owner);
}

NormalStructureGameplayController::~NormalStructureGameplayController() = default;

bool NormalStructureGameplayController::applyServerState() {
    if (StructureGameplayController::applyServerState()) {
        return true;
    }
    return setCurrentState("idle_forever");
}

bool NormalStructureGameplayController::setCurrentState(const std::string& name) {
    if (!StructureGameplayController::setCurrentState(name)) {
        return false;
    }
    if (name != "locked") {
        registerOverlay(_locationOverlay);
    }
    return true;
}

void NormalStructureGameplayController::onExitLockState() {}

void NormalStructureGameplayController::refreshActiveOverlay() {
    StructureGameplayController::refreshActiveOverlay();
}

void NormalStructureGameplayController::performActionOnClick() {
    StructureGameplayController::performActionOnClick();
}

void NormalStructureGameplayController::showLock() {
    registerOverlay(_lockOverlay);
}

void NormalStructureGameplayController::showUnlockHint() {
    if (_lockOverlay) {
        _lockOverlay->playHintAnimation();
    }
}

bool NormalStructureGameplayController::canBeUnlocked() {
    return false;
}

void NormalStructureGameplayController::showClickUI() {}

void NormalStructureGameplayController::onContextUITilesHidden() {
    registerOverlay(_locationOverlay);
}

void NormalStructureGameplayController::onLevelUpgrade() {}

void NormalStructureGameplayController::dispose() {
    if (isDisposed()) {
        return;
    }
    for (const std::shared_ptr<IWorldObjectOverlay>& o :
         {std::shared_ptr<IWorldObjectOverlay>(_lockOverlay), _locationOverlay,
          std::shared_ptr<IWorldObjectOverlay>(_sceneUnlockReadyOverlay)}) {
        if (o) {
            o->dispose();
        }
    }
    StructureGameplayController::dispose();
}

} // namespace vess::fsm::gameplaycontrollers
