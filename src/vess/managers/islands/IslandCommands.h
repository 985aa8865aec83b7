#pragma once

#include <string>
#include <vector>

namespace vess::managers::islands {

// The debug consoles' `island KEY` and `world`: the two switches of the island registry.
class IslandCommands {
public:
    static constexpr const char* ISLAND = "island";
    static constexpr const char* WORLD = "world";

    // Registers both on the keyboard console (once a process) and on the overlay's.
    static void registerCommands();
    // The answer line of each; the switch runs as a side effect.
    [[nodiscard]] static std::string island(const std::vector<std::string>& args);
    [[nodiscard]] static std::string world();
};

} // namespace vess::managers::islands
