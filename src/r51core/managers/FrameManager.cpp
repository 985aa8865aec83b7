/*
 * Turns the main loop's timer into frame stamps and announces their difference on the global bus.
 * init must run first, since it makes the subscription that drives onFrame and sets both stamps
 * equal.
 */
#include "r51core/managers/FrameManager.h"

#include "platform/core/MainLoop.h"
#include "r51core/events/TimeElapsedEvent.h"
#include "r51core/managers/GlobalEventManager.h"

namespace r51core::managers {

FrameManager::FrameManager() {
    (void)platform::MainLoop::instance();
}

void FrameManager::init(platform::EventDispatcher* stage) {
    if (!frames_.active() || frames_.source() != stage) {
        frames_.subscribe(stage, [this] { onFrame(); });
    }
    auto& loop = platform::MainLoop::instance();
    currentFrameTime_ = lastFrameTime_ = loop.getTimer();
    elapsedTime_ = 0;
    frameRate_ = loop.frameRate();
    initialized_ = true;
}

void FrameManager::reset() {
    initialized_ = false;
    frames_.unsubscribe();
    elapsedTime_ = 0;
    frameRate_ = 0;
    currentFrameTime_ = lastFrameTime_ = 0;
}

void FrameManager::onFrame() {
    // Widening to 64 bits before subtracting keeps the difference from overflowing; stamps 1000
    // and 1016 give 0.016.
    elapsedTime_ = static_cast<double>(std::int64_t{currentFrameTime_} - lastFrameTime_) * MS_TO_SECONDS;
    events::TimeElapsedEvent event(elapsedTime_, currentFrameTime_, lastFrameTime_);
    GlobalEventManager::instance().dispatchEvent(event);
    // The stamps move on after the dispatch, so listeners still read this event's pair from the
    // getters.
    lastFrameTime_ = currentFrameTime_;
    currentFrameTime_ = platform::MainLoop::instance().getTimer();
}

} // namespace r51core::managers
