#include "platform/core/EventDispatcher.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using platform::Event;
using platform::EventDispatcher;

namespace {

struct Recorder : platform::Trackable {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void onEvent(Event& e) { log->push_back(name + ":" + e.type()); }
    void onOther(Event& e) { log->push_back(name + "/other:" + e.type()); }
};

struct SharedRecorder : std::enable_shared_from_this<SharedRecorder> {
    int calls = 0;
    void onEvent(Event&) { ++calls; }
};

// A dispatcher with a fixed propagation path, as a display object has its ancestors.
struct Child : EventDispatcher {
    std::vector<std::shared_ptr<EventDispatcher>> ancestors;
    void collectAncestors(std::vector<std::shared_ptr<EventDispatcher>>& out) const override {
        out = ancestors;
    }
};

} // namespace

TEST(EventDispatcher, PriorityThenRegistrationOrder) {
    struct Case {
        std::vector<std::pair<std::string, int>> registrations; // name, priority
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {{{"a", 0}, {"b", 0}, {"c", 0}}, {"a", "b", "c"}},
        {{{"a", 0}, {"b", 5}, {"c", -1}}, {"b", "a", "c"}},
        {{{"a", 1}, {"b", 2}, {"c", 1}, {"d", 2}}, {"b", "d", "a", "c"}},
    };
    for (const auto& c : cases) {
        EventDispatcher d;
        std::vector<std::string> log;
        std::vector<platform::ListenerHandle> handles;
        for (const auto& [name, prio] : c.registrations) {
            handles.push_back(d.addEventListener(
                "x", [&log, name = name](Event&) { log.push_back(name); }, false, prio));
        }
        d.dispatchEvent(Event("x"));
        EXPECT_EQ(log, c.expected);
    }
}

TEST(EventDispatcher, IdentityAddTwiceAndRemoveUnknown) {
    EventDispatcher d;
    std::vector<std::string> log;
    Recorder r;
    r.log = &log;
    r.name = "r";
    d.addEventListener("x", &r, &Recorder::onEvent);
    d.addEventListener("x", &r, &Recorder::onEvent);           // same identity: no change
    d.addEventListener("x", &r, &Recorder::onEvent, false, 9); // same identity, other priority: no change
    d.addEventListener("x", &r, &Recorder::onOther);           // other method: another listener
    d.removeEventListener("x", &r, &Recorder::onEvent, true);  // other phase: unknown, no change
    d.removeEventListener("y", &r, &Recorder::onEvent);        // other type: unknown, no change
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"r:x", "r/other:x"}));

    log.clear();
    d.removeEventListener("x", &r, &Recorder::onEvent);
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"r/other:x"}));
}

TEST(EventDispatcher, MutationDuringDispatchFollowsTheSnapshotRule) {
    EventDispatcher d;
    std::vector<std::string> log;
    platform::ListenerHandle second;
    platform::ListenerHandle added;
    platform::ScopedListener first = d.addEventListener("x", [&](Event&) {
        log.push_back("first");
        second.remove(); // removed during dispatch: still called this time
        if (!added.active()) {
            added = d.addEventListener("x", [&](Event&) { log.push_back("added"); }); // not called this time
        }
    });
    second = d.addEventListener("x", [&](Event&) { log.push_back("second"); });
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST(EventDispatcher, DestroyedOwnerIsNeverCalled) {
    EventDispatcher d;
    std::vector<std::string> log;
    {
        Recorder gone;
        gone.log = &log;
        gone.name = "gone";
        d.addEventListener("x", &gone, &Recorder::onEvent); // strong, raw owner
    }
    d.dispatchEvent(Event("x"));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(d.hasEventListener("x")); // dropped once seen dead
}

TEST(EventDispatcher, WeakSharedOwnerIsNotKeptAliveStrongOneIs) {
    EventDispatcher d;
    auto weakOwner = std::make_shared<SharedRecorder>();
    auto strongOwner = std::make_shared<SharedRecorder>();
    std::weak_ptr<SharedRecorder> weakWatch = weakOwner;
    std::weak_ptr<SharedRecorder> strongWatch = strongOwner;
    d.addEventListener("x", weakOwner, &SharedRecorder::onEvent, false, 0, true);
    d.addEventListener("x", strongOwner, &SharedRecorder::onEvent);
    weakOwner.reset();
    strongOwner.reset();
    EXPECT_TRUE(weakWatch.expired());
    ASSERT_FALSE(strongWatch.expired());
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(strongWatch.lock()->calls, 1);
}

TEST(EventDispatcher, CancelAndStopImmediate) {
    EventDispatcher d;
    int after = 0;
    auto h1 = d.addEventListener("x", [](Event& e) {
        e.preventDefault();
        e.stopImmediatePropagation();
    });
    auto h2 = d.addEventListener("x", [&](Event&) { ++after; });
    EXPECT_FALSE(d.dispatchEvent(Event("x", false, true)));
    EXPECT_TRUE(d.dispatchEvent(Event("x", false, false))); // not cancelable: preventDefault does nothing
    EXPECT_EQ(after, 0);
}

TEST(EventDispatcher, RedispatchSendsAClone) {
    EventDispatcher a;
    EventDispatcher b;
    Event* seenByB = nullptr;
    Event original("x");
    platform::ScopedListener ha = a.addEventListener("x", [&](Event& e) { b.dispatchEvent(e); });
    platform::ScopedListener hb = b.addEventListener("x", [&](Event& e) {
        seenByB = &e;
        EXPECT_EQ(e.target(), &b);
    });
    a.dispatchEvent(original);
    EXPECT_NE(seenByB, nullptr);
    EXPECT_NE(seenByB, &original);
    EXPECT_EQ(original.target(), &a);
}

// A listener may destroy the very dispatcher it listens to (an owner dropping what it disposes). The
// dispatch survives it: the destroyed object's later listeners are not called on it, no later phase
// runs with the freed target, and the listeners already called keep their effects.
TEST(EventDispatcher, AListenerThatDestroysItsDispatcherEndsTheDispatchThere) {
    struct Case {
        const char* name;
        bool destroyInCapture; // the ancestor's capture listener destroys the target, else the target's own
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"at the target", false, {"capture", "target first"}},
        {"in the capture phase", true, {"capture"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        auto parent = std::make_shared<EventDispatcher>();
        auto child = std::make_unique<Child>();
        child->ancestors = {parent};
        auto capture = parent->addEventListener(
            "x",
            [&](Event&) {
                log.emplace_back("capture");
                if (c.destroyInCapture) {
                    child.reset();
                }
            },
            true);
        auto bubble = parent->addEventListener("x", [&](Event&) { log.emplace_back("bubble"); });
        auto first = child->addEventListener("x", [&](Event&) {
            log.emplace_back("target first");
            child.reset();
        });
        auto second = child->addEventListener("x", [&](Event&) { log.emplace_back("target second"); });
        Child* raw = child.get();
        raw->dispatchEvent(Event("x", true));
        EXPECT_EQ(child, nullptr);
        EXPECT_EQ(log, c.expected);
        // The ancestor is unharmed and its listeners still work; the handles of the dead object are inert.
        log.clear();
        parent->dispatchEvent(Event("x", true));
        EXPECT_EQ(log, (std::vector<std::string>{"bubble"}));
        EXPECT_FALSE(second.active());
        second.remove();
    }
}
