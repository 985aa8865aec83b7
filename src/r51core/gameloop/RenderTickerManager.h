/*
 * Supplies the render half of ticking: the base class selects renderables by dynamic cast and
 * walks them, and the override here makes the call on each.
 */
#pragma once

#include "r51core/gameloop/IRenderable.h"
#include "r51core/gameloop/TickerManagerBase.h"

namespace r51core::gameloop {

// Calls `render` on its renderables.
class RenderTickerManager : public TickerManagerBase<IRenderable> {
public:
    explicit RenderTickerManager(ITickProvider* owner, std::int32_t priority = 0)
        : TickerManagerBase(owner, priority) {}

protected:
    void tick(IRenderable& ticker, std::int32_t now, double dt) override { ticker.render(now, dt); }
};

} // namespace r51core::gameloop
