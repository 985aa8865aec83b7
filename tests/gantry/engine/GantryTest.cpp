/*
 * Checks that the facade starts once per process, refuses a second start without replacing the
 * manager, and passes deferred calls on to it. The tests rely on the fixture having the framework
 * running already.
 */
#include "gantry/engine/Gantry.h"

#include <gtest/gtest.h>

#include "gantry/GantryFixture.h"

using gantry::Gantry;

namespace {
class GantryFacadeTest : public gantrytest::GantryTest {};
} // namespace

TEST_F(GantryFacadeTest, StartsOncePerProcess) {
    EXPECT_TRUE(Gantry::started());
    gantry::ProcessManager* manager = Gantry::processManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(errorOf([] { Gantry::startup(); }), "You can only call Gantry.startup once.");
    EXPECT_EQ(Gantry::processManager(), manager); // the failed call changed nothing
    EXPECT_FALSE(manager->isTicking());           // started at its first use, not by startup
}

TEST_F(GantryFacadeTest, CallLaterForwardsToTheProcessManagerAndNeedsTheStart) {
    int calls = 0;
    Gantry::callLater([&] { ++calls; });
    // callLater does not start the manager but schedule does; its own call at 1000 ms is not due
    // here.
    pm().schedule(1000, [] {});
    pm().testAdvance(0);
    EXPECT_EQ(calls, 1);

    gantrytest::resetFramework();
    EXPECT_FALSE(Gantry::started());
    EXPECT_EQ(Gantry::processManager(), nullptr);
    EXPECT_NE(errorOf([] { Gantry::callLater([] {}); }), "no error");
}
