#include "vess/fsm/structures/gameplaycontrollers/impls/CharacterGameplayController.h"

#include "backend/seams/IStructureEntity.h"
#include "korvex/injection/ClassDescriptor.h"
#include "vess/fsm/structures/description/StructuresFSMDescription.h"

namespace vess::fsm::gameplaycontrollers {

const korvex::injection::TypeDescription& CharacterGameplayController::describeStatic() {
    return korvex::injection::describe<CharacterGameplayController>(
        "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls::CharacterGameplayController", [](auto& d) {
            d.template extends<StructureGameplayController>();
            d.method("onExitLockState", &CharacterGameplayController::onExitLockState);
        });
}

CharacterGameplayController::CharacterGameplayController(entities::WorldObjectEntity* owner)
    : StructureGameplayController(owner) {
    description = StructuresFSMDescription::instance().normalFSMDescription();
}

CharacterGameplayController::~CharacterGameplayController() {
    switchedViewHandle_.remove();
}

bool CharacterGameplayController::applyServerState() {
    const bool result = StructureGameplayController::applyServerState();
    if (!result) {
        setCurrentState("idle_forever");
    }
    return result;
}

void CharacterGameplayController::onLevelUpgrade() {
    if (structureEntity != nullptr) {
        structureEntity->changeRenderVO();
    }
}

void CharacterGameplayController::onExitLockState() {}

bool CharacterGameplayController::checkForUnlockShow() {
    return false;
}

void CharacterGameplayController::performActionOnClick() {
    StructureGameplayController::performActionOnClick();
}

void CharacterGameplayController::showClickUI() {}

void CharacterGameplayController::dispose() {
    switchedViewHandle_.remove();
    StructureGameplayController::dispose();
}

} // namespace vess::fsm::gameplaycontrollers
