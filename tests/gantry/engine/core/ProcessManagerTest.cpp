/*
 * Checks how the manager turns elapsed milliseconds into whole ticks of a third of 100 ms, and
 * what it runs as time moves on. Tests drive it either by frame, which goes through the platform's
 * main loop, or by testAdvance, which calls the manager directly. Virtual time grows by whole
 * ticks only and the rest is carried to the next advance, so many numbers below sit just under or
 * over a tick. In one advance the due thinks run before the onTick calls. Objects write into the
 * fixture's log, which take empties between checks.
 */
#include "gantry/engine/core/ProcessManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gantry/GantryFixture.h"
#include "gantry/engine/core/ScheduleObject.h"
#include "platform/core/UncaughtErrorEvent.h"

using gantry::IQueuedObject;
using gantry::ITickedObject;
using gantry::ProcessManager;

namespace {

// A queued object with a fixed due time that logs its name when it runs. The callback captures
// this, so it may be called only while the object is alive.
struct Think : IQueuedObject {
    Think(std::vector<std::string>* log, std::string name, std::int64_t time)
        : log(log), name(std::move(name)), time(time) {}
    [[nodiscard]] std::int64_t nextThinkTime() const override { return time; }
    [[nodiscard]] std::function<void()> nextThinkCallback() const override {
        return [this] { log->push_back(name); };
    }
    std::vector<std::string>* log;
    std::string name;
    std::int64_t time;
};

// Logs its name with the number of ticks handed to it, so "a:3" is one call covering three ticks.
// The entry is written before during runs, and so it is there even when during throws.
struct Ticked : ITickedObject {
    Ticked(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
    void onTick(double tickRate, std::uint32_t ticks) override {
        log->push_back(name + ":" + std::to_string(ticks));
        lastRate = tickRate;
        if (during) {
            during();
        }
    }
    std::vector<std::string>* log;
    std::string name;
    double lastRate = 0;
    std::function<void()> during;
};

class ProcessManagerTest : public gantrytest::GantryTest {
protected:
    std::shared_ptr<Think> think(const std::string& name, std::int64_t time) {
        return std::make_shared<Think>(&log, name, time);
    }
    std::shared_ptr<Ticked> ticked(const std::string& name) { return std::make_shared<Ticked>(&log, name); }
    // Hands over the entries and leaves the log empty, so each check sees only what ran since the
    // previous one.
    std::vector<std::string> take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
};

} // namespace

// Follows the remainder over four frames of 17 ms: 17, then 34 less a tick is 0.67, then 17.67,
// then 34.67 less a tick is 1.33. A think runs only once virtual time has passed its time; being
// equal is not enough.
TEST_F(ProcessManagerTest, SeventeenMillisecondFramesThroughTheMainLoop) {
    // Before the first start nothing is attached: deferred calls wait.
    pm().callLater([this] { log.push_back("deferred"); });
    frame(17);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(pm().isTicking());

    pm().queueObject(think("think@0", 0)); // starts the manager
    ASSERT_TRUE(pm().isTicking());

    struct Row {
        std::int64_t virtualTime;
        std::vector<std::string> ran;
    };
    const std::vector<Row> rows = {
        {0, {"deferred"}}, // 17 ms: no tick yet, the deferred call runs, the think at 0 does not
        {33, {"think@0"}}, // 34 ms: one tick adds 33 ms; 0 < 33
        {33, {}},          // 17.67 ms
        {66, {}},          // 34.67 ms: the second tick
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        frame(17);
        EXPECT_EQ(pm().virtualTime(), rows[i].virtualTime) << "frame " << i + 1;
        EXPECT_EQ(take(), rows[i].ran) << "frame " << i + 1;
    }
    // Four frames since the start make 68 ms, two ticks use 66.67, and the 1.33 left is 0.04 of a
    // tick.
    EXPECT_NEAR(pm().interpolationFactor(),
                (68 - 2 * ProcessManager::TICK_RATE_MS) / ProcessManager::TICK_RATE_MS, 1e-9);
    // Platform time counts the frame before the start as well, which virtual time does not.
    EXPECT_EQ(pm().platformTime(), 17 * 5);
}

TEST_F(ProcessManagerTest, AdvanceArithmeticAsATable) {
    struct Row {
        double frameMs;
        std::int64_t virtualTime; // after the frame, from 0
        double remainder;
    };
    // The fraction is dropped from the total of an advance, not from each tick: three ticks in one
    // go give 100, not 99.
    const std::vector<Row> rows = {
        {17, 0, 17},
        {34, 33, 34 - ProcessManager::TICK_RATE_MS},
        {66.67, 66, 66.67 - 2 * ProcessManager::TICK_RATE_MS},
        {100, 100, 0},
        {10000, 10000, 0}, // no cap on the ticks taken into virtual time
    };
    for (const auto& row : rows) {
        // A new framework for each row, so that virtual time and the carried remainder both begin
        // at 0.
        gantrytest::resetFramework();
        gantry::Gantry::startup();
        pm().schedule(1000000, [] {}); // started
        pm().testAdvance(row.frameMs);
        EXPECT_EQ(pm().virtualTime(), row.virtualTime) << row.frameMs;
        // The interpolation factor is the remainder as a share of one tick; multiplying by the
        // tick length gives milliseconds again.
        EXPECT_NEAR(pm().interpolationFactor() * ProcessManager::TICK_RATE_MS, row.remainder, 1e-9)
            << row.frameMs;
    }

    // The time scale applies to testAdvance only.
    pm().setTimeScale(2);
    const auto before = pm().virtualTime();
    // 50 ms at a scale of 2 count as 100 ms, which is three whole ticks.
    pm().testAdvance(50);
    EXPECT_EQ(pm().virtualTime(), before + 100);
    pm().seek(-100.7);
    EXPECT_EQ(pm().virtualTime(), 9999); // the sum truncated: 10100 - 100.7 = 9999.3
}

// A long frame moves virtual time by its full 300 ticks and runs the thinks due within it, sorted
// by time and not by queueing order. Only the tick count handed to onTick is capped at 3, in a
// single call per object.
TEST_F(ProcessManagerTest, ATenSecondFrameRunsEveryDueThinkInOrderAndTicksThreeTimesAtMost) {
    auto a = ticked("a");
    auto b = ticked("b");
    pm().addTickedObject(a);
    pm().addTickedObject(b);
    for (std::int64_t t : {9000, 100, 5000, 10000}) {
        pm().queueObject(think("t" + std::to_string(t), t));
    }
    frame(1); // the provider's first measured frame
    take();
    frame(10000);
    EXPECT_EQ(pm().virtualTime(), 10000);
    EXPECT_EQ(take(), (std::vector<std::string>{"t100", "t5000", "t9000", "a:3", "b:3"})); // t10000 waits
    EXPECT_DOUBLE_EQ(a->lastRate, ProcessManager::TICK_RATE);
}

TEST_F(ProcessManagerTest, DeferredCallsRunOnTheNextAdvanceNeverTheSameOne) {
    // A call this far off starts the manager and keeps a think pending without coming due in the
    // test. Other tests use it the same way.
    pm().schedule(1000000, [] {});
    pm().callLater([this] {
        log.push_back("outer");
        pm().callLater([this] { log.push_back("inner"); });
    });
    // An advance of 0 ms is enough: deferred calls need an advance, not a tick. One queued by a
    // running call is left for the next advance, so a call that queues itself again cannot hold up
    // a frame forever.
    pm().testAdvance(0);
    EXPECT_EQ(take(), (std::vector<std::string>{"outer"}));
    pm().testAdvance(0);
    EXPECT_EQ(take(), (std::vector<std::string>{"inner"}));
    pm().testAdvance(0);
    EXPECT_TRUE(take().empty());
}

// The throw ends the advance at once, but the calls not yet reached stay queued. They keep their
// place ahead of those added during the failed run, which in turn come before those added after
// it. The throwing call itself is not repeated.
TEST_F(ProcessManagerTest, AThrowingDeferredCallLetsTheCallsBehindItRunFirstNextTime) {
    pm().schedule(1000000, [] {});
    pm().callLater([this] { log.push_back("a"); });
    pm().callLater([this] {
        log.push_back("throws");
        pm().callLater([this] { log.push_back("queued during"); });
        throw platform::Error("deferred failure");
    });
    pm().callLater([this] { log.push_back("c"); });
    pm().callLater([this] { log.push_back("d"); });

    EXPECT_EQ(errorOf([&] { pm().testAdvance(40); }), "deferred failure");
    EXPECT_EQ(take(), (std::vector<std::string>{"a", "throws"}));
    EXPECT_EQ(pm().virtualTime(), 33); // the advance's time stays

    pm().callLater([this] { log.push_back("queued after"); });
    pm().testAdvance(0);
    EXPECT_EQ(take(), (std::vector<std::string>{"c", "d", "queued during", "queued after"}));
}

// Through the main loop the error does not reach the caller of frame: it arrives as an event, and
// the next frame carries on with the calls left over.
TEST_F(ProcessManagerTest, ErrorsOfAFrameReachTheLoopsUncaughtErrorHandling) {
    std::vector<std::string> uncaught;
    auto handle = platform::MainLoop::instance().uncaughtErrorEvents().addEventListener(
        platform::UncaughtErrorEvent::UNCAUGHT_ERROR, [&](platform::Event& e) {
            uncaught.push_back(static_cast<platform::UncaughtErrorEvent&>(e).message);
        });
    pm().schedule(1000000, [] {});
    pm().callLater([] { throw platform::Error("boom"); });
    pm().callLater([this] { log.push_back("behind"); });
    frame(17);
    ASSERT_EQ(uncaught.size(), 1u);
    EXPECT_NE(uncaught[0].find("boom"), std::string::npos);
    EXPECT_TRUE(log.empty());
    frame(17);
    EXPECT_EQ(take(), (std::vector<std::string>{"behind"}));
}

// An addition during an advance is put off, while a removal counts immediately: second has the
// lower priority, so its turn had not come when first removed it.
TEST_F(ProcessManagerTest, RegistrationAndRemovalInsideOnTick) {
    auto first = ticked("first");
    auto second = ticked("second");
    auto late = ticked("late");
    pm().addTickedObject(first, 5);
    pm().addTickedObject(second, 0);
    first->during = [&] {
        pm().addTickedObject(late, 10);        // waits for the next advance
        pm().removeTickedObject(second.get()); // acts at once
        first->during = nullptr;
    };
    pm().testAdvance(34);
    EXPECT_EQ(take(), (std::vector<std::string>{"first:1"}));
    pm().testAdvance(10); // no tick: registered at its start, not called
    EXPECT_TRUE(take().empty());
    // 0.67 and 10 ms were carried over, so 30 more make 40.67 and one tick. By now late is
    // registered, and its priority of 10 puts it before first.
    pm().testAdvance(30);
    EXPECT_EQ(take(), (std::vector<std::string>{"late:1", "first:1"}));
    EXPECT_LE(pm().pooledListCount(), ProcessManager::MAX_POOLED_LISTS);
}

// Higher numbers tick first, and equal ones in the order of registration.
TEST_F(ProcessManagerTest, PrioritiesOrderAndRepeatedRegistration) {
    auto low = ticked("low");
    auto mid1 = ticked("mid1");
    auto mid2 = ticked("mid2");
    auto high = ticked("high");
    pm().addTickedObject(mid1, 3);
    pm().addTickedObject(low, -2);
    pm().addTickedObject(mid2, 3);
    pm().addTickedObject(high, 7);
    pm().addTickedObject(low, 100); // registered already: stays at -2
    EXPECT_EQ(pm().registeredCount(), 4u);
    pm().testAdvance(34);
    EXPECT_EQ(take(), (std::vector<std::string>{"high:1", "mid1:1", "mid2:1", "low:1"}));

    // Removed and registered again: a new registration, at the end of its priority.
    pm().removeTickedObject(mid1.get());
    pm().addTickedObject(mid1, 3);
    pm().testAdvance(34);
    EXPECT_EQ(take(), (std::vector<std::string>{"high:1", "mid2:1", "mid1:1", "low:1"}));
}

// The object stays registered after its error, so it is removed before the second advance, which
// would otherwise throw again.
TEST_F(ProcessManagerTest, AnErrorInOnTickStillClearsTheAdvancingFlag) {
    auto bad = ticked("bad");
    bad->during = [] { throw platform::Error("tick failure"); };
    pm().addTickedObject(bad);
    EXPECT_EQ(errorOf([&] { pm().testAdvance(34); }), "tick failure");
    auto other = ticked("other");
    pm().addTickedObject(other); // not advancing any more: registered at once
    pm().removeTickedObject(bad.get());
    pm().testAdvance(34);
    EXPECT_EQ(take(), (std::vector<std::string>{"bad:1", "other:1"}));
}

TEST_F(ProcessManagerTest, ThinksIntoThePastAreRefusedAndEqualTimesWaitForTheNextMove) {
    pm().seek(500);
    auto past = think("past", 499);
    EXPECT_EQ(errorOf([&] { pm().queueObject(past); }),
              "Tried to queue something into the past, but no flux capacitor is present!");
    // The refused object leaves no trace: nothing is queued and the manager is not started by the
    // attempt.
    EXPECT_EQ(pm().thinkQueue().size(), 0u);
    EXPECT_FALSE(pm().isTicking());

    auto now = think("now", 500);
    pm().queueObject(now);
    pm().queueObject(now); // queued again: still one pending think
    EXPECT_EQ(pm().thinkQueue().size(), 1u);
    pm().testAdvance(10); // no tick: virtual time stays 500
    EXPECT_TRUE(take().empty());
    // The carried 10 ms and these 30 make one tick, virtual time moves to 533, and the think at
    // 500 is past due.
    pm().testAdvance(30);
    EXPECT_EQ(take(), (std::vector<std::string>{"now"}));

    auto removed = think("removed", 600);
    pm().queueObject(removed);
    pm().dequeueObject(removed.get());
    pm().dequeueObject(removed.get()); // not queued: nothing
    pm().testAdvance(1000);
    EXPECT_TRUE(take().empty());
}

// The delays are virtual milliseconds. The first 34 ms give one tick and a time of 33, which is
// short of 34, so only the negative delay runs; the second tick reaches 66.
TEST_F(ProcessManagerTest, ScheduledCallsRunInTimeOrderOnVirtualTime) {
    pm().schedule(100, [this] { log.push_back("100"); });
    pm().schedule(-50, [this] { log.push_back("-50"); }); // no lower bound
    pm().schedule(34, [this] { log.push_back("34"); });
    EXPECT_TRUE(pm().isTicking());
    pm().testAdvance(34);
    EXPECT_EQ(take(), (std::vector<std::string>{"-50"}));
    pm().testAdvance(34);
    EXPECT_EQ(take(), (std::vector<std::string>{"34"}));
    // 1.33 ms are carried, so 67 more complete two ticks and take the time past 100 whichever way
    // fractions fall.
    pm().testAdvance(67);
    EXPECT_EQ(take(), (std::vector<std::string>{"100"}));
}

// Being started and being attached are separate states: isTicking stays true under a pause, while
// frames reach the manager only when it is started and not paused.
TEST_F(ProcessManagerTest, StopAndPauseDetachTheTicker) {
    auto only = ticked("only");
    pm().addTickedObject(only);
    frame(1);
    frame(34);
    EXPECT_EQ(pm().virtualTime(), 33);
    EXPECT_EQ(take(), (std::vector<std::string>{"only:1"}));

    pm().removeTickedObject(only.get()); // the last one, no think queued: stops
    EXPECT_FALSE(pm().isTicking());
    frame(100);
    EXPECT_EQ(pm().virtualTime(), 33);

    pm().pause();
    pm().addTickedObject(only); // started, but paused: not attached
    EXPECT_TRUE(pm().isTicking());
    frame(100);
    EXPECT_EQ(pm().virtualTime(), 33);
    pm().unpause();
    frame(34);
    EXPECT_EQ(pm().virtualTime(), 66); // the span while detached is not added
    EXPECT_EQ(take(), (std::vector<std::string>{"only:1"}));
}

// The provider is made when the manager is first attached, not when it is started, so code that
// reads it must expect null while paused.
TEST_F(ProcessManagerTest, PausedAtTheFirstStartMakesTheProviderOnUnpause) {
    pm().pause();
    pm().schedule(10, [this] { log.push_back("due"); });
    EXPECT_EQ(pm().tickProvider(), nullptr);
    pm().unpause();
    ASSERT_NE(pm().tickProvider(), nullptr);
    frame(40);
    EXPECT_EQ(take(), (std::vector<std::string>{"due"}));
}

TEST_F(ProcessManagerTest, ThinkTimesPastTwoToThe31Work) {
    pm().seek(2147483647.0 - 1000);
    // Due at 3147482646, beyond the signed 32-bit maximum of 2147483647, yet it must wait behind
    // the think due in 2000 ms.
    pm().queueObject(think("far", pm().virtualTime() + 999999999));
    pm().queueObject(think("soon", pm().virtualTime() + 2000));
    pm().testAdvance(2100);
    EXPECT_GT(pm().virtualTime(), 2147483647);
    EXPECT_EQ(take(), (std::vector<std::string>{"soon"}));
    // seek takes a distance, not a target time: the sum lands past the far think, and the
    // following advance runs it.
    pm().seek(999999999);
    pm().testAdvance(34);
    EXPECT_EQ(take(), (std::vector<std::string>{"far"}));
}
