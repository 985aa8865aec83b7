#pragma once

#include "vess/managers/UserSocialNetworksManager.h"

namespace vess::syncedgame {

// The popups the player's social networks open, which sit above the managers: the game root hands
// them in. The conflict popup, the "Oops!!!" alerts and the login time-out alert.
class AccountPopups final {
public:
    AccountPopups() = delete;
    [[nodiscard]] static managers::UserSocialNetworksManager::Popups make();
    // The console's `welcome`: the welcome popup the tutorial will open after the intro video.
    static void registerCommands();
};

} // namespace vess::syncedgame
