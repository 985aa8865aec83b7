/*
 * Drives a screen transition step by step with fake clouds and a clock moved by hand. A start
 * raises the blocker and waits for the quest column to close and the clouds to load; then the
 * intro plays, the idle callback runs under cover, and transitionComplete starts the outro. After
 * the outro the completion callback runs, but the transition stays current until clear, and the
 * blocker goes down 1500 ms later. Further cases bend that order: a second start, early or
 * repeated completion, clouds that fail, a start during the pending release, and a reset.
 */
#include "vess/ui/transitions/TransitionManager.h"

#include <gtest/gtest.h>

#include "r51core/managers/GlobalGpuEventManager.h"
#include "vess/managers/structures/IslandFixture.h"
#include "vess/ui/transitions/CloudsTransition.h"

namespace islandtest {
namespace {

using vess::ui::transitions::CloudsTransition;

class Transitions : public IslandFixture {
protected:
    // One list takes both callbacks and the global event, so a test can compare their order and
    // not just their number.
    Keys steps;
    platform::ListenerHandle gpuListener;

    void SetUp() override {
        IslandFixture::SetUp();
        listen({"transitionStarted"});
        gpuListener = r51core::managers::GlobalGpuEventManager::instance().addEventListener(
            "TRANSITION_COMPLETE", [this](platform::Event&) { steps.push_back("TRANSITION_COMPLETE"); });
        // The fake HUD then keeps the closing callbacks in a list, which holds the transition at
        // its first wait until closeColumn runs them.
        hud->holdClosingFlow = true;
    }
    void TearDown() override {
        // The listener captures this fixture but is registered with a global instance, so it has
        // to go before the fixture does; a later event would otherwise write into a destroyed
        // list.
        gpuListener.remove();
        IslandFixture::TearDown();
    }
    void start(bool into = true, std::shared_ptr<FakeMap> left = nullptr) {
        transitions.startTransition(
            CloudsTransition::create(), [this] { steps.push_back("complete"); }, "world", "qel",
            [this] { steps.push_back("idle"); }, into, left);
    }
    // Call it after a start has made clouds: back() on an empty list is undefined.
    [[nodiscard]] FakeClouds& clouds() const { return *world->clouds.back(); }
    void closeColumn() {
        // The callbacks are moved out first, so that one which queues another close while running
        // does not disturb the loop.
        auto pending = std::move(hud->closing);
        hud->closing.clear();
        for (auto& done : pending) {
            done();
        }
    }
};

TEST_F(Transitions, TheProtocolRunsUnderTheBlockerAndReleasesIt1500msAfterClear) {
    auto left = std::make_shared<FakeMap>();
    start(true, left);
    EXPECT_EQ(1, blocker->count());
    EXPECT_FALSE(left->touchable);
    EXPECT_EQ(1, left->draggingStops);
    EXPECT_TRUE(clouds().played.empty()) << "the quest column closes first";
    closeColumn();
    EXPECT_TRUE(clouds().played.empty()) << "the clouds are not loaded yet";
    clouds().emit("clouds_ready");
    EXPECT_EQ((Keys{"zoomin_in"}), clouds().played);
    EXPECT_EQ((Keys{"transition_view"}), hud->modes);
    clouds().emit("idle_started");
    EXPECT_EQ((Keys{"idle"}), steps);
    transitions.transitionComplete();
    EXPECT_EQ((Keys{"zoomin_in", "zoomin_out"}), clouds().played);
    clouds().emit("outro_complete");
    EXPECT_EQ((Keys{"idle", "TRANSITION_COMPLETE", "complete"}), steps);
    EXPECT_TRUE(clouds().disposed);
    EXPECT_TRUE(transitions.isTransitionActive()) << "current until the caller clears";
    transitions.clear();
    EXPECT_FALSE(transitions.isTransitionActive());
    // 1499 ms and then 1 ms place the release exactly at 1500 after clear, and the map left behind
    // becomes touchable at the same moment.
    time.advance(1499);
    EXPECT_EQ(1, blocker->count());
    EXPECT_FALSE(left->touchable);
    time.advance(1);
    EXPECT_EQ(0, blocker->count());
    EXPECT_TRUE(left->touchable);
}

TEST_F(Transitions, ASecondRequestIsRefusedAndItsCallbacksNeverRun) {
    start();
    bool ran = false;
    transitions.startTransition(
        CloudsTransition::create(), [&] { ran = true; }, "x", "y", [&] { ran = true; });
    // transitionStarted is sent for the refused request too, so the event counts requests, not
    // transitions that run.
    EXPECT_EQ((Keys{"transitionStarted", "transitionStarted"}), events);
    EXPECT_TRUE(sawTrace("WARNING: You are starting a new transition and there is already one active."));
    EXPECT_EQ(1, blocker->count());
    closeColumn();
    // All clouds are played to the end, so that a callback hooked to the refused request would
    // show itself.
    for (const auto& c : world->clouds) {
        c->emit("clouds_ready");
        c->emit("idle_started");
    }
    transitions.transitionComplete();
    for (const auto& c : world->clouds) {
        c->emit("outro_complete");
    }
    EXPECT_FALSE(ran);
    EXPECT_EQ("world", transitions.getFromLocation());
}

TEST_F(Transitions, EarlyAndRepeatedCompletion) {
    start();
    // Before the intro: no outro, the events go out; the clouds then rest covered.
    transitions.transitionComplete();
    EXPECT_EQ((Keys{"TRANSITION_COMPLETE"}), steps);
    EXPECT_TRUE(clouds().played.empty());
    closeColumn();
    clouds().emit("clouds_ready");
    clouds().emit("idle_started");
    EXPECT_EQ((Keys{"TRANSITION_COMPLETE", "idle"}), steps);
    // Twice while covered: the outro restarts, the completion runs once.
    transitions.transitionComplete();
    // The event goes out for both calls, while the completion callback waits for the outro and
    // runs once, even though outro_complete comes twice.
    transitions.transitionComplete();
    EXPECT_EQ((Keys{"zoomin_in", "zoomin_out", "zoomin_out"}), clouds().played);
    clouds().emit("outro_complete");
    clouds().emit("outro_complete");
    EXPECT_EQ((Keys{"TRANSITION_COMPLETE", "idle", "TRANSITION_COMPLETE", "TRANSITION_COMPLETE", "complete"}),
              steps);
}

TEST_F(Transitions, FailedCloudsRunWithoutCloudsInsteadOfBlockingForEver) {
    start(false);
    closeColumn();
    clouds().emit("clouds_failed");
    EXPECT_EQ((Keys{"idle"}), steps) << "covered at once";
    EXPECT_TRUE(sawTrace("the transition runs without clouds"));
    // With no outro to wait for, the completion callback runs inside this call and so precedes the
    // event, the reverse of the order with clouds.
    transitions.transitionComplete();
    EXPECT_EQ((Keys{"idle", "complete", "TRANSITION_COMPLETE"}), steps);
    transitions.clear();
    time.advance(1500);
    EXPECT_EQ(0, blocker->count());
}

TEST_F(Transitions, ANewTransitionTakesOverThePendingRelease) {
    start();
    closeColumn();
    clouds().emit("clouds_ready");
    clouds().emit("idle_started");
    transitions.transitionComplete();
    clouds().emit("outro_complete");
    transitions.clear();
    // The first release falls due 1500 ms after clear. The new start comes at 1000 and the clock
    // then reaches 2000, so a release still pending would have lowered the count to 0.
    time.advance(1000);
    start();
    EXPECT_EQ(1, blocker->count()) << "no second count";
    time.advance(1000);
    EXPECT_EQ(1, blocker->count()) << "the earlier release is cancelled";
    EXPECT_TRUE(transitions.holdsBlocker());
}

TEST_F(Transitions, ResetGivesTheBlockerBackAtOnceAndAcceptsTheNextStart) {
    start();
    closeColumn();
    // This copy keeps the clouds alive after the reset, so that the late event below can still be
    // sent from them.
    auto first = world->clouds.back();
    first->emit("clouds_ready");
    transitions.reset();
    EXPECT_EQ(0, blocker->count());
    EXPECT_TRUE(first->disposed);
    EXPECT_FALSE(transitions.isTransitionActive());
    first->emit("idle_started"); // a late event reaches nobody
    EXPECT_TRUE(steps.empty());
    start();
    EXPECT_TRUE(transitions.isTransitionActive());
    EXPECT_EQ(1, blocker->count());
}

} // namespace
} // namespace islandtest
