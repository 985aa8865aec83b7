/*
 * Offers island switching as two console commands that work through the island registry. Each
 * handler returns one line of text that tells whether the switch was accepted. registerCommands
 * ties names, help texts and handlers together and gives them to the VIZ manager.
 */
#include "vess/managers/islands/IslandCommands.h"

#include <algorithm>
#include <functional>

#include "r51core/debug/Console.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/viz/VIZManager.h"

namespace vess::managers::islands {

std::string IslandCommands::island(const std::vector<std::string>& args) {
    if (args.empty() || args[0].empty()) {
        return "usage: island KEY";
    }
    auto& registry = UserIslandManager::instance();
    // Checked before the switch so that an unknown key gets its own answer, apart from a valid
    // island the registry refuses to switch to.
    if (!registry.isValidIsland(args[0])) {
        return "island: no island '" + args[0] + "'";
    }
    return registry.switchToIslandView(args[0]) ? "island: switching to " + args[0]
                                                : "island: not switched to " + args[0];
}

std::string IslandCommands::world() {
    return UserIslandManager::instance().switchToWorldView() ? "world: switching to the world"
                                                             : "world: not switched";
}

void IslandCommands::registerCommands() {
    struct Command {
        const char* name;
        const char* docs;
        std::function<std::string(const std::vector<std::string>&)> run;
    };
    // Both entries need the same signature, so the world command takes the arguments and drops
    // them: extra words after it change nothing.
    const std::vector<Command> list = {
        {ISLAND, "KEY - Switch to an island.", [](const std::vector<std::string>& a) { return island(a); }},
        {WORLD, "- Switch to the world map.", [](const std::vector<std::string>&) { return world(); }},
    };
    for (const auto& command : list) {
        // The last lambda is the output side: it prints the line it is given to the log under this
        // class's reporter.
        viz::VIZManager::instance().registerGameCommand(
            command.name, command.docs, 1, command.run, [](const std::string& line) {
                r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<IslandCommands>(), line);
            });
    }
}

} // namespace vess::managers::islands
