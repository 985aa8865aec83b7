#pragma once

#include <cstdint>
#include <functional>

namespace gantry {

// What the think queue reads of what it holds. Think times are milliseconds of virtual time held in
// 64 bits: a state that lasts "forever" (about 11.6 days) queued after two days of virtual time
// would overflow 32 bits and land in the past.
class IQueuedObject {
public:
    virtual ~IQueuedObject() = default;
    // Read once, when the object is enqueued.
    [[nodiscard]] virtual std::int64_t nextThinkTime() const = 0;
    // Called by the process manager when the think comes due; the queue itself never calls it.
    [[nodiscard]] virtual std::function<void()> nextThinkCallback() const = 0;
};

} // namespace gantry
