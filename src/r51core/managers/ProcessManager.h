#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "r51core/gameloop/FrameSubscription.h"
#include "r51core/managers/Process.h"

namespace r51core::managers {

// The framework's deferred-call queue: `callLater` runs a call on a later frame, never in the frame
// it was queued in, so a call that queues itself again runs once a frame (that is how callers poll).
// That holds too for a call queued earlier in the same frame by another frame service (a tick, the
// frame clock's listeners): calls are stamped with the main loop's frame, and one stamped with the
// frame being run waits for the next. (Frames dispatched by hand, outside the main loop's frames,
// count one frame per run.)
//
// The queue survives `reset`: calls queued before or during a soft restart keep their order and
// run on the first frame after the next `init`. A call that throws ends that frame's run; the
// error goes to the main loop's uncaught-error handling, and the calls behind it run first on
// the next frame.
class ProcessManager : public platform::Singleton<ProcessManager> {
    friend Singleton;

public:
    // Starts running the queue on the frames of `drivingObject` (its "enterFrame"), or of the main
    // loop when none is given. A second init leaves one subscription.
    void init(platform::EventDispatcher* drivingObject = nullptr);
    // Stops running the queue; queued calls stay. Nothing happens before an init.
    void reset();
    // The queue survives a soft restart (reset() keeps it); only a new process starts empty.
    void forgetProcessState();
    // Queues a call (bind its arguments). Allowed at any time, before init and while reset too.
    void callLater(std::function<void()> callBack);

    [[nodiscard]] bool initialized() const { return initialized_; }
    [[nodiscard]] std::size_t queuedCount() const {
        return pendingProcesses_.size() + newPendingProcesses_.size();
    }

private:
    // Makes sure the main loop outlives this singleton, whose frame subscription is removed from it
    // at exit.
    ProcessManager();
    void onFrame();

    struct Queued {
        Process process;
        std::uint64_t loopFrame; // the main loop's frame count when it was queued
    };

    bool initialized_ = false;
    gameloop::FrameSubscription frames_;
    std::uint64_t lastRunLoopFrame_ = 0;
    std::deque<Process> pendingProcesses_;   // being run in the current frame
    std::deque<Queued> newPendingProcesses_; // queued since the last run
};

} // namespace r51core::managers
