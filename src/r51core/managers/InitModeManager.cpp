/*
 * Holds start-up calls and asset descriptors back until a flush when minimal mode is on, and
 * otherwise lets them straight through. A flush hands the descriptors to the loader first; the
 * queued calls, then the completion, run once the loader reports back. Finishing ends the
 * initialised state, so initialize can be called again.
 */
#include "r51core/managers/InitModeManager.h"

#include "platform/core/Error.h"

namespace r51core::managers {

void InitModeManager::initialize(bool minimalInitMode) {
    if (initialized_) {
        throw platform::Error("InitManager has already been initialized.");
    }
    minimal_ = minimalInitMode;
    if (minimal_) {
        calls_.emplace();
        descriptors_.emplace();
    }
    initialized_ = true;
}

void InitModeManager::reset() {
    *this = InitModeManager();
}

void InitModeManager::call(std::function<void()> fn) {
    if (!initialized_ || !fn) {
        return;
    }
    if (minimal_) {
        calls_->push_back(std::move(fn));
    } else {
        fn();
    }
}

void InitModeManager::addToStreamList(std::vector<Descriptor>& list,
                                      const std::vector<Descriptor>& descriptors) {
    for (const auto& d : descriptors) {
        // Outside minimal mode the descriptors go to the caller's own list, which is left
        // untouched when they are deferred.
        if (minimal_ && descriptors_) {
            descriptors_->push_back(d);
        } else {
            list.push_back(d);
        }
    }
}

// False means nothing was started: initialize has not run, or setAllowQueueFlush was not called
// since the last reset.
bool InitModeManager::flushInitQueue(std::function<void()> completion) {
    if (!initialized_ || !flushAllowed_) {
        return false;
    }
    if (completion) {
        completion_ = std::move(completion);
    }
    std::vector<Descriptor> pending = descriptors_ ? *descriptors_ : std::vector<Descriptor>{};
    if (loader_) {
        loader_(pending, [this] { callDelayedInitFunctions(); });
    } else {
        callDelayedInitFunctions(); // nothing to download
    }
    return true;
}

void InitModeManager::callDelayedInitFunctions() {
    if (blockDelayedCallsForDebug) {
        return;
    }
    if (calls_) {
        // Each call leaves the queue before it runs, and initialized_ is still true here, so a
        // call queued by a running one joins the end and runs in this same loop.
        while (!calls_->empty()) {
            auto fn = std::move(calls_->front());
            calls_->pop_front();
            fn();
        }
    }
    if (completion_) {
        auto done = std::move(completion_);
        completion_ = nullptr;
        done();
    }
    initialized_ = false;
}

bool InitModeManager::hasQueueToFlush() const {
    return initialized_ && ((calls_ && !calls_->empty()) || (descriptors_ && !descriptors_->empty()));
}

} // namespace r51core::managers
