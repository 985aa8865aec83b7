#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform::gpu {
class Stage;
}

namespace assets::utils {

// The frame-time window: one process-wide queue of deferred calls, run in the GPU stage's frame
// event as many per frame as start within `timeWindowLength` milliseconds (the first always does),
// oldest first. A call queued by a running call joins the end and still runs in that frame while
// time remains. The queue outlives a soft restart on purpose (the restart itself is queued here);
// a call that belongs to an object the restart disposes is queued with that object's weak handle,
// and is dropped unrun once the object is gone.
class TimeWindowUtils {
public:
    using Call = std::function<void()>;

    static void registerForTimeWindow(Call fn);
    // Runs `fn` only while `owner` still lives when its turn comes.
    static void registerForTimeWindow(std::weak_ptr<const void> owner, Call fn);
    template <class T>
    static void registerForTimeWindow(const std::shared_ptr<T>& owner, std::function<void(T&)> fn) {
        std::weak_ptr<T> weak = owner;
        registerForTimeWindow(std::weak_ptr<const void>(owner), [weak, fn = std::move(fn)] {
            if (auto self = weak.lock()) {
                fn(*self);
            }
        });
    }

    [[nodiscard]] static std::uint32_t timeWindowLength();
    static void setTimeWindowLength(std::uint32_t ms);
    // An error of a queued call is traced and the run goes on; false lets it propagate out of the
    // frame handler (to the uncaught-error report), the rest waiting for a later frame.
    [[nodiscard]] static bool catchErrors();
    static void setCatchErrors(bool on);

    // The stage whose frame event drives the window; the GPU start-up sets it. Held weakly: a gone
    // stage simply stops driving it. Calls queued before a stage is set wait for one.
    static void setStage(const std::shared_ptr<platform::gpu::Stage>& stage);

    [[nodiscard]] static bool isListening();
    [[nodiscard]] static std::size_t queueLength();

    // Empties the queue and restores the defaults: a new process's state (never a soft restart's).
    static void reset();

private:
    static void onFrame();
    static void listen();
};

} // namespace assets::utils
