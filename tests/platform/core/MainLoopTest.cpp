/*
 * Drives the process-wide main loop, its timers and a wall clock on virtual time, so that due
 * times, call order and error reports can be compared exactly without waiting. Each loop or timer
 * test creates a VirtualTime first, then registers callbacks that write to local logs, and it
 * expects entries there once advance() or poll() has run the loop. Times count from 0, and timer
 * ticks read the same MainLoop now() as frames do. The callbacks hold references to locals, so
 * they must not run after their test ends. The Clock test stands apart and uses its own
 * VirtualClock.
 */
#include "platform/core/MainLoop.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/core/Timer.h"
#include "platform/core/TimerEvent.h"
#include "platform/core/UncaughtErrorEvent.h"
#include "support/VirtualTime.h"

using platform::MainLoop;
using platform::Timer;
using platform::TimerEvent;

TEST(MainLoop, FramesFollowTheFrameRateOnTheVirtualClock) {
    testsupport::VirtualTime time;
    MainLoop& loop = MainLoop::instance();
    std::vector<double> frames;
    loop.addFrameHandler(platform::FramePhase::Events, [&] { frames.push_back(loop.now()); });
    time.advance(50); // 60 fps: frames at 0, 16.67, 33.33, 50
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_NEAR(frames[1], 1000.0 / 60, 1e-9);
    EXPECT_NEAR(frames[3], 50.0, 1e-9);

    // Deactivated: 0.01 fps is one frame per 100 s, but timers still fire in between.
    loop.setFrameRate(0.01);
    frames.clear();
    int timerRuns = 0;
    // Set at 50 and so due at 1050, long before the next frame: the wait for a slow frame must not
    // hold timers back.
    loop.callAfter(1000, [&] { ++timerRuns; });
    time.advance(99'000);
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(timerRuns, 1);
    // Moves the clock from 99050 to 101050, across 100050, which is 100 s after the last frame at
    // 50.
    time.advance(2'000);
    EXPECT_EQ(frames.size(), 1u);
}

TEST(MainLoop, TimersRunInDueOrderBeforeAFrameDueAtTheSameTime) {
    testsupport::VirtualTime time;
    MainLoop& loop = MainLoop::instance();
    std::vector<std::string> log;
    time.advance(1); // past the first frame at 0
    loop.addFrameHandler(platform::FramePhase::Events, [&] { log.push_back("frame"); });
    loop.callAfter(1000.0 / 60 - 1, [&] { log.push_back("b"); }); // due with the frame at 16.67
    // Registered after "b" but due at 6, so it must run first: due time decides, not the order of
    // the calls.
    loop.callAfter(5, [&] { log.push_back("a"); });
    auto cancelled = loop.callAfter(6, [&] { log.push_back("cancelled"); });
    loop.cancel(cancelled);
    loop.cancel(cancelled); // twice: nothing
    // Ends at 17. The cancelled timer would have run at 7, and the next frame at 33.33 is out of
    // reach, so "frame" appears once.
    time.advance(16);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "frame"}));
}

// Held pollers (a run that lets its work in flight finish before each step): a step of the clock
// runs its timers, frames and posted calls but no poller, so work that happens to finish during the
// step is picked up only by the next poll(); a reset lets them run again.
TEST(MainLoop, HeldPollersRunOnlyInPollWhilePostedCallsStillRunInTheStep) {
    testsupport::VirtualTime time;
    MainLoop& loop = MainLoop::instance();
    std::vector<std::string> log;
    (void)loop.addPoller([&] { log.push_back("poller"); });
    loop.addFrameHandler(platform::FramePhase::Events, [&] {
        log.push_back("frame");
        // Posted from inside a frame, the call runs after that frame and before the next one of
        // the same step, which is why the pairs alternate below.
        loop.post([&] { log.push_back("posted"); });
    });
    loop.setPollersHeldInAdvance(true);
    // The end of a step is inclusive, so the frames at 0 and at 16.67 both fall into this one.
    time.advance(1000.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"frame", "posted", "frame", "posted"}));
    log.clear();
    loop.poll();
    // One entry alone: the step left no posted call behind and saved up no poller runs.
    EXPECT_EQ(log, (std::vector<std::string>{"poller"}));

    loop.reset();
    EXPECT_FALSE(loop.pollersHeldInAdvance());
    testsupport::VirtualTime again;
    (void)loop.addPoller([&] { log.push_back("poller"); });
    log.clear();
    again.advance(1);
    EXPECT_FALSE(log.empty()) << "a fresh loop polls in its steps";
}

TEST(MainLoop, ThrowingCallbacksBecomeUncaughtErrorsAndTheLoopCarriesOn) {
    testsupport::VirtualTime time;
    MainLoop& loop = MainLoop::instance();
    std::vector<std::string> seen;
    platform::ScopedListener h = loop.uncaughtErrorEvents().addEventListener(
        platform::UncaughtErrorEvent::UNCAUGHT_ERROR, [&](platform::Event& e) {
            auto& u = static_cast<platform::UncaughtErrorEvent&>(e);
            seen.push_back(u.target + "|" + u.name + "|" + u.message);
            // A report may come without a stack trace, except the one for platform::RangeError,
            // which must carry it.
            EXPECT_FALSE(u.stackTrace.empty() && u.name == "RangeError");
            e.preventDefault();
        });
    int after = 0;
    loop.callAfter(1, [] { throw platform::RangeError("out of range", 1125); });
    loop.callAfter(2, [&] { ++after; });
    loop.post([] { throw std::runtime_error("posted"); });
    loop.addFrameHandler(platform::FramePhase::Events, [] { throw 42; });
    // Reports follow the time of the throw, not registration: the posted call and the frame at 0
    // come before the timer due at 1. The next frame is due at 16.67, so the frame handler throws
    // once here.
    time.advance(3);
    EXPECT_EQ(after, 1);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], "callback|std::runtime_error|posted");
    // An int has no type name or message to report, so the generic pair stands in; the part before
    // the first bar tells which kind of callback threw.
    EXPECT_EQ(seen[1], "frame:events|Error|unknown error");
    EXPECT_EQ(seen[2], "timer|RangeError|out of range");
}

TEST(MainLoop, AnUncaughtErrorListenerThatThrowsIsTracedNotReportedAgain) {
    testsupport::VirtualTime time;
    MainLoop& loop = MainLoop::instance();
    int throwingCalls = 0;
    std::vector<std::string> seen;
    // Must be registered before the good listener, so that its throw happens while the other is
    // still waiting for the same error.
    platform::ScopedListener bad = loop.uncaughtErrorEvents().addEventListener(
        platform::UncaughtErrorEvent::UNCAUGHT_ERROR, [&](platform::Event&) {
            ++throwingCalls;
            throw std::runtime_error("the reporter itself fails");
        });
    platform::ScopedListener good = loop.uncaughtErrorEvents().addEventListener(
        platform::UncaughtErrorEvent::UNCAUGHT_ERROR, [&](platform::Event& e) {
            seen.push_back(static_cast<platform::UncaughtErrorEvent&>(e).message);
            e.preventDefault();
        });
    loop.post([] { throw std::runtime_error("first"); });
    loop.post([] { throw std::runtime_error("second"); });
    time.advance(1);
    EXPECT_EQ(throwingCalls, 2) << "once per error, not once more for its own throw";
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}))
        << "the listeners after the throwing one still hear each error";
}

// Registered last phase first: the frame still runs input, frame events, animation, render and
// present; a throwing handler costs its frame nothing else, and a handler added mid-frame joins the
// first of its phase's runs that has not begun.
TEST(MainLoop, FramePhasesRunInOrderWhoeverRegisteredFirst) {
    using platform::FramePhase;
    testsupport::VirtualTime time;
    MainLoop& loop = MainLoop::instance();
    std::vector<std::string> log;
    std::vector<std::string> errors;
    platform::ScopedListener h = loop.uncaughtErrorEvents().addEventListener(
        platform::UncaughtErrorEvent::UNCAUGHT_ERROR, [&](platform::Event& e) {
            errors.push_back(static_cast<platform::UncaughtErrorEvent&>(e).target);
            e.preventDefault();
        });
    // The returned closure copies `what`, a parameter that ends with this call, but refers to
    // `log`, which lives as long as the test.
    auto note = [&](const char* what) { return [&log, what] { log.emplace_back(what); }; };
    loop.addFrameHandler(FramePhase::Present, note("present"));
    loop.addFrameHandler(FramePhase::Render, note("render"));
    loop.addFrameHandler(FramePhase::Animation, note("animation"));
    bool added = false;
    loop.addFrameHandler(FramePhase::Events, [&] {
        log.emplace_back("events a");
        // Without the flag the second frame would add the three handlers again, and "animation
        // added" would be logged twice there.
        if (!added) {
            added = true;
            loop.addFrameHandler(FramePhase::Animation, note("animation added"));
            loop.addFrameHandler(FramePhase::Input, note("input added"));
            loop.addFrameHandler(FramePhase::Events, note("events added"));
        }
        // Thrown after the additions, so they take effect although this handler fails, and "events
        // b" in the same phase must still run.
        throw std::runtime_error("script failed");
    });
    loop.addFrameHandler(FramePhase::Input, note("input"));
    loop.addFrameHandler(FramePhase::Events, note("events b"));

    time.advance(0); // the frame at 0
    // When the handlers were added, Input was over and Events under way, so of the three only
    // "animation added" runs in this frame.
    EXPECT_EQ(log, (std::vector<std::string>{"input", "events a", "events b", "animation", "animation added",
                                             "render", "present"}));
    EXPECT_EQ(errors, (std::vector<std::string>{"frame:events"}));

    log.clear();
    time.advance(1000.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"input", "input added", "events a", "events b", "events added",
                                             "animation", "animation added", "render", "present"}));
}

TEST(Timer, FractionalDelayDoesNotDriftAndRepeatCountCompletes) {
    testsupport::VirtualTime time;
    // A delay cut to whole milliseconds would show: 120 ticks of 16 end at 1920, and 120 ticks of
    // 17 need 2040.
    Timer timer(1000.0 / 60, 120);
    std::vector<double> ticks;
    bool completed = false;
    auto h1 = timer.addEventListener(TimerEvent::TIMER,
                                     [&](platform::Event&) { ticks.push_back(MainLoop::instance().now()); });
    auto h2 = timer.addEventListener(TimerEvent::TIMER_COMPLETE, [&](platform::Event&) { completed = true; });
    timer.start();
    time.advance(2000.001); // 120 * (1000 / 60) lands a rounding step above 2000
    ASSERT_EQ(ticks.size(), 120u);
    EXPECT_NEAR(ticks.back(), 2000.0, 1e-6);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 120);
}

TEST(Timer, DelayChangeAppliesFromTheNextTickAndResetRestarts) {
    testsupport::VirtualTime time;
    Timer timer(100);
    std::vector<double> ticks;
    platform::ScopedListener h = timer.addEventListener(
        TimerEvent::TIMER, [&](platform::Event&) { ticks.push_back(MainLoop::instance().now()); });
    timer.start();
    time.advance(250);  // ticks at 100, 200
    timer.setDelay(30); // next tick 30 after the one at 200: already past, so it fires at once
    // The late tick lands at 250 and the next at 260, which is 230 + 30; the one after, at 290,
    // lies beyond 270.
    time.advance(20);   // 270
    EXPECT_EQ(ticks, (std::vector<double>{100, 200, 250, 260})); // and the schedule stays on 230 + 30n
    timer.reset();
    EXPECT_EQ(timer.currentCount(), 0);
    EXPECT_FALSE(timer.running());
    timer.start();
    ticks.clear();
    // Started again at 270, the timer ticks at 300, so the delay of 30 outlives reset(). A tick
    // left over from the old schedule would show up at 290.
    time.advance(30);
    EXPECT_EQ(ticks, (std::vector<double>{300}));
    timer.stop();
}

TEST(Timer, ListenerCanStopTheTimer) {
    testsupport::VirtualTime time;
    Timer timer(10);
    int n = 0;
    platform::ScopedListener h = timer.addEventListener(TimerEvent::TIMER, [&](platform::Event&) {
        // The third tick comes at 30, while the step to 100 has room for ten, so a stop that came
        // too late would raise the count.
        if (++n == 3) {
            timer.stop();
        }
    });
    timer.start();
    time.advance(100);
    EXPECT_EQ(n, 3);
    EXPECT_THROW(Timer(-1), platform::RangeError);
}

// The owner of a timer may drop it from inside the timer's own tick (a craft's timer, retired by the
// refresh that its tick starts). The tick then ends there: the timer's other listeners of that tick
// and its completion are not dispatched on the freed object, and nothing fires after.
TEST(Timer, AListenerThatDestroysItsTimerEndsTheTickThere) {
    struct Case {
        const char* name;
        int repeatCount;
        const char* destroyOn; // the event whose listener resets the owning pointer
        // Completion does not raise the count, so 2 also fits the completion that follows the
        // second tick.
        int destroyAtTick;
        std::vector<std::string> expected;
    };
    // Ticks fall at 10 and 20. In the first two cases the second tick breaks off after "timer 2",
    // so "other 2" is missing. In the third that tick is whole and the completion breaks off, so
    // "complete after" is missing.
    const Case cases[] = {
        {"a repeating tick", 0, TimerEvent::TIMER, 2, {"timer 1", "other 1", "timer 2"}},
        {"the last tick", 2, TimerEvent::TIMER, 2, {"timer 1", "other 1", "timer 2"}},
        {"the completion",
         2,
         TimerEvent::TIMER_COMPLETE,
         2,
         {"timer 1", "other 1", "timer 2", "other 2", "complete"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::VirtualTime time;
        auto timer = std::make_unique<Timer>(10, c.repeatCount);
        std::vector<std::string> log;
        int ticks = 0;
        auto destroying = [&](const std::string& what) {
            // Copies `what`, because the string made from the literal argument is gone before the
            // listener runs. The rest is held by reference, so the listener can reset the owning
            // pointer itself.
            return [&, what](platform::Event& e) {
                if (what == "timer") {
                    // Counted in the listener registered first, so the "other" listener writes the
                    // number of the same tick.
                    ++ticks;
                }
                log.push_back(what == "complete" ? what : what + " " + std::to_string(ticks));
                if (e.type() == c.destroyOn && ticks == c.destroyAtTick) {
                    // Destroys the timer while it is still calling this listener. The log entry is
                    // made before this, and nothing after it uses the timer or the event.
                    timer.reset();
                }
            };
        };
        auto h1 = timer->addEventListener(TimerEvent::TIMER, destroying("timer"));
        auto h2 = timer->addEventListener(
            TimerEvent::TIMER, [&](platform::Event&) { log.push_back("other " + std::to_string(ticks)); });
        auto h3 = timer->addEventListener(TimerEvent::TIMER_COMPLETE, destroying("complete"));
        auto h4 = timer->addEventListener(TimerEvent::TIMER_COMPLETE,
                                          [&](platform::Event&) { log.emplace_back("complete after"); });
        timer->start();
        time.advance(100);
        EXPECT_EQ(timer, nullptr);
        EXPECT_EQ(log, c.expected);
    }
}

TEST(Clock, LocalMidnightAndWallTime) {
    struct Case {
        double wall;
        // Minutes ahead of UTC, negative to the west.
        int tz;
        double midnight;
    };
    const double day = 86400000.0;
    // Each midnight is the wall time moved by the offset, cut to a whole day and moved back. In
    // the last case 23:00 less 5 hours is 18:00, cut to 00:00, which is 05:00 UTC.
    const Case cases[] = {
        {day * 100 + 5, 0, day * 100},
        {day * 100 + 3600000, 120,
         day * 100 - 7200000}, // 01:00 UTC is 03:00 at +2: midnight 22:00 UTC before
        {day * 100 + 23 * 3600000.0, -300, day * 100 + 5 * 3600000.0}, // 23:00 UTC is 18:00 at -5
    };
    for (const auto& c : cases) {
        platform::VirtualClock clock(c.wall, c.tz);
        EXPECT_DOUBLE_EQ(clock.localMidnight(clock.wallMs()), c.midnight) << c.wall << " tz " << c.tz;
    }
}
