#pragma once

#include <cstdint>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "r51core/gameloop/FrameSubscription.h"

namespace r51core::managers {

// The frame clock: once a frame it sends "time_elapsed" on the global event bus. Each event
// carries the interval of the frame before it (0 s on the first after init), because the stamps are
// taken after the frame's listeners have run.
class FrameManager : public platform::Singleton<FrameManager> {
    friend Singleton;

public:
    static constexpr double MS_TO_SECONDS = 0.001;

    // Subscribes to the frames of `stage` (its "enterFrame"; the main loop's frames when none is
    // given) and restarts the stamps. A second init leaves one subscription.
    void init(platform::EventDispatcher* stage = nullptr);
    // Unsubscribes and clears the stamps: back to the just-created state.
    void reset();

    [[nodiscard]] bool initialized() const { return initialized_; }
    [[nodiscard]] double elapsedTime() const { return elapsedTime_; }
    [[nodiscard]] double frameRate() const { return frameRate_; }
    [[nodiscard]] std::int32_t currentFrameTime() const { return currentFrameTime_; }
    [[nodiscard]] std::int32_t lastFrameTime() const { return lastFrameTime_; }

private:
    // Makes sure the main loop outlives this singleton, whose frame subscription is removed from it
    // at exit.
    FrameManager();
    void onFrame();

    bool initialized_ = false;
    double elapsedTime_ = 0;
    double frameRate_ = 0;
    std::int32_t currentFrameTime_ = 0;
    std::int32_t lastFrameTime_ = 0;
    gameloop::FrameSubscription frames_;
};

} // namespace r51core::managers
