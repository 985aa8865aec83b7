#pragma once

#include <string>
#include <vector>

#include "vess/common/SubcommandTable.h"

namespace vess::crafts::managers {

// The console command `craft SUB [ARGS]`: the crafting slots as a player's taps would drive them,
// for scripts and debugging until the workshop's screens can be tapped. The slot side registers
// `slots`, `start`, `speedup`, `collect`, `buyslot`, `friend` and `report`; the workshop's screens,
// which sit above the slot manager, add theirs (`open`, `popup`, `tile`) with `addSubcommand`.
//
// The table lives for the process: a sub-command registered again replaces the earlier one, so the
// game root may register at every start.
class CraftCommand {
public:
    static constexpr const char* NAME = "craft";
    // One sub-command: the words after its name in, the answer line out (calls go out as a side effect).
    using Subcommand = common::SubcommandTable::Subcommand;

    // Adds or replaces a sub-command; `usage` is its words after the name, for the help line.
    static void addSubcommand(const std::string& name, Subcommand run, const std::string& usage = {});
    static void removeSubcommand(const std::string& name);
    [[nodiscard]] static bool hasSubcommand(const std::string& name);

    // Registers `craft` on the keyboard console (once a process) and on the overlay's, and the slot
    // side's own sub-commands.
    static void registerCommand();
    // The answer of a whole `craft` line (its words after "craft").
    [[nodiscard]] static std::string run(const std::vector<std::string>& words);
    // "crafting: collected C, gems spent G": what the slot side has collected and paid since the
    // start-up, with the ingredients bought for gems.
    [[nodiscard]] static std::string report();

private:
    static common::SubcommandTable& table();
    static void registerSlotSubcommands();
};

} // namespace vess::crafts::managers
