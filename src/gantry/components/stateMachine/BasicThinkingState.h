#pragma once

#include <cstdint>
#include <memory>

#include "gantry/components/stateMachine/BasicState.h"
#include "gantry/components/stateMachine/IThinkingState.h"

namespace gantry {

class PropertyReference;

// A state that lasts a fixed duration, or the value a property path gives on the machine's entity.
class BasicThinkingState : public BasicState, public IThinkingState {
public:
    std::shared_ptr<PropertyReference> durationProperty;

    // Read only through getDuration.
    void setDuration(std::int32_t ms) { duration_ = ms; }

    // Integer ms (the runtime's integer rule on what a property gives).
    [[nodiscard]] virtual std::int64_t getDuration(IMachine& machine);
    [[nodiscard]] std::int64_t getTimeForNextTick(IMachine& machine) override;

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }

protected:
    [[nodiscard]] std::int32_t fixedDuration() const { return duration_; }

private:
    std::int32_t duration_ = 0;
};

} // namespace gantry
