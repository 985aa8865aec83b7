/*
 * Keeps the sub-commands in a map by name and passes a command line to the one its first word
 * names, without that word; otherwise it answers with usage text built from the same map.
 */
#include "vess/common/SubcommandTable.h"

namespace vess::common {

void SubcommandTable::add(const std::string& name, Subcommand run, const std::string& usage) {
    if (name.empty() || !run) {
        return;
    }
    entries_[name] = Entry{std::move(run), usage};
}

std::string SubcommandTable::run(const std::vector<std::string>& words) const {
    const auto found = words.empty() ? entries_.end() : entries_.find(words.front());
    if (found == entries_.end()) {
        std::string usage;
        for (const auto& [name, entry] : entries_) {
            // Entries follow the map's name order: "give" with usage "ITEM" and "list" without one
            // read "give ITEM | list".
            usage += (usage.empty() ? "" : " | ") + name + (entry.usage.empty() ? "" : " " + entry.usage);
        }
        return "usage: " + command_ + " " + usage;
    }
    return found->second.run(std::vector<std::string>(words.begin() + 1, words.end()));
}

} // namespace vess::common
