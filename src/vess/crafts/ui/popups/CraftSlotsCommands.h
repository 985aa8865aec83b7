#pragma once

#include <string>
#include <vector>

namespace vess::crafts::ui::popups {

// The slots popup's words of the `craft` console command: `craft popup` opens it as the slots sign
// would, and `craft tile I` reads what its tile I shows.
class CraftSlotsCommands {
public:
    CraftSlotsCommands() = delete;

    // Adds `popup` and `tile` to the `craft` command; registering again replaces them.
    static void registerSubcommands();
    // "slots popup: opened", or "slots popup: already open" when one is shown or queued.
    [[nodiscard]] static std::string popup();
    // "slots popup: collected C, owned N, tile I STATE" (C the collects since the start, N the slots
    // owned, STATE idle, in progress, complete, for sale or locked); "slots popup: not open" without a
    // shown popup, and a usage line for an index that is not 0 to 3.
    [[nodiscard]] static std::string tile(const std::vector<std::string>& args);
};

} // namespace vess::crafts::ui::popups
