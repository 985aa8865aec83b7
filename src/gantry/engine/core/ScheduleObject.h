#pragma once

#include <functional>

#include "gantry/engine/core/IQueuedObject.h"
#include "gantry/engine/core/TimeMath.h"

namespace gantry {

// A call scheduled on virtual time. The receiver and the arguments are bound into `callback`.
class ScheduleObject final : public IQueuedObject {
public:
    ScheduleObject(double dueTime, std::function<void()> callback)
        : dueTime(dueTime), callback(std::move(callback)) {}

    [[nodiscard]] std::int64_t nextThinkTime() const override { return truncateToTime(dueTime); }
    [[nodiscard]] std::function<void()> nextThinkCallback() const override { return nullptr; }

    double dueTime; // ms of virtual time
    std::function<void()> callback;
};

} // namespace gantry
