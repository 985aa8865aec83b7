#include "vess/managers/IdlePopupRegistry.h"

#include <utility>

#include "platform/core/ProcessReset.h"

namespace vess::managers {

IdlePopupRegistry& IdlePopupRegistry::instance() {
    static IdlePopupRegistry registry;
    // Wiring of the program: a soft restart keeps it.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "vess::managers::IdlePopupRegistry", [] { registry.entries_.clear(); },
        platform::ProcessReset::Scope::Process);
    return registry;
}

void IdlePopupRegistry::add(const std::string& fullClassName, Entry entry) {
    entries_[fullClassName] = std::move(entry);
}

void IdlePopupRegistry::remove(const std::string& fullClassName) {
    entries_.erase(fullClassName);
}

const IdlePopupRegistry::Entry* IdlePopupRegistry::find(const std::string& fullClassName) const {
    auto it = entries_.find(fullClassName);
    return it == entries_.end() ? nullptr : &it->second;
}

} // namespace vess::managers
