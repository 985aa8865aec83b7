#include "r51core/managers/ProcessManager.h"

#include "platform/core/Error.h"

namespace r51core::managers {

ProcessManager& ProcessManager::instance() {
    static ProcessManager manager;
    return manager;
}

void ProcessManager::init(platform::EventDispatcher* drivingObject) {
    if (!frames_.active() || frames_.source() != drivingObject) {
        frames_.subscribe(drivingObject, [this] { onFrame(); });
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
    newPendingProcesses_.emplace_back(std::move(callBack));
}

void ProcessManager::onFrame() {
    // Calls left over from a run that threw stay in front of those queued since.
    while (!newPendingProcesses_.empty()) {
        pendingProcesses_.push_back(std::move(newPendingProcesses_.front()));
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

void ProcessManager::clearForTests() {
    frames_.unsubscribe();
    initialized_ = false;
    pendingProcesses_.clear();
    newPendingProcesses_.clear();
}

} // namespace r51core::managers
