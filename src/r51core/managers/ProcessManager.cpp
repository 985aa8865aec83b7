#include "r51core/managers/ProcessManager.h"

#include "platform/core/Error.h"
#include "platform/core/MainLoop.h"

namespace r51core::managers {

ProcessManager::ProcessManager() {
    (void)platform::MainLoop::instance();
}

void ProcessManager::forgetProcessState() {
    pendingProcesses_.clear();
    newPendingProcesses_.clear();
    lastRunLoopFrame_ = 0;
}

void ProcessManager::init(platform::EventDispatcher* drivingObject) {
    if (!frames_.active() || frames_.source() != drivingObject) {
        frames_.subscribe(drivingObject, [this] { onFrame(); });
        lastRunLoopFrame_ = platform::MainLoop::instance().frameCount();
    }
    initialized_ = true;
}

void ProcessManager::reset() {
    if (!initialized_) {
        return;
    }
    initialized_ = false;
    frames_.unsubscribe();
}

void ProcessManager::callLater(std::function<void()> callBack) {
    if (!callBack) {
        throw platform::ArgumentError("ProcessManager.callLater: callBack is required");
    }
    newPendingProcesses_.push_back(
        Queued{Process(std::move(callBack)), platform::MainLoop::instance().frameCount()});
}

void ProcessManager::onFrame() {
    // When the main loop drives the frames, a call stamped with the frame being run was queued
    // earlier in this same frame and waits for the next one. Stamps grow along the queue, so the
    // calls that may run form its front.
    const std::uint64_t frame = platform::MainLoop::instance().frameCount();
    const bool loopFrames = frame != lastRunLoopFrame_;
    lastRunLoopFrame_ = frame;
    // Calls left over from a run that threw stay in front of those queued since.
    while (!newPendingProcesses_.empty() &&
           !(loopFrames && newPendingProcesses_.front().loopFrame == frame)) {
        pendingProcesses_.push_back(std::move(newPendingProcesses_.front().process));
        newPendingProcesses_.pop_front();
    }
    while (!pendingProcesses_.empty()) {
        Process process = std::move(pendingProcesses_.front());
        pendingProcesses_.pop_front();
        if (process.callBack) {
            process.callBack();
        }
    }
}

} // namespace r51core::managers
