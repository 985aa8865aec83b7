#pragma once

#include <string>
#include <vector>

namespace vess::friendladder {

// The debug consoles' `ladder`, which opens the friends ladder (in the game only the tutorial
// does), and `helping`, what the player's helps achieved, which a script run prints last.
class HelpingCommands {
public:
    static constexpr const char* LADDER = "ladder";
    static constexpr const char* HELPING = "helping";

    // Registers both on the keyboard console (once a process) and on the overlay's.
    static void registerCommands();
    [[nodiscard]] static std::string ladder();
    // "helping: helped N, notices M, visited U".
    [[nodiscard]] static std::string helping();
};

} // namespace vess::friendladder
