/*
 * Holds back one callback until the wanted island's view is up, then runs it once. The switch
 * event and checkNow lead to the same test, and a timeout gives up if no switch comes. Success, a
 * wrong island, the timeout and a newer wait all clear the state through cancel().
 */
#include "vess/crafts/ui/views/PendingStructureUpgrade.h"

#include <utility>

#include "platform/core/DebugOutput.h"
#include "platform/core/Event.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "vess/events/WorldEvents.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/ui/huds/CurrentWorldHud.h"

namespace vess::crafts::ui::views {

using vess::managers::islands::UserIslandManager;

void PendingStructureUpgrade::waitForIsland(const std::string& islandKey, Send send) {
    cancel();
    islandKey_ = islandKey;
    send_ = std::move(send);
    switchedView_ = r51core::managers::GlobalGpuEventManager::instance().addEventListener(
        events::WorldEvents::SWITCHED_VIEW, [](platform::Event&) { instance().onSwitchedView(); });
    timeout_ = platform::MainLoop::instance().callAfter(TIMEOUT_MS, [] {
        auto& self = instance();
        // Zeroed first, so that cancel() doesn't try to cancel the task that is running.
        self.timeout_ = 0;
        if (self.isWaiting()) {
            platform::trace("upgrade: the switch to " + self.islandKey_ + " did not come; nothing sent");
            self.cancel();
        }
    });
}

void PendingStructureUpgrade::checkNow() {
    onSwitchedView();
}

void PendingStructureUpgrade::onSwitchedView() {
    if (!send_) {
        return;
    }
    // Another kind of view doesn't end the wait; a later switch may still bring the island.
    if (viewMode() != UserIslandManager::GAME_ISLAND_VIEW) {
        return;
    }
    const auto& active = UserIslandManager::instance().getActiveIsland();
    if (!active || *active != islandKey_) {
        platform::trace("upgrade: another kingdom's view came up; nothing sent");
        cancel();
        return;
    }
    // Moved out because cancel() empties send_. Cancelling before the call lets the callback start
    // a new wait without having it wiped.
    auto send = std::move(send_);
    cancel();
    send();
}

std::string PendingStructureUpgrade::viewMode() const {
    return viewModeReader_ ? viewModeReader_() : vess::ui::huds::CurrentWorldHud{}.viewMode();
}

void PendingStructureUpgrade::cancel() {
    send_ = nullptr;
    islandKey_.clear();
    switchedView_ = platform::ScopedListener();
    if (timeout_ != 0) {
        platform::MainLoop::instance().cancel(timeout_);
        timeout_ = 0;
    }
}

} // namespace vess::crafts::ui::views
