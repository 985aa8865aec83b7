#include "vess/wiring/FriendLadderWiring.h"

#include <memory>

#include "vess/friendladder/FriendsPanel.h"
#include "vess/ui/VessUIManager.h"

namespace vess::wiring {

namespace {
// The panel is made on the shell's first ask for it; an ask that may not make it finds none before.
std::shared_ptr<r51core::ui::UIComponent> friendsPanel(bool make) {
    using friendladder::FriendsPanel;
    if (!make && !FriendsPanel::isInstantiated()) {
        return nullptr;
    }
    return FriendsPanel::instance();
}
} // namespace

Wires friendLadderWires() {
    return {
        {"VessUIManager: FriendsPanel",
         {handIn(onInstance<&ui::VessUIManager::setFriendsPanelSource>, &friendsPanel)}},
    };
}

} // namespace vess::wiring
