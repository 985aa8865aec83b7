/*
 * Moves the player to one island and ends the step when that island is on screen. The start takes
 * stage input away, then listens on two buses, since the arrival can be told by the cloud
 * transition or by a plain view switch, and then asks the island manager for the switch. Arrival,
 * an island already shown and a refused switch all lead into finish(), which lets the first caller
 * through; the reset drops the listeners and gives the stage back.
 */
#include "vess/tutorial/tutorialActions/transitionActions/TutorialIslandTransition.h"

#include "platform/core/DebugOutput.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "r51core/utils/MiscUtils.h"
#include "vess/events/WorldEvents.h"
#include "vess/managers/islands/FriendIslandManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/ui/transitions/TransitionManager.h"

namespace vess::tutorial::tutorialActions::transitionActions {

using managers::islands::UserIslandManager;

// Both parts are needed: the island view can be current on another island, and the key can match
// while another view is up.
bool TutorialIslandTransition::islandShown() const {
    const auto& islands = UserIslandManager::instance();
    return r51core::ui::ViewManager::instance().currentViewType().value_or("") ==
               UserIslandManager::GAME_ISLAND_VIEW &&
           islands.getActiveIsland().value_or("") == key_;
}

void TutorialIslandTransition::startStep() {
    r51core::utils::MiscUtils::disableStage();
    stageOff_ = true;
    key_ = _stepsVO.data("Entity_name");
    if (islandShown()) {
        finish();
        return;
    }
    auto& manager = TutorialManager::instance();
    transitionListener_ = manager.addEventListener(std::string(TutorialManager::ISLAND_TRANSITION_COMPLETE),
                                                   [this](platform::Event&) { finish(); });
    // This event tells of a switch to some view, not which one, so the state is checked again and
    // the step goes on waiting when it was another view or island.
    viewListener_ = r51core::managers::GlobalGpuEventManager::instance().addEventListener(
        events::WorldEvents::SWITCHED_VIEW, [this](platform::Event&) {
            if (islandShown()) {
                finish();
            }
        });
    auto& islands = UserIslandManager::instance();
    // The listeners may already have run inside this call; finished_ then says that the step is
    // over, and a false result must not be read as a refusal. A false result with neither
    // condition below leaves the step open, with both listeners still waiting.
    if (islands.switchToIslandView(key_) || finished_) {
        return;
    }
    // False also while the hub's sync runs before its switch; only a refusal leaves nothing coming.
    if (managers::islands::FriendIslandManager::instance().visitMode ||
        vess::ui::transitions::TransitionManager::instance().isTransitionActive()) {
        platform::trace("TutorialIslandTransition: the switch to \"" + key_ +
                        "\" was refused; the step ends");
        finish();
    }
}

void TutorialIslandTransition::finish() {
    if (finished_) {
        return;
    }
    // Set before the tracking and endStep, so a second arrival event, or one raised from within
    // them, neither reports nor ends the step again. With the first tutorial not yet played,
    // "davave" reports "island_load" with "0.5-islandload"; a key other than the two below reports
    // nothing.
    finished_ = true;
    auto& manager = TutorialManager::instance();
    if (!manager.isFirstTutorialPlayed()) {
        if (key_ == "qel") {
            manager.trackStepWithPlatform("load_qel-kingdom", "17");
        } else if (key_ == "davave") {
            manager.trackStepWithPlatform("island_load", "0.5-islandload");
        }
    }
    endStep();
}

void TutorialIslandTransition::onReset(platform::Event* event) {
    // The callbacks hold a bare `this`, so the subscriptions are let go here before the base class
    // finishes the reset.
    transitionListener_.reset();
    viewListener_.reset();
    if (stageOff_) {
        stageOff_ = false;
        r51core::utils::MiscUtils::enableStage();
    }
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::transitionActions
