#pragma once

#include <string>
#include <vector>

namespace vess::managers::islands {

// The debug consoles' `visit USER_ID [SNF_ID]`, which stands in for the friends ladder until it
// exists, and `hub_info`, the hub's figures a script run prints last.
class VisitCommands {
public:
    static constexpr const char* VISIT = "visit";
    static constexpr const char* HUB_INFO = "hub_info";

    // Registers both on the keyboard console (once a process) and on the overlay's.
    static void registerCommands();
    // The answer line of each; the visit runs as a side effect.
    [[nodiscard]] static std::string visit(const std::vector<std::string>& args);
    // "hub: badge N, visits V, helps H": the hub button's count, the friends' hubs shown and the
    // helps given on them since the start.
    [[nodiscard]] static std::string hubInfo();
};

} // namespace vess::managers::islands
