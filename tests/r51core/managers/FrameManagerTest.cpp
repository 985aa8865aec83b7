/*
 * Checks the time reports that the frame manager sends over the global event bus. A frame comes in
 * from a stage or from the main loop, the manager dispatches a TimeElapsedEvent, and the fixture's
 * listener records its three values. The clock is virtual and is set by hand or advanced, so the
 * intervals are exact. Frames count once init has run, and reset ends the reports until the next
 * init.
 */
#include "r51core/managers/FrameManager.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Event.h"
#include "r51core/events/TimeElapsedEvent.h"
#include "r51core/managers/GlobalEventManager.h"
#include "support/VirtualTime.h"

using r51core::events::TimeElapsedEvent;
using r51core::managers::FrameManager;
using r51core::managers::GlobalEventManager;

namespace {

struct Seen {
    double elapsed;
    int current;
    int last;
    bool operator==(const Seen&) const = default;
};

class FrameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        listener = GlobalEventManager::instance().addEventListener(
            TimeElapsedEvent::TYPE, [this](platform::Event& e) {
                auto& t = static_cast<TimeElapsedEvent&>(e);
                seen.push_back({t.elapsedTime(), t.currentFrameTime(), t.lastFrameTime()});
                // Listeners' own time counts in the interval reported one frame later.
                time.clock().setNow(time.clock().nowMs() + workMs);
            });
    }
    // One frame at the given clock time.
    void frameAt(double ms) {
        time.clock().setNow(ms);
        stage.dispatchEvent(platform::Event(platform::Event::ENTER_FRAME));
    }

    testsupport::VirtualTime time;
    platform::EventDispatcher stage;
    platform::ScopedListener listener;
    std::vector<Seen> seen;
    double workMs = 0;
};

} // namespace

TEST_F(FrameManagerTest, EachEventCarriesTheIntervalOfTheFrameBefore) {
    time.clock().setNow(1000);
    FrameManager::instance().init(&stage);
    workMs = 5;
    frameAt(1016); // stamp taken after the listener: 1021
    frameAt(1040); // 1045
    frameAt(1100);
    // The first event has no earlier frame and repeats the init stamp with 0 elapsed. After that
    // each one reports the interval before it: at 1040 it is 1021 - 1000 = 21 ms, at 1100 it is
    // 1045 - 1021 = 24 ms.
    EXPECT_EQ(seen, (std::vector<Seen>{{0, 1000, 1000}, {0.021, 1021, 1000}, {0.024, 1045, 1021}}));
    EXPECT_DOUBLE_EQ(FrameManager::instance().elapsedTime(), 0.024);
}

TEST_F(FrameManagerTest, SilentBeforeInitAndAfterResetAndInitRestartsTheStamps) {
    FrameManager::instance().reset(); // before any init: nothing
    frameAt(10);
    EXPECT_TRUE(seen.empty());
    time.clock().setNow(100);
    FrameManager::instance().init(&stage);
    FrameManager::instance().init(&stage); // still one subscription
    frameAt(150);
    ASSERT_EQ(seen.size(), 1u);
    FrameManager::instance().reset();
    frameAt(200);
    EXPECT_EQ(seen.size(), 1u);
    time.clock().setNow(500);
    FrameManager::instance().init(&stage);
    frameAt(520);
    frameAt(530);
    // The second init stamps 500, so the gap since the frame at 150 is not reported: 520 gives 0
    // elapsed and 530 gives 520 - 500 = 20 ms.
    EXPECT_EQ(seen, (std::vector<Seen>{{0, 100, 100}, {0, 500, 500}, {0.02, 520, 500}}));
}

TEST_F(FrameManagerTest, RunsOnTheMainLoopFramesWithoutAStage) {
    FrameManager::instance().init();
    time.advance(1000.0 / 60 * 3); // frames at 0, 16.7, 33.3 and 50 ms
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], (Seen{0, 0, 0}));
    // Stamps are whole milliseconds, cut from 16.67 and 33.33, so the intervals come out as 16 - 0
    // = 16 and 33 - 16 = 17.
    EXPECT_EQ(seen[2], (Seen{0.016, 16, 0}));
    EXPECT_EQ(seen[3], (Seen{0.017, 33, 16}));
}
