/*
 * Spreads deferred work over frames by running queued calls until a time budget is spent.
 * Registering appends to one process-wide queue and subscribes to the stage's frame event if that
 * is not yet done; each frame takes calls from the front and unsubscribes once the queue is empty.
 * Without a live stage the calls simply stay queued until setStage supplies one. All functions
 * share the single State object.
 */
#include "assets/utils/TimeWindowUtils.h"

#include <deque>
#include <exception>
#include <string>

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ProcessReset.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/events/Event.h"

namespace assets::utils {

namespace {

struct State {
    std::deque<TimeWindowUtils::Call> queue;
    std::uint32_t length = 20;
    bool catchErrors = true;
    std::weak_ptr<platform::gpu::Stage> stage;
    platform::ListenerHandle listener;
    bool listening = false;
};

// Both statics are initialised on the first use, so the reset hook is registered once, however
// often the state is asked for.
State& state() {
    static State s;
    // Kept across a soft restart: only a new process starts with an empty window.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "assets::utils::TimeWindowUtils", [] { TimeWindowUtils::reset(); },
        platform::ProcessReset::Scope::Process);
    return s;
}

void stopListening(State& s) {
    s.listener.remove();
    s.listening = false;
}

} // namespace

void TimeWindowUtils::registerForTimeWindow(Call fn) {
    State& s = state();
    const bool wasEmpty = s.queue.empty();
    s.queue.push_back(std::move(fn));
    // The second condition covers calls queued while there was no stage: the queue is not empty
    // then, yet nobody is subscribed.
    if (wasEmpty || !s.listening) {
        listen();
    }
}

void TimeWindowUtils::registerForTimeWindow(std::weak_ptr<const void> owner, Call fn) {
    registerForTimeWindow([owner = std::move(owner), fn = std::move(fn)] {
        // The handle is only tested, not locked, so this wrapper does not itself keep the owner
        // alive while fn runs.
        if (!owner.expired()) {
            fn();
        }
    });
}

void TimeWindowUtils::listen() {
    State& s = state();
    if (s.listening) {
        return;
    }
    auto stage = s.stage.lock();
    if (!stage) {
        return;
    }
    s.listener = stage->addEventListener(platform::gpu::Event::ENTER_FRAME,
                                         [](platform::Event&) { TimeWindowUtils::onFrame(); });
    s.listening = true;
}

void TimeWindowUtils::onFrame() {
    State& s = state();
    const int start = platform::MainLoop::instance().getTimer();
    // The clock is read between calls, so a running call is never cut short. With a length of 20
    // and calls of 15 ms each, calls start at 0 and 15, and the check at 30 ends the frame. The
    // cast to a wider signed type keeps the comparison from turning unsigned.
    while (!s.queue.empty() &&
           platform::MainLoop::instance().getTimer() - start < static_cast<std::int64_t>(s.length)) {
        // The call leaves the queue before it runs, because it may queue more calls or reset the
        // queue. It also means that a call that throws is not run again.
        Call fn = std::move(s.queue.front());
        s.queue.pop_front();
        if (!s.catchErrors) {
            fn();
            continue;
        }
        try {
            fn();
        } catch (const platform::Error& e) {
            platform::trace("Error in TimeWindowUtils\n" + e.name() + ": " + e.what() + "\n" +
                            e.stackTrace());
        } catch (const std::exception& e) {
            // Only these two kinds of error are traced; a thrown object of another type still
            // leaves the handler.
            platform::trace(std::string("Error in TimeWindowUtils\n") + e.what());
        }
    }
    // When an error propagates this step is skipped, so the subscription stays and the next frame
    // carries on with the rest.
    if (s.queue.empty()) {
        stopListening(s);
    }
}

std::uint32_t TimeWindowUtils::timeWindowLength() {
    return state().length;
}

// Takes effect at the next check, even within a running frame. With 0 the test 0 < 0 fails at
// once, so queued calls wait until the length is raised.
void TimeWindowUtils::setTimeWindowLength(std::uint32_t ms) {
    state().length = ms;
}

bool TimeWindowUtils::catchErrors() {
    return state().catchErrors;
}

void TimeWindowUtils::setCatchErrors(bool on) {
    state().catchErrors = on;
}

void TimeWindowUtils::setStage(const std::shared_ptr<platform::gpu::Stage>& stage) {
    State& s = state();
    // Dropping the old subscription also clears the listening flag; otherwise listen() would
    // return early and the new stage would never drive the queue.
    stopListening(s);
    s.stage = stage;
    if (!s.queue.empty()) {
        listen();
    }
}

bool TimeWindowUtils::isListening() {
    return state().listening;
}

std::size_t TimeWindowUtils::queueLength() {
    return state().queue.size();
}

void TimeWindowUtils::reset() {
    State& s = state();
    stopListening(s);
    s.queue.clear();
    s.length = 20;
    s.catchErrors = true;
    s.stage.reset();
}

} // namespace assets::utils
