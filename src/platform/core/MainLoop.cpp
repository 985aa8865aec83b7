/*
 * Runs pollers, posted calls, timers and frame handlers on one thread. iterate() makes one pass in
 * that order against the current clock and run() repeats it with waits between, while advance()
 * moves a virtual clock from one due time to the next and runs what falls due there. Callbacks may
 * add or remove entries as they run, so the loops look entries up again by id, or take them out of
 * their container before the call. Calls go through guard(), which hands whatever is thrown to
 * reportUncaught().
 */
#include "platform/core/MainLoop.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/core/UncaughtErrorEvent.h"

namespace platform {

MainLoop::MainLoop() : clock_(std::make_shared<SystemClock>()) {
    nextFrameAt_ = clock_->nowMs();
}

void MainLoop::setClock(std::shared_ptr<Clock> clock) {
    clock_ = std::move(clock);
    // A frame falls due at once on the new clock, since the old nextFrameAt_ could lie far ahead
    // of its time.
    lastFrameAt_ = nextFrameAt_ = clock_->nowMs();
}

VirtualClock* MainLoop::virtualClock() const {
    return clock_->isVirtual() ? static_cast<VirtualClock*>(clock_.get()) : nullptr;
}

void MainLoop::setFrameRate(double fps) {
    // Written as a negated test so that NaN, which fails the comparison, is refused along with
    // zero and negative rates.
    if (!(fps > 0) || !std::isfinite(fps)) {
        return;
    }
    // Going from 0.01 fps, an interval of 100000 ms, to 50 fps puts the next frame 20 ms after the
    // last one, or now if that has passed.
    frameRate_ = fps;
    // The next frame follows the last one at the new rate; when that is already past it runs now.
    nextFrameAt_ = std::max(lastFrameAt_ + frameInterval(), now());
}

MainLoop::TaskId MainLoop::addFrameHandler(FramePhase phase, std::function<void()> handler) {
    TaskId id = nextId_++;
    frameHandlers_.push_back({id, phase, std::move(handler)});
    return id;
}

void MainLoop::removeFrameHandler(TaskId id) {
    std::erase_if(frameHandlers_, [id](const FrameHandler& h) { return h.id == id; });
}

MainLoop::TaskId MainLoop::scheduleAt(double dueMs, std::function<void()> fn) {
    TaskId id = nextId_++;
    // NaN has no place in the order of the timers_ keys, so it and the infinities become due now.
    if (!std::isfinite(dueMs)) {
        dueMs = now();
    }
    // Ids rise, so timers with the same due time fire in the order they were scheduled.
    timers_.emplace(std::make_pair(dueMs, id), std::move(fn));
    timerKeys_.emplace(id, dueMs);
    return id;
}

void MainLoop::cancel(TaskId id) {
    // An id that has fired or was cancelled is no longer found and is ignored. For a pending one,
    // the stored due time rebuilds the exact key in timers_.
    auto it = timerKeys_.find(id);
    if (it == timerKeys_.end()) {
        return;
    }
    timers_.erase(std::make_pair(it->second, id));
    timerKeys_.erase(it);
}

void MainLoop::post(std::function<void()> fn) {
    posted_.push_back(std::move(fn));
}

MainLoop::TaskId MainLoop::addPoller(std::function<void()> poller) {
    TaskId id = nextId_++;
    pollers_.emplace_back(id, std::move(poller));
    return id;
}

void MainLoop::removePoller(TaskId id) {
    std::erase_if(pollers_, [id](const auto& p) { return p.first == id; });
}

void MainLoop::reportUncaught(const std::string& what) noexcept {
    int id = 0;
    std::string name = "Error";
    std::string message = "unknown error";
    std::string stack;
    try {
        // Rethrows the exception in flight to sort it by type; with none in flight this would end
        // the program.
        throw;
    } catch (const Error& e) {
        id = e.errorID();
        name = e.name();
        message = e.what();
        stack = e.stackTrace();
    } catch (const std::exception& e) {
        message = e.what();
        name = demangle(typeid(e).name());
    } catch (...) {
    }
    // An error raised while an uncaught error is being dispatched (an uncaught-error listener that
    // throws) comes back through here: trace it rather than dispatch again, or a listener that always
    // throws would report itself for ever.
    if (reporting_) {
        trace("Uncaught error while reporting an uncaught error in " + what + ": " + message);
        return;
    }
    reporting_ = true;
    try {
        UncaughtErrorEvent event(id, name, message, stack, what);
        bool notPrevented = uncaught_.dispatchEvent(event);
        if (notPrevented) {
            trace("Uncaught " + name + " in " + what + ": " + message);
        }
    } catch (...) {
        trace("Uncaught error while reporting an uncaught error in " + what + ": " + message);
    }
    // Reached after a throwing dispatch too, because the catch above swallows it; with the flag
    // left set, later errors would be traced but not dispatched.
    reporting_ = false;
}

void MainLoop::runPollersAndPosted() {
    runPollers();
    runPosted();
}

void MainLoop::runPollers() {
    if (pollers_.empty()) {
        return;
    }
    // A poller may remove itself or add others: walk a copy of the ids.
    std::vector<TaskId> ids;
    ids.reserve(pollers_.size());
    for (const auto& p : pollers_) {
        ids.push_back(p.first);
    }
    for (TaskId id : ids) {
        auto it =
            std::find_if(pollers_.begin(), pollers_.end(), [id](const auto& p) { return p.first == id; });
        if (it != pollers_.end()) {
            // Called through a copy, since a poller that removes itself destroys the stored
            // function while it runs.
            auto fn = it->second;
            guard("poller", fn);
        }
    }
}

void MainLoop::runPosted() {
    // Calls posted by posted calls run on the next pass, so a chain cannot starve the loop.
    if (!posted_.empty()) {
        std::vector<std::function<void()>> batch;
        batch.swap(posted_);
        for (auto& fn : batch) {
            guard("callback", fn);
        }
    }
}

bool MainLoop::runDueTimers(double upTo) {
    bool ran = false;
    while (!timers_.empty()) {
        auto it = timers_.begin();
        if (it->first.first > upTo) {
            break;
        }
        // Taken out of both containers before the call, so the callback can cancel its own id or
        // schedule again without touching the entry in hand. A timer it adds with a due time up to
        // upTo runs in this same loop.
        auto fn = std::move(it->second);
        timerKeys_.erase(it->first.second);
        timers_.erase(it);
        guard("timer", fn);
        ran = true;
    }
    return ran;
}

void MainLoop::runFrame() {
    double t = now();
    lastFrameAt_ = t;
    // Counts from the due time, not from t, so small delays do not add up: at 50 fps a frame due
    // at 100 and run at 103 leaves the next at 120, while one run at 125 moves it to 145.
    nextFrameAt_ += frameInterval();
    if (nextFrameAt_ <= t) {
        // Late by more than a frame: do not try to catch up with a burst of frames.
        nextFrameAt_ = t + frameInterval();
    }
    ++frameCount_;
    std::vector<TaskId> ids;
    for (std::size_t p = 0; p < FRAME_PHASE_COUNT; ++p) {
        auto phase = static_cast<FramePhase>(p);
        // Handlers may add or remove handlers: walk the phase's ids as they stand now.
        ids.clear();
        for (const auto& h : frameHandlers_) {
            if (h.phase == phase) {
                ids.push_back(h.id);
            }
        }
        for (TaskId id : ids) {
            auto it = std::find_if(frameHandlers_.begin(), frameHandlers_.end(),
                                   [id](const FrameHandler& h) { return h.id == id; });
            if (it != frameHandlers_.end()) {
                auto fn = it->fn;
                guard(framePhaseName(phase), fn);
            }
        }
    }
}

void MainLoop::iterate() {
    runPollersAndPosted();
    runDueTimers(now());
    // Reads the clock again, as the timers may have taken long enough for a frame to fall due.
    if (now() >= nextFrameAt_) {
        runFrame();
    }
}

double MainLoop::timeUntilNextDue() const {
    if (!posted_.empty()) {
        return 0;
    }
    // Pollers have no due time and are not counted here; run() caps its wait for them instead.
    double next = nextFrameAt_;
    if (!timers_.empty()) {
        next = std::min(next, timers_.begin()->first.first);
    }
    return std::max(0.0, next - now());
}

void MainLoop::run() {
    // Cleared on entry, so a quit() made before run() does not stop it.
    quitting_ = false;
    while (!quitting_) {
        iterate();
        if (quitting_) {
            break;
        }
        double wait = timeUntilNextDue();
        // While network or disk work is pending, come back soon to poll it.
        if (!pollers_.empty()) {
            wait = std::min(wait, 4.0);
        }
        if (wait <= 0) {
            continue;
        }
        if (idleWaiter_) {
            idleWaiter_(wait);
        } else {
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
        }
    }
}

void MainLoop::advance(double ms) {
    VirtualClock* vc = virtualClock();
    if (vc == nullptr) {
        throw Error("MainLoop::advance needs a VirtualClock");
    }
    double target = vc->nowMs() + std::max(0.0, ms);
    const auto stepPass = [this] {
        if (!pollersHeld_) {
            runPollers();
        }
        runPosted();
    };
    // Posted calls may schedule timers inside the window, so they run before the first due time is
    // picked.
    stepPass();
    for (;;) {
        // Without timers, a time past target stands in, so the frame time alone decides.
        double nextTimer = timers_.empty() ? target + 1 : timers_.begin()->first.first;
        double next = std::min(nextTimer, nextFrameAt_);
        if (next > target) {
            break;
        }
        // An overdue timer runs at the current time; the clock is not moved back to it.
        if (next > vc->nowMs()) {
            vc->setNow(next);
        }
        // Timers go first: with a timer and a frame both due at 100, this round runs the timer and
        // the calls it posted, and the next round runs the frame.
        if (!runDueTimers(vc->nowMs()) && vc->nowMs() >= nextFrameAt_) {
            runFrame();
        }
        stepPass();
    }
    vc->setNow(target);
    stepPass();
}

// nextId_ keeps counting, so an id handed out before the reset cannot match a later timer, poller
// or handler.
void MainLoop::reset() {
    clock_ = std::make_shared<SystemClock>();
    frameRate_ = 60.0;
    lastFrameAt_ = nextFrameAt_ = clock_->nowMs();
    frameCount_ = 0;
    frameHandlers_.clear();
    pollers_.clear();
    posted_.clear();
    timers_.clear();
    timerKeys_.clear();
    uncaught_.removeAllEventListeners();
    idleWaiter_ = nullptr;
    quitting_ = false;
    pollersHeld_ = false;
}

} // namespace platform
