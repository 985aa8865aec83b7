/*
 * Keeps the entries in a map by full class name, where the idle popup manager looks them up.
 */
#include "vess/managers/IdlePopupRegistry.h"

#include <utility>

namespace vess::managers {

void IdlePopupRegistry::add(const std::string& fullClassName, Entry entry) {
    entries_[fullClassName] = std::move(entry);
}

void IdlePopupRegistry::remove(const std::string& fullClassName) {
    entries_.erase(fullClassName);
}

// The pointer leads into the map and is valid until that entry is removed or the table reset.
const IdlePopupRegistry::Entry* IdlePopupRegistry::find(const std::string& fullClassName) const {
    auto it = entries_.find(fullClassName);
    return it == entries_.end() ? nullptr : &it->second;
}

} // namespace vess::managers
