/*
 * Feeds a `VariableTickProvider` with hand-set clock times and checks which objects are ticked, in
 * what order and with what values. A tick comes either from a direct `update` call or, once
 * `activate` has been called, from an `ENTER_FRAME` event, where the provider works out the
 * elapsed time from the clock. The provider passes the tick to its ticker managers, and the test
 * objects append each call to the fixture's `log`. Comparing that list therefore checks order as
 * well as values.
 */
#include "r51core/gameloop/VariableTickProvider.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/core/Event.h"
#include "r51core/gameloop/IRenderable.h"
#include "r51core/gameloop/IUpdateable.h"
#include "r51core/gameloop/RenderTickerManager.h"
#include "r51core/gameloop/UpdateTickerManager.h"
#include "support/VirtualTime.h"

using namespace r51core::gameloop;

namespace {

struct Tick {
    std::string who;
    std::int32_t now;
    double dt;
    bool operator==(const Tick&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `Tick`; it makes a failed comparison readable.
void PrintTo(const Tick& t, std::ostream* os) {
    *os << "{" << t.who << ", " << t.now << ", " << t.dt << "}";
}

struct Updater : IUpdateable {
    Updater(std::vector<Tick>* log, std::string name) : log(log), name(std::move(name)) {}
    void update(std::int32_t now, double dt) override {
        // Logged before the hook runs, so the tick is recorded even when the hook removes this
        // object.
        log->push_back({name, now, dt});
        if (onUpdate) {
            onUpdate();
        }
    }
    std::vector<Tick>* log;
    std::string name;
    std::function<void()> onUpdate;
};

struct Renderer : IRenderable {
    explicit Renderer(std::vector<Tick>* log) : log(log) {}
    void render(std::int32_t now, double dt) override { log->push_back({"render", now, dt}); }
    std::vector<Tick>* log;
};

struct Both : IUpdateable, IRenderable {
    explicit Both(std::vector<Tick>* log) : log(log) {}
    void update(std::int32_t now, double dt) override { log->push_back({"both.update", now, dt}); }
    void render(std::int32_t now, double dt) override { log->push_back({"both.render", now, dt}); }
    std::vector<Tick>* log;
};

// A ticked object that is neither updateable nor renderable, so neither default manager can take
// it.
struct Neither : ITickedObject {};

class TickProviderTest : public ::testing::Test {
protected:
    void frameAt(double ms) {
        // The clock is set first because the provider reads it while the event is being
        // dispatched.
        time.clock().setNow(ms);
        stage.dispatchEvent(platform::Event(platform::Event::ENTER_FRAME));
    }
    std::string message(const std::function<void()>& fn) {
        try {
            fn();
        } catch (const platform::Error& e) {
            return e.what();
        }
        return "no error";
    }

    testsupport::VirtualTime time;
    platform::EventDispatcher stage;
    std::vector<Tick> log;
};

} // namespace

TEST_F(TickProviderTest, DefaultManagersRenderFirstAndShareObjectsThatAreBoth) {
    VariableTickProvider provider(&stage);
    ASSERT_EQ(provider.tickerManagers().size(), 2u);
    // Lower priority numbers run first, which puts the `render` calls ahead of the `update` calls
    // within a tick.
    EXPECT_EQ(provider.tickerManagers()[0]->priority(), -100);
    EXPECT_EQ(provider.tickerManagers()[1]->priority(), 0);

    auto updater = std::make_shared<Updater>(&log, "update");
    auto renderer = std::make_shared<Renderer>(&log);
    auto both = std::make_shared<Both>(&log);
    provider.add(updater);
    provider.add(updater); // once in the list, called once a tick
    provider.add(renderer);
    provider.add(both);
    provider.update(7, 0.5);
    EXPECT_EQ(log,
              (std::vector<Tick>{
                  {"render", 7, 0.5}, {"both.render", 7, 0.5}, {"update", 7, 0.5}, {"both.update", 7, 0.5}}));

    log.clear();
    provider.remove(both); // one remove takes it out of both managers
    // Removing an updateable that was never added passes quietly, because a manager for its kind
    // exists; a refusal depends on the kind of object, not on whether it is registered.
    provider.remove(std::make_shared<Updater>(&log, "never added")); // no error
    provider.update(8, 0.25);
    EXPECT_EQ(log, (std::vector<Tick>{{"render", 8, 0.25}, {"update", 8, 0.25}}));
}

TEST_F(TickProviderTest, ObjectsNoManagerCanTakeAreRefused) {
    VariableTickProvider provider(&stage);
    EXPECT_EQ(message([&] { provider.add(std::make_shared<Neither>()); }),
              "Object added to TickProvider is not handled by an appropriate TickerManager.");
    EXPECT_EQ(message([&] { provider.remove(std::make_shared<Neither>()); }),
              "Object removed from TickProvider is not handled by an appropriate TickerManager.");

    // `false` leaves out the default managers, so even an updateable is refused until a manager
    // for its kind has been added.
    VariableTickProvider bare(&stage, false);
    auto updater = std::make_shared<Updater>(&log, "u");
    EXPECT_EQ(message([&] { bare.add(updater); }),
              "Object added to TickProvider is not handled by an appropriate TickerManager.");
    auto manager = bare.addTickerManager<UpdateTickerManager>(5);
    EXPECT_EQ(manager->owner(), &bare);
    bare.add(updater);
    bare.update(1, 0.001);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TickProviderTest, DisabledManagerIsSkippedUntilEnabledAgain) {
    VariableTickProvider provider(&stage);
    auto updater = std::make_shared<Updater>(&log, "u");
    provider.add(updater);
    // Index 1 is the update manager. Its tickers stay registered while it is off, and the skipped
    // tick is not made up later.
    provider.tickerManagers()[1]->setEnabled(false);
    provider.update(1, 0.001);
    EXPECT_TRUE(log.empty());
    provider.tickerManagers()[1]->setEnabled(true);
    provider.update(2, 0.002);
    EXPECT_EQ(log, (std::vector<Tick>{{"u", 2, 0.002}}));
}

TEST_F(TickProviderTest, FrameDeltasWithAManualClock) {
    struct Case {
        const char* name;
        double speed;
        std::vector<double> frames; // clock times after activate at 1000
        std::vector<Tick> expected;
        std::int32_t simulationTimeAtEnd;
    };
    // A tick's length is the clock gap times the speed. At speed 2 the gaps 16 and 4 give 32 and
    // 8, ending at 40. At 0.1 the gaps 5, 4 and 10 give 0.5, 0.4 and 1, so only the third frame
    // ticks.
    const Case cases[] = {
        {"one tick a frame, as long as the frame",
         1,
         {1016, 1033, 1100},
         {{"u", 16, 0.016}, {"u", 33, 0.017}, {"u", 100, 0.067}},
         100},
        {"speed 2 doubles each tick", 2, {1016, 1020}, {{"u", 32, 0.032}, {"u", 40, 0.008}}, 40},
        {"speed 0 delivers nothing and time stands", 0, {1016, 1050}, {}, 0},
        {"under 1 ms after scaling: no tick, the fraction is lost",
         0.1,
         {1005, 1009, 1019},
         {{"u", 1, 0.001}},
         1},
        {"no bound on a long gap", 1, {61000}, {{"u", 60000, 60.0}}, 60000},
        {"a frame at the same time gives no tick", 1, {1000, 1010}, {{"u", 10, 0.01}}, 10},
    };
    for (const auto& c : cases) {
        log.clear();
        // Set before `activate`, which takes the current clock time as the start of the first gap.
        // Each case has its own provider, so simulation time starts at 0 again.
        time.clock().setNow(1000);
        VariableTickProvider provider(&stage);
        provider.setSimulationSpeed(c.speed);
        auto ticker = std::make_shared<Updater>(&log, "u");
        provider.add(ticker);
        provider.activate();
        for (double f : c.frames) {
            frameAt(f);
        }
        // Has to stop the test on a mismatch, as the loop below uses the size of `log` to index
        // both lists.
        ASSERT_EQ(log.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < log.size(); ++i) {
            EXPECT_EQ(log[i].now, c.expected[i].now) << c.name << " tick " << i;
            EXPECT_DOUBLE_EQ(log[i].dt, c.expected[i].dt) << c.name << " tick " << i;
        }
        EXPECT_EQ(provider.simulationTime(), c.simulationTimeAtEnd) << c.name;
        provider.dispose();
    }
}

TEST_F(TickProviderTest, PauseStopsTicksAndUnpauseCountsOnlyFromThen) {
    time.clock().setNow(0);
    VariableTickProvider provider(&stage);
    auto ticker = std::make_shared<Updater>(&log, "u");
    provider.add(ticker);
    EXPECT_TRUE(provider.paused());
    frameAt(10); // not activated: not subscribed
    EXPECT_TRUE(log.empty());
    // The clock already stands at 10 here, so the frame at 20 is 10 ms long.
    provider.activate();
    provider.activate(); // one subscription
    frameAt(20);
    provider.pause();
    frameAt(500);
    time.clock().setNow(1000);
    // The gap is counted from 1000, so the frame at 1030 adds 30 ms to the 10 reached before the
    // pause, which gives 40.
    provider.unpause();
    frameAt(1030);
    EXPECT_EQ(log, (std::vector<Tick>{{"u", 10, 0.01}, {"u", 40, 0.03}}));
    provider.activate(); // simulation time restarts
    frameAt(1040);
    EXPECT_EQ(log.back(), (Tick{"u", 10, 0.01}));
}

TEST_F(TickProviderTest, TickersAddedOrRemovedDuringAPassDoNotDisturbTheOthers) {
    VariableTickProvider provider(&stage);
    auto a = std::make_shared<Updater>(&log, "a");
    auto b = std::make_shared<Updater>(&log, "b");
    auto c = std::make_shared<Updater>(&log, "c");
    auto late = std::make_shared<Updater>(&log, "late");
    // In the first pass `a` removes itself and `b` must still get its turn; `b` then removes `c`
    // before it is reached, so `c` never ticks, and `late` waits until the second pass.
    a->onUpdate = [&] {
        provider.remove(a); // removes itself, as the game-object framework does when it stops
        provider.add(late);
    };
    b->onUpdate = [&] { provider.remove(c); };
    provider.add(a);
    provider.add(b);
    provider.add(c);
    provider.update(1, 0.001);
    provider.update(2, 0.002);
    EXPECT_EQ(log,
              (std::vector<Tick>{{"a", 1, 0.001}, {"b", 1, 0.001}, {"b", 2, 0.002}, {"late", 2, 0.002}}));

    // A ticker that is gone is skipped.
    log.clear();
    // The hooks capture by reference, so this was the last owner of the object; the provider does
    // not keep its tickers alive.
    late.reset();
    provider.update(3, 0.003);
    EXPECT_EQ(log, (std::vector<Tick>{{"b", 3, 0.003}}));
}
