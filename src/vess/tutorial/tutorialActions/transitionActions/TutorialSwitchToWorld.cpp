/*
 * Takes the player back to the world map and ends the step when the map reports that it is shown.
 * Control runs from startStep through switchWhenCloudsOpen, which may repeat on a timer, to
 * switchNow, which registers the shown callback, removes the lock overlays and then asks for the
 * switch. The timer and the callback hold the action weakly, and their ids are kept, with 0 for
 * none, so that the reset can cancel what is still pending.
 */
#include "vess/tutorial/tutorialActions/transitionActions/TutorialSwitchToWorld.h"

#include "platform/core/DebugOutput.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/IslandGameplayController.h"
#include "vess/managers/islands/IMapScreen.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/screens/map/WorldMap.h"
#include "vess/ui/transitions/TransitionManager.h"

namespace vess::tutorial::tutorialActions::transitionActions {

using managers::islands::UserIslandManager;

namespace {
// The time between two looks at the clouds. If they open 250 ms after the first look, the third
// repeat, at about 300 ms, makes the switch.
constexpr double CLOUDS_POLL_MS = 100;

bool worldShown() {
    return r51core::ui::ViewManager::instance().currentViewType().value_or("") ==
           UserIslandManager::WORLD_VIEW;
}
} // namespace

void TutorialSwitchToWorld::startStep() {
    if (worldShown()) {
        endStep();
        return;
    }
    switchWhenCloudsOpen();
}

void TutorialSwitchToWorld::switchWhenCloudsOpen() {
    // The island manager refuses a switch under running clouds, and nothing would end the step then;
    // the clouds have no end event of their own, so they are looked at again on the game's clock.
    if (!vess::ui::transitions::TransitionManager::instance().isTransitionActive()) {
        switchNow();
        return;
    }
    std::weak_ptr<TutorialBaseAction> weak = weak_from_this();
    cloudsPoll_ = platform::MainLoop::instance().callAfter(CLOUDS_POLL_MS, [weak] {
        if (auto self = std::static_pointer_cast<TutorialSwitchToWorld>(weak.lock())) {
            // This task has fired, so its id is cleared before the next look, which may store a
            // new one; otherwise the reset could cancel an id that is already spent.
            self->cloudsPoll_ = 0;
            self->switchWhenCloudsOpen();
        }
    });
}

void TutorialSwitchToWorld::switchNow() {
    // Looked at again because the view may have changed to the world map while the step waited for
    // the clouds.
    if (worldShown()) {
        endStep();
        return;
    }
    auto& islands = UserIslandManager::instance();
    const auto& handle = islands.worldMap();
    auto map = handle ? std::dynamic_pointer_cast<screens::map::WorldMap>(handle->screen()) : nullptr;
    if (map) {
        map_ = map;
        std::weak_ptr<TutorialBaseAction> weak = weak_from_this();
        // Registered before the switch is asked for, so a map that is shown within that call is
        // not missed. finished_ then tells the code after the call that the step has ended.
        shownCallback_ = map->appendOnShownCBF([weak] {
            if (auto self = std::static_pointer_cast<TutorialSwitchToWorld>(weak.lock())) {
                self->finished_ = true;
                self->endStep();
            }
            // The map's own setup after a show still runs.
            return true;
        });
        // Islands without an object, an entity or an IslandGameplayController are passed over.
        for (const auto& [key, island] : map->islandObjs()) {
            const auto entity = island ? island->entity() : nullptr;
            if (auto* controller = entity ? dynamic_cast<fsm::gameplaycontrollers::IslandGameplayController*>(
                                                entity->gameplayController().get())
                                          : nullptr) {
                controller->removeLockOverlay();
            }
        }
    }
    // A shown callback that ran inside the call counts as success whatever the result. Without a
    // map no callback was registered, so an accepted switch has to end the step here.
    if (islands.switchToWorldView() || finished_) {
        if (!map) {
            platform::trace("TutorialSwitchToWorld: no world map to wait for; the step ends");
            endStep();
        }
        return;
    }
    platform::trace("TutorialSwitchToWorld: the switch to the world map was refused; the step ends");
    endStep();
}

void TutorialSwitchToWorld::onReset(platform::Event* event) {
    if (cloudsPoll_ != 0) {
        platform::MainLoop::instance().cancel(cloudsPoll_);
        cloudsPoll_ = 0;
    }
    if (shownCallback_ != 0) {
        // The map is held weakly and may be gone by now; then there is nothing to unregister and
        // just the id is cleared.
        if (auto map = map_.lock()) {
            map->removeOnShownCBF(shownCallback_);
        }
        shownCallback_ = 0;
    }
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::transitionActions
