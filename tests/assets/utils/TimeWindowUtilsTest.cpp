/*
 * Tests a static queue that runs registered calls from the stage's frame event until the frame's
 * time budget is spent and leaves the rest for later frames. The fixture's `frame` advances a
 * started stage, and calls made by `work` use up budget by moving the virtual clock, so the
 * results do not depend on the speed of the machine. Stage, queue, window length and error
 * handling are all reached through the class rather than an object, so SetUp hands over a new
 * stage for each test.
 */
#include "assets/utils/TimeWindowUtils.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ProcessReset.h"
#include "platform/core/UncaughtErrorEvent.h"
#include "platform/gpu/Stage.h"
#include "support/VirtualTime.h"

using assets::utils::TimeWindowUtils;

namespace {

// A started stage driving the window on the virtual clock; calls spend time by moving the clock.
class TimeWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage->start();
        TimeWindowUtils::setStage(stage);
    }
    void frame() { stage->advanceTime(0.016); }
    // A call that logs its name and takes `ms` of the frame.
    TimeWindowUtils::Call work(const std::string& name, double ms = 0) {
        // The name and cost are copied because the call runs long after `work` returned. It logs
        // before it spends its time, so the log shows the order in which calls started.
        return [this, name, ms] {
            log.push_back(name);
            time.clock().setNow(time.clock().nowMs() + ms);
        };
    }

    // Declared before the stage, so the virtual clock is in place when the stage is built and is
    // destroyed after it.
    testsupport::VirtualTime time;
    std::shared_ptr<platform::gpu::Stage> stage = std::make_shared<platform::gpu::Stage>(100, 100);
    std::vector<std::string> log;
};

} // namespace

TEST_F(TimeWindowTest, RunsWhatFitsTheBudgetInOrderAndStopsListeningWhenDry) {
    // The budget is checked between calls: "a" ends at 15 ms and "b" may still start, but at 30 ms
    // the budget is spent and "c" waits for the next frame.
    for (const char* n : {"a", "b", "c"}) {
        TimeWindowUtils::registerForTimeWindow(work(n, 15));
    }
    EXPECT_TRUE(log.empty()) << "never runs inside registerForTimeWindow";
    EXPECT_TRUE(TimeWindowUtils::isListening());
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(TimeWindowUtils::isListening());

    // A call that overruns the window is not cut short, and the first call of a frame always runs.
    TimeWindowUtils::registerForTimeWindow(work("long", 50));
    // Costs nothing, yet waits a frame, because "long" has already used 50 ms.
    TimeWindowUtils::registerForTimeWindow(work("next"));
    EXPECT_TRUE(TimeWindowUtils::isListening());
    frame();
    EXPECT_EQ(log.back(), "long");
    frame();
    EXPECT_EQ(log.back(), "next");
}

TEST_F(TimeWindowTest, CallsQueuedByACallRunInTheSameFrameWhileTimeRemains) {
    TimeWindowUtils::registerForTimeWindow([this] {
        log.push_back("outer");
        // Registered while the queue is being run, so the run has to notice calls added behind the
        // current one instead of working through a fixed list.
        TimeWindowUtils::registerForTimeWindow(work("inner", 5));
    });
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
    EXPECT_FALSE(TimeWindowUtils::isListening());
}

TEST_F(TimeWindowTest, AZeroWindowRunsNothingAndKeepsListening) {
    // With no budget even the first call of a frame is held back, unlike a call that is merely
    // longer than the window. The queue never empties, so the listener stays.
    TimeWindowUtils::setTimeWindowLength(0);
    TimeWindowUtils::registerForTimeWindow(work("a"));
    frame();
    frame();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(TimeWindowUtils::queueLength(), 1u);
    EXPECT_TRUE(TimeWindowUtils::isListening());
}

TEST_F(TimeWindowTest, ErrorsAreTracedAndSkippedOrPropagatedWithTheRestWaiting) {
    std::vector<std::string> traced;
    // The sink writes to the local `traced`, so the previous sink is kept and put back before that
    // vector goes out of scope.
    auto old = platform::DebugOutput::setSink([&](std::string_view line) { traced.emplace_back(line); });
    TimeWindowUtils::registerForTimeWindow([] { throw std::runtime_error("bad call"); });
    TimeWindowUtils::registerForTimeWindow(work("after"));
    frame();
    // The failed call is dropped and does not end the frame: "after" runs in the same one.
    EXPECT_EQ(log, (std::vector<std::string>{"after"}));
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0].rfind("Error in TimeWindowUtils", 0), 0u);
    EXPECT_NE(traced[0].find("bad call"), std::string::npos);
    platform::DebugOutput::setSink(old);

    // Not caught: the error leaves the frame handler and is reported as uncaught, not traced here.
    std::vector<std::string> uncaught;
    platform::ScopedListener guard = platform::MainLoop::instance().uncaughtErrorEvents().addEventListener(
        platform::UncaughtErrorEvent::UNCAUGHT_ERROR, [&](platform::Event& e) {
            uncaught.push_back(static_cast<platform::UncaughtErrorEvent&>(e).message);
            // Keeps the default handling of an uncaught error from following, as this one is
            // expected.
            e.preventDefault();
        });
    TimeWindowUtils::setCatchErrors(false);
    TimeWindowUtils::registerForTimeWindow([] { throw std::runtime_error("loud"); });
    TimeWindowUtils::registerForTimeWindow(work("waits"));
    frame();
    EXPECT_EQ(uncaught, (std::vector<std::string>{"loud"}));
    // The error ended the frame's run, so "waits" has not been called yet.
    EXPECT_EQ(log.back(), "after");
    // The throwing call had left the queue before it ran; otherwise this frame would throw again
    // instead of reaching "waits".
    frame();
    EXPECT_EQ(log.back(), "waits");
}

TEST_F(TimeWindowTest, CallsWaitForAStageAndKeepAcrossASoftRestart) {
    TimeWindowUtils::setStage(nullptr);
    TimeWindowUtils::registerForTimeWindow(work("early"));
    EXPECT_FALSE(TimeWindowUtils::isListening());
    (void)platform::ProcessReset::resetAll(platform::ProcessReset::Scope::Start);
    EXPECT_EQ(TimeWindowUtils::queueLength(), 1u) << "the soft restart keeps queued calls";
    // Nothing is registered after this, so setting the stage must itself start the listening for
    // calls already waiting.
    TimeWindowUtils::setStage(stage);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"early"}));
}

TEST_F(TimeWindowTest, ACallWhoseOwnerARestartDisposedDoesNotReachIt) {
    struct Provider {
        std::vector<std::string>* log;
        void complete() { log->push_back("provider completed"); }
    };
    auto provider = std::make_shared<Provider>(Provider{&log});
    // The counterpart whose owner stays alive, to show that only the call of the disposed owner is
    // skipped.
    auto kept = std::make_shared<Provider>(Provider{&log});
    // The restart is queued first (as the shell queues it) and disposes the provider; the
    // provider's completion queued behind it must not run on the disposed object.
    TimeWindowUtils::registerForTimeWindow([&] {
        log.push_back("restart");
        // Drops the only strong reference. The queue must therefore hold owners weakly, or the
        // provider would live on and complete.
        provider.reset();
    });
    // The owner is passed to the call as an argument, so the lambda needs no capture that could
    // keep it alive.
    TimeWindowUtils::registerForTimeWindow<Provider>(provider, [](Provider& p) { p.complete(); });
    // Here the owner serves only as a sign of life: its type is erased and the call takes no
    // argument.
    TimeWindowUtils::registerForTimeWindow(std::weak_ptr<const void>(kept),
                                           [&] { log.push_back("kept ran"); });
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"restart", "kept ran"}));
    // The skipped call leaves the queue as well, so nothing remains to listen for.
    EXPECT_FALSE(TimeWindowUtils::isListening());
}
