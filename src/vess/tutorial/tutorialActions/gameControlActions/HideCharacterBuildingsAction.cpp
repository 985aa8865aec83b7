/*
 * Shows or hides the character buildings of one island, either at once or when the island view
 * next becomes current. The step reads its flag, then calls the static apply, or leaves a view
 * listener in switchedView_ that calls it later. Hiding never waits.
 */
#include "vess/tutorial/tutorialActions/gameControlActions/HideCharacterBuildingsAction.h"

#include <memory>

#include "backend/VO/StructureBaseTypeVO.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/entities/entityTypes/structures/StructureEntity.h"
#include "vess/events/WorldEvents.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/tutorial/tutorialActions/gameControlActions/StepFlags.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

bool HideCharacterBuildingsAction::islandViewIsCurrent() {
    return r51core::ui::ViewManager::instance().currentViewType() ==
           managers::islands::UserIslandManager::GAME_ISLAND_VIEW;
}

void HideCharacterBuildingsAction::apply(bool visible) {
    const auto* buildings = static_cast<const managers::structures::PlayerStructureManager&>(
                                managers::structures::PlayerStructureManager::instance())
                                .getStructureEntitiesOnIsland(FIRST_KINGDOM);
    // No building list for the island means nothing to switch, and the step still ends normally.
    if (buildings == nullptr) {
        return;
    }
    for (const auto& [base, entity] : *buildings) {
        // Empty entities and entities without a base type are skipped, as are buildings of any
        // other type.
        const auto baseType = entity ? entity->structureBaseTypeVO() : nullptr;
        if (!baseType || baseType->type != CHARACTER) {
            continue;
        }
        if (auto* building =
                dynamic_cast<entities::entityTypes::structures::StructureEntity*>(entity.get())) {
            building->toggleCharStructure(visible);
        }
    }
}

void HideCharacterBuildingsAction::startStep() {
    const bool visible = StepFlags::asInteger(_stepsVO, "visible") == 1;
    if (!visible || islandViewIsCurrent()) {
        apply(visible);
    } else {
        // The strong capture keeps the action alive after its step has ended. Action and listener
        // then hold each other until the handler gives up the registration.
        auto self = shared_from_this();
        switchedView_ = r51core::managers::GlobalGpuEventManager::instance().addEventListener(
            events::WorldEvents::SWITCHED_VIEW, [self](platform::Event&) {
                // A switch to some other view leaves the listener in place for the next one.
                if (!islandViewIsCurrent()) {
                    return;
                }
                // Dropping the registration drops this handler once the dispatch is over.
                auto keep = std::move(static_cast<HideCharacterBuildingsAction&>(*self).switchedView_);
                keep.reset();
                apply(true);
            });
    }
    endStep();
}

} // namespace vess::tutorial::tutorialActions::gameControlActions
