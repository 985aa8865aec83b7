/*
 * Runs a character's building from locked to idle and leads taps on a locked one to its crafting
 * page or lock popup. Leaving the lock calls onExitLockState, which tries the unlock show at once
 * on the active island, or else switches islands and listens for the view change.
 * checkForUnlockShow tests the view and island itself on each call and drops the listener only
 * when the show runs. That listener is the state the unlock path carries between events, so both
 * dispose and the destructor remove it.
 */
#include "vess/fsm/structures/gameplaycontrollers/impls/CharacterGameplayController.h"

#include "backend/VO/CraftingRecipeCharacterVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/seams/IStructureEntity.h"
#include "backend/seams/SeamRegistry.h"
#include "korvex/injection/ClassDescriptor.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "vess/crafts/datatypes/CollectionStateEnum.h"
#include "vess/crafts/helpers/CraftingRecipeCharacterHelper.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/popups/CraftingCharacterLockPopup.h"
#include "vess/events/WorldEvents.h"
#include "vess/fsm/structures/description/StructuresFSMDescription.h"
#include "vess/managers/WorldHudAccess.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/ui/popups/managers/GamePopupQueue.h"

namespace vess::fsm::gameplaycontrollers {

using backend::seams::SeamRegistry;
using backend::VO::textOf;
using managers::islands::UserIslandManager;

namespace {
// Answers an empty string without a building or base type, which spares the callers a null test.
std::string islandOf(const backend::seams::IStructureEntity* building) {
    const auto baseType = building ? building->structureBaseTypeVO() : nullptr;
    return baseType ? textOf(baseType->island_key) : std::string();
}
} // namespace

const korvex::injection::TypeDescription& CharacterGameplayController::describeStatic() {
    return korvex::injection::describe<CharacterGameplayController>(
        "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls::CharacterGameplayController", [](auto& d) {
            d.template extends<StructureGameplayController>();
            // Bound by name, so the string must stay as it is when the C++ method is renamed.
            d.method("onExitLockState", &CharacterGameplayController::onExitLockState);
        });
}

CharacterGameplayController::CharacterGameplayController(entities::WorldObjectEntity* owner)
    : DescribedController(owner) {
    description = StructuresFSMDescription::instance().normalFSMDescription();
}

CharacterGameplayController::~CharacterGameplayController() {
    switchedViewHandle_.remove();
}

bool CharacterGameplayController::applyServerState() {
    const bool result = StructureGameplayController::applyServerState();
    // True means the base has just requested "locked", which must not be overwritten. False covers
    // an unlocked building and also one without a record, so both go to "idle_forever".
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

void CharacterGameplayController::onExitLockState() {
    if (isDisposed()) {
        return;
    }
    auto& islands = UserIslandManager::instance();
    const std::string island = islandOf(structureEntity);
    const bool here = islands.getActiveIsland() == island;
    vess::ui::popups::GamePopupQueue::instance().killActivePopups();
    // Even on the right island the show can fail to run, for example in another view; no listener
    // is armed on this path.
    if (here) {
        checkForUnlockShow();
        return;
    }
    islands.switchToIslandView(island);
    // Drops a listener left from an earlier unlock, so that two of them cannot both start the
    // show.
    switchedViewHandle_.remove();
    switchedViewHandle_ = r51core::managers::GlobalGpuEventManager::instance().addEventListener(
        events::WorldEvents::SWITCHED_VIEW, guarded([this](platform::Event&) { checkForUnlockShow(); }));
}

bool CharacterGameplayController::checkForUnlockShow() {
    const std::string island = islandOf(structureEntity);
    const auto* hud = worldHud();
    // The null tests come first because the later conditions read through the HUD pointer. A false
    // answer leaves the listener in place, so a switch to some other view does not use up the
    // show.
    if (structureEntity == nullptr || hud == nullptr || hud->viewMode() != "game_island_view" ||
        UserIslandManager::instance().getActiveIsland() != island) {
        return false;
    }
    // Removed before the show starts, so later view changes do not repeat it.
    switchedViewHandle_.remove();
    structureEntity->showMe(false, false);
    playUpgradeCharacterEffect();
    return true;
}

void CharacterGameplayController::performActionOnClick() {
    StructureGameplayController::performActionOnClick();
    // The base reaction has already run, so a locked building still clicks audibly in the world
    // view or on an island that is not completed; just the page is held back.
    if (currentViewType() == "world_view" ||
        !UserIslandManager::instance().isIslandCompleted(islandOf(structureEntity))) {
        return;
    }
    showClickUI();
}

void CharacterGameplayController::showClickUI() {
    if (isDisposed() || !isLocked() || structureEntity == nullptr) {
        return;
    }
    const auto type = structureEntity->structureTypeVO();
    const std::string character = type ? textOf(type->key) : std::string();
    const auto recipe =
        crafts::managers::CraftManager::instance().getCraftRecipeObjectForGivenCharacter(character);
    if (!recipe) {
        return; // a character without a recipe opens nothing
    }
    // Both conditions are needed for the popup. -1 means no craft slot holds the character, so one
    // that is already in a slot gets the details page whatever its status.
    if (crafts::managers::CraftSlotManager::instance().getCraftSlotIDByCharacter(character) == -1 &&
        crafts::helpers::CraftingRecipeCharacterHelper::getCharacterStatus(*recipe) ==
            crafts::datatypes::CollectionStateEnum::CHARACTER_LOCKED) {
        // An earlier character of the chain comes first: the popup names it.
        crafts::ui::popups::CraftingCharacterLockPopup::show(textOf(recipe->kingdom), false);
        return;
    }
    (void)crafts::ui::CraftViewManager::instance().showCraftingPopup(
        std::string(DETAILS_PAGE_VIEW), CHARACTER_UNLOCK, crafts::ui::CraftPageRecord::of(recipe));
}

void CharacterGameplayController::dispose() {
    switchedViewHandle_.remove();
    StructureGameplayController::dispose();
}

} // namespace vess::fsm::gameplaycontrollers
