#pragma once

#include <cstdint>

#include "gantry/components/stateMachine/IState.h"

namespace gantry {

// A state that lasts a while: its expiry in ms of virtual time.
class IThinkingState : public virtual IState {
public:
    [[nodiscard]] virtual std::int64_t getTimeForNextTick(IMachine& machine) = 0;
};

} // namespace gantry
