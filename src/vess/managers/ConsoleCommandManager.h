#pragma once

namespace vess::managers {

// Where the game's own console commands and its cheat sets would meet the debug console. The game
// registers none: `initialize` creates no cheat set, so no cheat is reachable in any mode.
class ConsoleCommandManager {
public:
    static ConsoleCommandManager& instance();
    void initialize() { registerAllCommands(); }

private:
    ConsoleCommandManager() = default;
    void registerAllCommands() {}
};

} // namespace vess::managers
