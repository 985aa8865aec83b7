#pragma once

#include <string>
#include <vector>

#include "vess/common/SubcommandTable.h"

namespace vess::messagecenter {

// The console command `msg SUB [ARGS]`: what a message tile or holder does, for scripts until the
// tabs' tiles can be tapped. The manager's side registers `accept ID`, `ignore ID`,
// `accept_all TYPE` and `status`; the sending side adds its own (`send`) with `addSubcommand`.
//
// The table lives for the process: a sub-command registered again replaces the earlier one.
class MessageCommand {
public:
    static constexpr const char* NAME = "msg";
    // One sub-command: the words after its name in, the answer line out.
    using Subcommand = common::SubcommandTable::Subcommand;

    static void addSubcommand(const std::string& name, Subcommand run, const std::string& usage = {});
    static void removeSubcommand(const std::string& name);
    [[nodiscard]] static bool hasSubcommand(const std::string& name);

    // Registers `msg` on the consoles (once a process) with the manager's own sub-commands.
    static void registerCommand();
    // The answer of a whole `msg` line (its words after "msg").
    [[nodiscard]] static std::string run(const std::vector<std::string>& words);

private:
    static common::SubcommandTable& table();
    static void registerOwnSubcommands();
};

} // namespace vess::messagecenter
