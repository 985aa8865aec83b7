/*
 * Hands each tick from the base class on to one updateable's `update`, with the time and the step
 * unchanged, and leaves everything else to the base.
 */
#pragma once

#include "r51core/gameloop/IUpdateable.h"
#include "r51core/gameloop/TickerManagerBase.h"

namespace r51core::gameloop {

// Calls `update` on its updateables.
class UpdateTickerManager : public TickerManagerBase<IUpdateable> {
public:
    explicit UpdateTickerManager(ITickProvider* owner, std::int32_t priority = 0)
        : TickerManagerBase(owner, priority) {}

protected:
    void tick(IUpdateable& ticker, std::int32_t now, double dt) override { ticker.update(now, dt); }
};

} // namespace r51core::gameloop
