/*
 * Binds one callback to either a dispatcher's frame event or the main loop, and remembers which so
 * that it can be undone.
 */
#include "r51core/gameloop/FrameSubscription.h"

#include "platform/core/Event.h"

namespace r51core::gameloop {

void FrameSubscription::subscribe(platform::EventDispatcher* source, std::function<void()> onFrame) {
    // Dropping the old subscription first keeps its handle from being overwritten while still
    // registered.
    unsubscribe();
    source_ = source;
    if (source != nullptr) {
        handle_ = source->addEventListener(platform::Event::ENTER_FRAME,
                                           [fn = std::move(onFrame)](platform::Event&) { fn(); });
    } else {
        frameHandler_ =
            platform::MainLoop::instance().addFrameHandler(platform::FramePhase::Events, std::move(onFrame));
    }
    active_ = true;
}

void FrameSubscription::unsubscribe() {
    if (!active_) {
        return;
    }
    handle_.remove();
    handle_ = {};
    // Zero means no main loop handler was registered, as when a source was given.
    if (frameHandler_ != 0) {
        platform::MainLoop::instance().removeFrameHandler(frameHandler_);
        frameHandler_ = 0;
    }
    source_ = nullptr;
    active_ = false;
}

} // namespace r51core::gameloop
