#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vess::common {

// The sub-commands of one console command (`craft SUB ARGS`, `msg SUB ARGS`): the command's own
// folder registers some, features that sit above it add theirs. A sub-command registered again
// replaces the earlier one, so a game root may register at every start.
class SubcommandTable {
public:
    // The words after the sub-command's name in, the answer line out.
    using Subcommand = std::function<std::string(const std::vector<std::string>& args)>;

    explicit SubcommandTable(std::string command) : command_(std::move(command)) {}

    // Adds or replaces a sub-command (an empty name or no function is ignored); `usage` is its
    // words after the name, for the help line.
    void add(const std::string& name, Subcommand run, const std::string& usage = {});
    void remove(const std::string& name) { entries_.erase(name); }
    [[nodiscard]] bool has(const std::string& name) const { return entries_.count(name) != 0; }
    // The answer of a whole command line (its words after the command's name): the sub-command's,
    // or the usage line naming every sub-command when there is none of that name.
    [[nodiscard]] std::string run(const std::vector<std::string>& words) const;

private:
    struct Entry {
        Subcommand run;
        std::string usage;
    };
    std::string command_;
    std::map<std::string, Entry> entries_;
};

} // namespace vess::common
