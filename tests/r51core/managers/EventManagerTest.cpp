/*
 * Checks that a deferred dispatch sends its own copy of the event on a later frame and owns the
 * target until then. The event ends with its block and the target is released after it, so neither
 * is held here when virtual time moves.
 */
#include "r51core/managers/EventManager.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Event.h"
#include "support/VirtualTime.h"

using r51core::managers::EventManager;

TEST(EventManager, DispatchesACopyOneFrameLaterAndKeepsTheTargetAlive) {
    testsupport::VirtualTime time;
    auto target = std::make_shared<platform::EventDispatcher>();
    std::vector<double> heardAt;
    platform::ScopedListener l = target->addEventListener(platform::Event::CHANGE, [&](platform::Event&) {
        heardAt.push_back(platform::MainLoop::instance().now());
    });
    std::weak_ptr<platform::EventDispatcher> watch = target;
    {
        platform::Event change(platform::Event::CHANGE);
        EventManager::dispatchEventLater(target, change);
    } // the caller's event is gone; the copy goes out
    target.reset();
    // 16 ms falls short of the frame at 1000 / 60 = 16.67 ms; one more reaches it.
    time.advance(16);
    EXPECT_TRUE(heardAt.empty());
    EXPECT_FALSE(watch.expired());
    time.advance(1);
    ASSERT_EQ(heardAt.size(), 1u);
    EXPECT_DOUBLE_EQ(heardAt[0], 1000.0 / 60);
    EXPECT_TRUE(watch.expired()); // released once dispatched
}
