/*
 * Glows the hub button on the world view: at once when that view is current, otherwise after a
 * switch, when the map next runs its shown callbacks. A flag shared with the callback marks a
 * request as live, so a newer request or the object's end turns the old callback into a no-op.
 */
#include "vess/quests/helpers/StandInHubTutorial.h"

#include <utility>

#include "r51core/ui/managers/ViewManager.h"
#include "vess/managers/islands/UserIslandManager.h"

namespace vess::quests::helpers {

StandInHubTutorial::StandInHubTutorial(std::shared_ptr<ITutorialProbe> earlier)
    : earlier_(std::move(earlier)) {}

StandInHubTutorial::~StandInHubTutorial() {
    // The callback captures a raw this, so the flag must drop before the object is gone.
    if (pending_) {
        *pending_ = false;
    }
}

void StandInHubTutorial::showUserDavaveTutorial() {
    using managers::islands::UserIslandManager;
    auto& islands = UserIslandManager::instance();
    if (pending_) {
        *pending_ = false;
        pending_.reset();
    }
    if (r51core::ui::ViewManager::instance().currentViewType() ==
        std::optional<std::string>(UserIslandManager::WORLD_VIEW)) {
        glowHubButton();
        return;
    }
    const auto& world = islands.worldMap();
    // Without a map no switch is asked for, and a refused switch leaves no glow pending.
    if (!world || !islands.switchToWorldView()) {
        return;
    }
    // The map runs its shown callbacks at every later showing too: only the first one glows.
    auto pending = std::make_shared<bool>(true);
    pending_ = pending;
    world->addShownCallback([this, pending] {
        if (*pending) {
            *pending = false;
            glowHubButton();
        }
    });
}

void StandInHubTutorial::setHubSteps(HubSteps steps) {
    steps_ = steps;
    earlier_->setHubSteps(std::move(steps));
}

void StandInHubTutorial::glowHubButton() {
    if (steps_.setQuestGlow) {
        steps_.setQuestGlow();
    }
}

} // namespace vess::quests::helpers
