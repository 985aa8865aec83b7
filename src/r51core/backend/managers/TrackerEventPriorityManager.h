#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace r51core::backend::managers {

// The priority of each tracker code: an event goes out only when its code's priority is at most
// the launch configuration's threshold. Only a subclass (the game's table) is made; the start-up
// registers it, and without a registered table no filtered event goes out.
class TrackerEventPriorityManager {
public:
    static constexpr std::int32_t DEFAULT_PRIORITY = 1;

    virtual ~TrackerEventPriorityManager() = default;
    TrackerEventPriorityManager(const TrackerEventPriorityManager&) = delete;
    TrackerEventPriorityManager& operator=(const TrackerEventPriorityManager&) = delete;

    // The stored priority, or 1 for a code without an entry.
    [[nodiscard]] std::int32_t getPriority(const std::string& trackerCode) const;

    // The table the start-up registered, or null. The table must outlive its registration (the
    // game's is a singleton).
    [[nodiscard]] static const TrackerEventPriorityManager* registered();
    static void registerTable(const TrackerEventPriorityManager* table);

protected:
    TrackerEventPriorityManager() = default;
    std::map<std::string, std::int32_t> priorities_;
};

} // namespace r51core::backend::managers
