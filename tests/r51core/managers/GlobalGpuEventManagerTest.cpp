/*
 * Checks that listeners on this bus can be cleared one event type at a time, while a removal
 * without a type throws. Counters in the listeners show, by dispatching before and after, which of
 * them are still registered.
 */
#include "r51core/managers/GlobalGpuEventManager.h"

#include <gtest/gtest.h>

#include "platform/core/Error.h"

using r51core::managers::GlobalGpuEventManager;

TEST(GlobalGpuEventManager, RemovesListenersOfOneTypeButRefusesToRemoveAll) {
    auto& bus = GlobalGpuEventManager::instance();
    int hud = 0;
    int view = 0;
    platform::ScopedListener l1 = bus.addEventListener("WORLD_HUD_READY", [&](platform::Event&) { ++hud; });
    platform::ScopedListener l2 = bus.addEventListener(
        "WORLD_HUD_READY", [&](platform::Event&) { ++hud; }, true);
    platform::ScopedListener l3 = bus.addEventListener("SWITCHED_VIEW", [&](platform::Event&) { ++view; });

    try {
        bus.removeEventListeners();
        FAIL() << "expected an error";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(),
                     "Should not be removing all event listeners. Remove individual listeners insted");
    }
    // The refused call took nothing off: both types still answer.
    bus.dispatchEventWith("WORLD_HUD_READY");
    bus.dispatchEventWith("SWITCHED_VIEW");
    EXPECT_EQ(hud, 1); // the capture listener is not reached by a dispatch at the target
    EXPECT_EQ(view, 1);

    bus.removeEventListeners("WORLD_HUD_READY");
    EXPECT_FALSE(bus.hasEventListener("WORLD_HUD_READY"));
    bus.dispatchEventWith("WORLD_HUD_READY");
    bus.dispatchEventWith("SWITCHED_VIEW");
    EXPECT_EQ(hud, 1);
    // The removal stayed within its type: hud stands at 1 while view goes on to 2.
    EXPECT_EQ(view, 2);
}
