#pragma once

#include <cstdint>

#include "r51core/gameloop/ITickedObject.h"

namespace r51core::gameloop {

// Ticked with `update`: `now` is simulation time in milliseconds, `dt` the tick in seconds.
class IUpdateable : public virtual ITickedObject {
public:
    virtual void update(std::int32_t now, double dt) = 0;
};

} // namespace r51core::gameloop
