/*
 * Exercises the process-wide event bus: dispatch order and listener identity, the report of
 * listeners still registered, and joins that run a callback once a list of event types has
 * happened. Listeners are known by owner and method, or by a handle in the case of a lambda. A
 * join counts types sent through dispatchInitializationEvent before the wait as well as those
 * dispatched while it is waiting. All tests work on the one shared instance, and the table of
 * joins resets it before each row.
 */
#include "r51core/managers/GlobalEventManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/core/MainLoop.h"
#include "platform/core/UncaughtErrorEvent.h"
#include "r51core/events/P1DataEvent.h"

using r51core::managers::GlobalEventManager;

namespace {

// Writes name:type from one method and name/other:type from the other, so the log shows which
// registration was called. Being Trackable, it can be registered by bare pointer and drops off the
// bus when it is destroyed.
struct Listener : platform::Trackable {
    explicit Listener(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
    void onEvent(platform::Event& e) { log->push_back(name + ":" + e.type()); }
    void onOther(platform::Event& e) { log->push_back(name + "/other:" + e.type()); }
    std::vector<std::string>* log;
    std::string name;
};

struct SharedListener : std::enable_shared_from_this<SharedListener> {
    void onEvent(platform::Event&) { ++calls; }
    int calls = 0;
};

class GlobalEventManagerTest : public ::testing::Test {
protected:
    static GlobalEventManager& bus() { return GlobalEventManager::instance(); }
};

std::string report(const std::vector<std::string>& lines) {
    std::string out = "==== un removed event listeners ====\n\n";
    for (const auto& l : lines) {
        out += l + "\n";
    }
    return out + "========================\n";
}

} // namespace

TEST_F(GlobalEventManagerTest, DispatchOrderAndListenerIdentity) {
    std::vector<std::string> log;
    Listener a(&log, "a");
    Listener b(&log, "b");
    Listener c(&log, "c");
    bus().addEventListener("x", &a, &Listener::onEvent);
    bus().addEventListener("x", &b, &Listener::onEvent, false, 10);
    bus().addEventListener("x", &a, &Listener::onEvent); // same identity: one registration
    bus().addEventListener("x", &a, &Listener::onOther); // another method of the same owner
    bus().addEventListener("x", &c, &Listener::onEvent);
    bus().removeEventListener("x", &c, &Listener::onOther); // never registered: nothing changes
    bus().removeEventListener("y", &a, &Listener::onEvent);
    bus().dispatchEvent(platform::Event("x"));
    // b comes first for its priority 10; the rest gave none and keep the order of registration.
    // The repeated a neither runs twice nor moves behind a/other.
    EXPECT_EQ(log, (std::vector<std::string>{"b:x", "a:x", "a/other:x", "c:x"}));

    log.clear();
    bus().removeEventListener("x", &a, &Listener::onEvent);
    bus().dispatchEvent(platform::Event("x"));
    // Removal names owner and method together, so a's other method stays registered.
    EXPECT_EQ(log, (std::vector<std::string>{"b:x", "a/other:x", "c:x"}));
}

TEST_F(GlobalEventManagerTest, ReportCountsEachCallableOncePerType) {
    std::vector<std::string> log;
    Listener a(&log, "a");
    Listener b(&log, "b");
    EXPECT_EQ(bus().getReport(), report({}));

    bus().addEventListener("p1_data_arrived", &a, &Listener::onEvent);
    bus().addEventListener("p1_data_arrived", &a, &Listener::onEvent);
    bus().addEventListener("p1_data_arrived", &a, &Listener::onEvent, true); // capture: same callable
    bus().addEventListener("p1_data_arrived", &b, &Listener::onEvent);
    bus().addEventListener("time_elapsed", &b, &Listener::onEvent);
    // A lambda has no owner and method to name, so its handle is kept for the removal.
    auto handle = bus().addEventListener("time_elapsed", [](platform::Event&) {});
    // Four calls for p1_data_arrived count as 2: a's three share one callable, and b adds the
    // other.
    EXPECT_EQ(bus().getReport(), report({"p1_data_arrived\t=>\t2", "time_elapsed\t=>\t2"}));

    bus().removeEventListener("p1_data_arrived", &a, &Listener::onEvent);
    bus().removeEventListener("p1_data_arrived", &b, &Listener::onEvent);
    bus().removeEventListener(handle);
    // One removal takes a off the report, capture registration included, and a type whose count
    // has dropped to 0 has no line at all.
    EXPECT_EQ(bus().getReport(), report({"time_elapsed\t=>\t1"}));
}

TEST_F(GlobalEventManagerTest, RecordHoldsNothingAliveAndForgetsDeadOwners) {
    std::vector<std::string> log;
    auto shared = std::make_shared<SharedListener>();
    std::weak_ptr<SharedListener> watch = shared;
    bus().addEventListener("x", shared, &SharedListener::onEvent, false, 0, true);
    {
        Listener temp(&log, "temp");
        bus().addEventListener("y", &temp, &Listener::onEvent);
        platform::ScopedListener scoped = bus().addEventListener("z", [](platform::Event&) {});
        // Three listeners with three ways to end: x is weak and goes with its last shared_ptr, y
        // goes with the destruction of temp, and z with its scoped handle at the end of the block.
        EXPECT_EQ(bus().getReport(), report({"x\t=>\t1", "y\t=>\t1", "z\t=>\t1"}));
    }
    bus().dispatchEvent(platform::Event("x"));
    EXPECT_EQ(shared->calls, 1);
    shared.reset();
    EXPECT_TRUE(watch.expired()); // a weak registration did not keep it
    // temp was registered as a bare pointer and no longer exists, so this dispatch must not reach
    // it.
    bus().dispatchEvent(platform::Event("y"));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(bus().getReport(), report({}));
}

TEST_F(GlobalEventManagerTest, InitializationJoins) {
    using Types = std::vector<std::string>;
    struct Case {
        const char* name;
        Types before;  // types dispatched with dispatchInitializationEvent before the wait
        Types waitFor; // the wait's list
        Types after;   // types dispatched afterwards, with the plain dispatchEvent
        // Count right after the wait; a 1 here means the callback ran inside
        // waitOnInitializationEvents.
        int callsBeforeAfter;
        int callsAtEnd;
    };
    const Case cases[] = {
        {"empty list runs at once", {}, {}, {}, 1, 1},
        {"only happened types run at once", {"a", "b"}, {"a", "b"}, {}, 1, 1},
        {"waits for the missing type", {"a"}, {"a", "b"}, {"b"}, 0, 1},
        {"plain dispatch advances the join", {}, {"a", "b"}, {"b", "a"}, 0, 1},
        {"unrelated types do nothing", {}, {"a"}, {"c", "d"}, 0, 0},
        {"a type listed twice needs one dispatch", {}, {"a", "a"}, {"a"}, 0, 1},
        {"a second dispatch of a type does not run it again", {}, {"a"}, {"a", "a"}, 0, 1},
    };
    for (const auto& c : cases) {
        // Forgets the types that have happened. Otherwise a and b from the second row would still
        // count, and the third row's wait would run at once instead of holding at 0.
        bus().reset();
        for (const auto& t : c.before) {
            bus().dispatchInitializationEvent(platform::Event(t));
        }
        int calls = 0;
        bus().waitOnInitializationEvents(c.waitFor, [&] { ++calls; });
        EXPECT_EQ(calls, c.callsBeforeAfter) << c.name;
        for (const auto& t : c.after) {
            bus().dispatchEvent(platform::Event(t));
        }
        EXPECT_EQ(calls, c.callsAtEnd) << c.name;
    }
}

TEST_F(GlobalEventManagerTest, JoinsOnOneTypeAdvanceInOrderAndMarksLast) {
    std::vector<int> order;
    bus().waitOnInitializationEvents({r51core::events::P1DataEvent::P1_DATA_ARRIVED},
                                     [&] { order.push_back(1); });
    bus().waitOnInitializationEvents({"other", r51core::events::P1DataEvent::P1_DATA_ARRIVED},
                                     [&] { order.push_back(2); });
    bus().waitOnInitializationEvents({r51core::events::P1DataEvent::P1_DATA_ARRIVED},
                                     [&] { order.push_back(3); });
    bus().dispatchEvent(r51core::events::P1DataEvent(r51core::events::P1DataEvent::P1_DATA_ARRIVED));
    // The two lists that are now complete run in the order of waiting; the second is still short
    // of other and keeps its progress.
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    // The type stays happened: a later wait on it runs at once, and a callback that waits again
    // from inside the dispatch sees it happened too.
    bus().waitOnInitializationEvents({"p1_data_arrived"}, [&] { order.push_back(4); });
    bus().waitOnInitializationEvents({"other"}, [&] {
        bus().waitOnInitializationEvents({"other"}, [&] { order.push_back(6); });
        order.push_back(5);
    });
    bus().dispatchInitializationEvent(platform::Event("other"));
    // 2 was already waiting for other, so it precedes the new callback. That one waits on other
    // again, which has happened by now, so 6 is pushed inside the nested call and before 5.
    EXPECT_EQ(order, (std::vector<int>{1, 3, 4, 2, 6, 5}));
}

TEST_F(GlobalEventManagerTest, ThrowingJoinDoesNotStrandTheOthers) {
    std::vector<int> order;
    bus().waitOnInitializationEvents({"ready"}, [&] {
        order.push_back(1);
        throw platform::Error("first fails");
    });
    // Takes part in the same dispatch right behind the thrower: its step for ready must still be
    // counted, or later alone could not complete it below.
    bus().waitOnInitializationEvents({"ready", "later"}, [&] { order.push_back(2); });
    bus().waitOnInitializationEvents({"ready"}, [&] { order.push_back(3); });
    std::vector<std::string> errors;
    platform::ScopedListener guard = platform::MainLoop::instance().uncaughtErrorEvents().addEventListener(
        platform::UncaughtErrorEvent::UNCAUGHT_ERROR, [&](platform::Event& e) {
            errors.push_back(static_cast<platform::UncaughtErrorEvent&>(e).message);
            e.preventDefault();
        });
    bus().dispatchEvent(platform::Event("ready"));
    // The exception does not reach the caller of dispatchEvent; it comes out as an uncaught error
    // event.
    EXPECT_EQ(errors, (std::vector<std::string>{"first fails"}));
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    bus().dispatchEvent(platform::Event("later"));
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2}));
}
