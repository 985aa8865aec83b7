#pragma once

#include <string>

namespace vess::messagecenter {

// The console command `message_centre`: what the player did in the message centre during this run
// and what the invitation allowance leaves, "message centre: accepted N, gifts G, invites I, left L".
class MessageCentreCommand {
public:
    static constexpr const char* NAME = "message_centre";

    // Registers the command on the consoles (once a process).
    static void registerCommand();
    // The answer line.
    [[nodiscard]] static std::string report();
};

} // namespace vess::messagecenter
