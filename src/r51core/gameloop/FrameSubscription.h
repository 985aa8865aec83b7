#pragma once

#include <functional>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"

namespace r51core::gameloop {

// One subscription to the runtime's per-frame event: the "enterFrame" event of a display object
// when one is given, else the main loop's frame itself, in its frame-events phase (the phase in
// which the stage dispatches its "enterFrame"). Whatever the frame handler throws goes to the main
// loop's uncaught-error events.
class FrameSubscription {
public:
    FrameSubscription() = default;
    FrameSubscription(const FrameSubscription&) = delete;
    FrameSubscription& operator=(const FrameSubscription&) = delete;
    ~FrameSubscription() { unsubscribe(); }

    // Subscribes `onFrame`; an existing subscription is replaced, so there is never more than one.
    void subscribe(platform::EventDispatcher* source, std::function<void()> onFrame);
    void unsubscribe();
    [[nodiscard]] bool active() const { return active_; }
    [[nodiscard]] platform::EventDispatcher* source() const { return source_; }

private:
    bool active_ = false;
    platform::EventDispatcher* source_ = nullptr; // not owned; only compared, never dereferenced later
    platform::ListenerHandle handle_;
    platform::MainLoop::TaskId frameHandler_ = 0;
};

} // namespace r51core::gameloop
