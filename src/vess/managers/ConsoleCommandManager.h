#pragma once

#include "platform/core/Singleton.h"

namespace vess::managers {

// Where the game's own console commands and its cheat sets would meet the debug console. The game
// registers none: `initialize` creates no cheat set, so no cheat is reachable in any mode.
// Keeps nothing: the commands it registers are the console's, which the console's reset drops.
class ConsoleCommandManager
    : public platform::Singleton<ConsoleCommandManager, platform::ProcessReset::Scope::Start,
                                 platform::NothingToReset> {
    friend Singleton;

public:
    void initialize() { registerAllCommands(); }

private:
    ConsoleCommandManager() = default;
    void registerAllCommands() {}
};

} // namespace vess::managers
