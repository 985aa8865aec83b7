#pragma once

#include <string>

namespace vess::achievements {

// The debug consoles' `achievements`: how many category triggers went to the server this run and
// which macro achievements a progress record completed, in the order they were.
class AchievementCommand {
public:
    static constexpr const char* ACHIEVEMENTS = "achievements";

    // On the keyboard console (once a process) and on the overlay's.
    static void registerCommand();
    // "achievements: T triggers sent; completed: K1, K2" ("completed: none" before any).
    [[nodiscard]] static std::string status();
};

} // namespace vess::achievements
