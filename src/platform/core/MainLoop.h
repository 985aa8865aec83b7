#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/FramePhase.h"
#include "platform/core/Singleton.h"

namespace platform {

// The main loop: one thread runs everything. Each pass runs the pollers (network and disk work
// finishing), posted calls, due timers in order of due time, and a frame when one is due at the
// frame rate. Time comes from one Clock; with a VirtualClock, advance(ms) steps through due timers
// and frames in order, deterministically.
//
// Whatever a callback throws is caught here, raised as an UncaughtErrorEvent on
// uncaughtErrorEvents(), and the loop carries on.
class MainLoop : public platform::Singleton<MainLoop, platform::ProcessReset::Scope::Process> {
    friend Singleton;

public:
    using TaskId = std::uint64_t;

    // --- time
    [[nodiscard]] Clock& clock() const { return *clock_; }
    // Replaces the clock (tests install a VirtualClock). Pending timers keep their due times.
    void setClock(std::shared_ptr<Clock> clock);
    // The installed virtual clock, or null when the system clock runs.
    [[nodiscard]] VirtualClock* virtualClock() const;
    [[nodiscard]] double now() const { return clock_->nowMs(); }
    // Whole milliseconds since the start, as the runtime's getTimer().
    [[nodiscard]] int getTimer() const { return static_cast<int>(clock_->nowMs()); }

    // --- frames
    // Frames per second; the game drops it to 0.01 while deactivated. Values <= 0 are ignored.
    void setFrameRate(double fps);
    [[nodiscard]] double frameRate() const { return frameRate_; }
    [[nodiscard]] std::uint64_t frameCount() const { return frameCount_; }
    // Called once per frame in its phase; the phases run in their order (FramePhase), and the
    // handlers of one phase in order of registration. Each phase's handlers are taken when the
    // phase begins: one added during a frame to a phase still to come runs in this frame, one added
    // to the running or an earlier phase from the next frame on. One removed before its turn does
    // not run. What a handler throws is reported under its phase's name and costs no other handler.
    TaskId addFrameHandler(FramePhase phase, std::function<void()> handler);
    void removeFrameHandler(TaskId id);

    // --- timers (the primitive under Timer and the deferred calls)
    // Runs `fn` once at the absolute time `dueMs` (on the clock of now()).
    TaskId scheduleAt(double dueMs, std::function<void()> fn);
    TaskId callAfter(double delayMs, std::function<void()> fn) {
        return scheduleAt(now() + delayMs, std::move(fn));
    }
    void cancel(TaskId id);
    [[nodiscard]] bool isScheduled(TaskId id) const { return timerKeys_.count(id) != 0; }
    // Timers due and not yet run (a running Timer holds one): what a restart must not multiply.
    [[nodiscard]] std::size_t scheduledCount() const { return timerKeys_.size(); }

    // Runs `fn` on the next pass, before timers and frames. For completions that must not run
    // inside the call that started them.
    void post(std::function<void()> fn);

    // Called on every pass; network and file layers poll their work here.
    TaskId addPoller(std::function<void()> poller);
    void removePoller(TaskId id);

    // --- errors
    [[nodiscard]] EventDispatcher& uncaughtErrorEvents() { return uncaught_; }
    // Runs fn, turning anything it throws into an uncaught-error event. `what` names the source.
    template <class F> void guard(const char* what, F&& fn) noexcept {
        try {
            fn();
        } catch (...) {
            reportUncaught(what);
        }
    }
    // Raises the exception in flight (call from a catch block).
    void reportUncaught(const std::string& what) noexcept;

    // --- running
    // One pass of the loop. Does not wait.
    void iterate();
    // Only the pollers and posted calls of a pass: network and disk work go on, no timer fires and
    // no frame runs (what is still in flight when the program ends).
    void poll() { runPollersAndPosted(); }
    // Runs passes until quit(), waiting between them through the idle waiter (or sleeping).
    void run();
    void quit() { quitting_ = true; }
    [[nodiscard]] bool isQuitting() const { return quitting_; }
    // How the loop waits when nothing is due: the desktop runtime waits on window events here.
    // It is given the longest wait in milliseconds.
    void setIdleWaiter(std::function<void(double maxWaitMs)> waiter) { idleWaiter_ = std::move(waiter); }
    // Milliseconds until the next timer or frame is due (0 when something is due now).
    [[nodiscard]] double timeUntilNextDue() const;

    // Virtual clock only: moves time forward by `ms`, running due timers and frames in order.
    void advance(double ms);
    // A run that lets the work in flight finish before each step of the virtual clock (a script
    // run, the end-to-end fixtures) holds the pollers in advance(): a reply or a file that happens
    // to be done in the middle of a step waits for the next poll(), so what a frame sees never
    // depends on how fast that work went. Posted calls still run in the step.
    void setPollersHeldInAdvance(bool held) { pollersHeld_ = held; }
    [[nodiscard]] bool pollersHeldInAdvance() const { return pollersHeld_; }

    // Back to the just-created state, with the system clock (tests).
    void reset();

private:
    MainLoop();
    void runPollersAndPosted();
    void runPollers();
    void runPosted();
    bool runDueTimers(double upTo);
    void runFrame();
    [[nodiscard]] double frameInterval() const { return 1000.0 / frameRate_; }

    std::shared_ptr<Clock> clock_;
    double frameRate_ = 60.0;
    double nextFrameAt_ = 0;
    double lastFrameAt_ = 0;
    std::uint64_t frameCount_ = 0;
    TaskId nextId_ = 1;

    struct FrameHandler {
        TaskId id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<FrameHandler> frameHandlers_; // in order of registration, all phases
    std::vector<std::pair<TaskId, std::function<void()>>> pollers_;
    std::vector<std::function<void()>> posted_;
    std::map<std::pair<double, TaskId>, std::function<void()>> timers_;
    std::unordered_map<TaskId, double> timerKeys_;

    EventDispatcher uncaught_;
    bool reporting_ = false; // an uncaught error is being dispatched
    std::function<void(double)> idleWaiter_;
    bool quitting_ = false;
    bool pollersHeld_ = false;
};

} // namespace platform
