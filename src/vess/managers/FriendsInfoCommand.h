#pragma once

#include <string>

namespace vess::managers {

// The debug consoles' `friends_info`: what the player's friends and posts come to, which a script
// run prints last.
class FriendsInfoCommand {
public:
    static constexpr const char* NAME = "friends_info";

    // Registers it on the keyboard console (once a process) and on the overlay's.
    static void registerCommand();
    // "friends: N, social score S, posts P": the friends the friend profiles know of, the hub's
    // social building's score and the story posts sent to the virals service since the start.
    [[nodiscard]] static std::string status();
};

} // namespace vess::managers
