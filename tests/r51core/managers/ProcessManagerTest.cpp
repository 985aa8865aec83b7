/*
 * Exercises the queue of calls put off to a later frame. callLater adds to the queue, and a frame
 * from the fixture's stage or the main loop runs what was waiting; calls added during that run
 * stay for the next. init connects the queue to a source of frames, and reset disconnects it
 * without emptying it. The tests pin down the order, the one-frame delay and what happens when a
 * call throws.
 */
#include "r51core/managers/ProcessManager.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Event.h"
#include "platform/core/UncaughtErrorEvent.h"
#include "support/VirtualTime.h"

using r51core::managers::ProcessManager;

namespace {

class ProcessManagerTest : public ::testing::Test {
protected:
    static ProcessManager& pm() { return ProcessManager::instance(); }
    void frame() { stage.dispatchEvent(platform::Event(platform::Event::ENTER_FRAME)); }

    platform::EventDispatcher stage;
    std::vector<std::string> log;
};

} // namespace

TEST_F(ProcessManagerTest, NeverRunsACallInTheFrameItWasQueuedIn) {
    pm().init(&stage);
    pm().callLater([&] {
        log.push_back("first");
        pm().callLater([&] { log.push_back("queued from inside"); });
    });
    pm().callLater([&] { log.push_back("second"); });
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "queued from inside"}));
    frame();
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(ProcessManagerTest, SelfRequeuingPollRunsOncePerFrame) {
    pm().init(&stage);
    int runs = 0;
    // Queues itself again until runs reaches 100. If a frame drained the queue until it was empty,
    // the first one would execute all 100.
    std::function<void()> poll = [&] {
        if (++runs < 100) {
            pm().callLater(poll);
        }
    };
    pm().callLater(poll);
    for (int f = 1; f <= 100; ++f) {
        frame();
        ASSERT_EQ(runs, f);
    }
    frame();
    EXPECT_EQ(runs, 100);
}

TEST_F(ProcessManagerTest, QueueSurvivesResetAndWaitsForInit) {
    pm().reset(); // before any init: nothing
    EXPECT_FALSE(pm().initialized());
    pm().callLater([&] { log.push_back("before init"); });
    frame();
    EXPECT_TRUE(log.empty());
    pm().init(&stage);
    pm().init(&stage); // a second init: still one subscription
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"before init"}));

    pm().callLater([&] { log.push_back("a"); });
    pm().reset();
    pm().callLater([&] { log.push_back("b"); });
    frame();
    frame();
    EXPECT_EQ(log.size(), 1u);
    // a was queued before the reset and b after it; neither ran in two frames without a
    // subscription, and both are kept in order.
    EXPECT_EQ(pm().queuedCount(), 2u);
    pm().init(&stage);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"before init", "a", "b"}));
}

TEST_F(ProcessManagerTest, EmptyCallIsRefused) {
    // Refused when queued, not when run, so the queue count stays at 0.
    EXPECT_THROW(pm().callLater(nullptr), platform::ArgumentError);
    EXPECT_EQ(pm().queuedCount(), 0u);
}

// On the main loop's own frames: the throw is an uncaught error, the loop goes on, and the calls
// behind the failing one run first on the next frame, before those queued since.
TEST_F(ProcessManagerTest, ThrowingCallEndsTheFrameRunAndTheRestKeepOrder) {
    testsupport::VirtualTime time;
    std::vector<std::string> errors;
    platform::ScopedListener onError = platform::MainLoop::instance().uncaughtErrorEvents().addEventListener(
        platform::UncaughtErrorEvent::UNCAUGHT_ERROR, [&](platform::Event& e) {
            errors.push_back(static_cast<platform::UncaughtErrorEvent&>(e).message);
            e.preventDefault();
        });
    // Without a stage the queue runs on the main loop, which reports what a call throws as an
    // event.
    pm().init();
    pm().callLater([&] { log.push_back("a"); });
    pm().callLater([&] { throw std::runtime_error("boom"); });
    pm().callLater([&] { log.push_back("c"); });
    pm().callLater([&] { log.push_back("d"); });
    time.advance(0); // one frame
    // boom stops the run after a; c and d stay at the head of the queue, so the next frame gives
    // c, d and then the call added in between.
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_EQ(errors, (std::vector<std::string>{"boom"}));
    pm().callLater([&] { log.push_back("queued after"); });
    time.advance(1000.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "d", "queued after"}));
}

// Another frame service that runs before the queue in the same frame (a tick, the frame clock's
// listeners) queues a call: it still waits for the next frame.
TEST_F(ProcessManagerTest, CallQueuedEarlierInTheSameFrameWaitsForTheNext) {
    testsupport::VirtualTime time;
    auto& loop = platform::MainLoop::instance();
    std::vector<std::pair<std::uint64_t, std::uint64_t>> queuedAndRun;
    loop.addFrameHandler(platform::FramePhase::Events, [&] {
        // Passed on by value, because the inner call runs a frame later, when frameCount has moved
        // on.
        std::uint64_t queuedIn = loop.frameCount();
        pm().callLater([&, queuedIn] { queuedAndRun.emplace_back(queuedIn, loop.frameCount()); });
    });
    pm().callLater([&] { queuedAndRun.emplace_back(0, loop.frameCount()); }); // before any frame
    pm().init();
    time.advance(1000.0 / 60 * 3); // four frames
    // The frames are numbered 1 to 4. What the handler queues in frame 1 runs in frame 2, and so
    // on; its call from frame 4 is still waiting, so there are four pairs and not five.
    EXPECT_EQ(queuedAndRun,
              (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{0, 1}, {1, 2}, {2, 3}, {3, 4}}));
}
