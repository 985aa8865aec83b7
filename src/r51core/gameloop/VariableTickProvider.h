#pragma once

#include "r51core/gameloop/AbstractTickProvider.h"
#include "r51core/gameloop/FrameSubscription.h"

namespace r51core::gameloop {

// One tick per frame, as long as the frame took (the runtime's millisecond clock) times the
// simulation speed, cut to whole milliseconds. There is no upper bound on a tick: a long gap arrives
// as one tick and the receiver decides how to catch up. Time spent paused is not counted.
class VariableTickProvider final : public AbstractTickProvider {
public:
    explicit VariableTickProvider(platform::EventDispatcher* stage = nullptr,
                                  bool addDefaultTickerManagers = true)
        : AbstractTickProvider(stage, addDefaultTickerManagers) {}

    // Simulation time restarts at 0, then unpause.
    void activate() override;
    // Subscribes to the frames (once) and restarts the frame stamp.
    void unpause() override;
    void pause() override;
    void dispose() override;

    [[nodiscard]] bool subscribed() const { return frames_.active(); }

private:
    void onFrame();

    FrameSubscription frames_;
};

} // namespace r51core::gameloop
