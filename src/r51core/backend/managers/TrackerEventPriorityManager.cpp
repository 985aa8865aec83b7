/*
 * Answers priority lookups from a table of codes and keeps the one registered table as a plain,
 * non-owning pointer behind slot().
 */
#include "r51core/backend/managers/TrackerEventPriorityManager.h"

#include "platform/core/ProcessReset.h"

namespace r51core::backend::managers {

namespace {
// Returns the pointer by reference, so registered() reads and registerTable() writes the same
// variable. The first call also registers the hook that nulls it on a process reset.
const TrackerEventPriorityManager*& slot() {
    static const TrackerEventPriorityManager* table = nullptr;
    // Registered once by the application object, which a soft restart keeps.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "r51core::backend::managers::TrackerEventPriorityManager", [] { table = nullptr; },
        platform::ProcessReset::Scope::Process);
    return table;
}
} // namespace

std::int32_t TrackerEventPriorityManager::getPriority(const std::string& trackerCode) const {
    auto it = priorities_.find(trackerCode);
    return it == priorities_.end() ? DEFAULT_PRIORITY : it->second;
}

const TrackerEventPriorityManager* TrackerEventPriorityManager::registered() {
    return slot();
}

void TrackerEventPriorityManager::registerTable(const TrackerEventPriorityManager* table) {
    slot() = table;
}

} // namespace r51core::backend::managers
