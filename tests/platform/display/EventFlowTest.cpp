/*
 * Dispatches events through a three-level chain of sprites and checks which listeners run, in what
 * order and with what event state. Listeners append to a local log or set a flag, and the record
 * is compared with the expected path: capture from the root down, the target, then bubbling back
 * up. Some listeners change the tree, release a node or throw while the dispatch is running, to
 * show that the rest of the path is still walked.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "platform/core/Error.h"
#include "platform/core/MainLoop.h"
#include "platform/core/UncaughtErrorEvent.h"
#include "platform/display/Sprite.h"

using platform::Event;
using platform::EventPhase;
using platform::Sprite;

namespace {

// The links run root, mid, leaf, and the members hold their own reference to each sprite, so a
// test can detach one without destroying it.
struct Tree {
    std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> mid = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> leaf = std::make_shared<Sprite>();
    Tree() {
        root->addChild(mid);
        mid->addChild(leaf);
    }
};

} // namespace

TEST(DisplayEventFlow, CaptureTargetBubbleOverTheAncestors) {
    struct Case {
        const char* what;
        bool bubbles;
        std::string stopAt; // "node/phase" where a listener calls stopPropagation
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"bubbling", true, "", {"root/capture", "mid/capture", "leaf/target", "mid/bubble", "root/bubble"}},
        {"not bubbling", false, "", {"root/capture", "mid/capture", "leaf/target"}},
        {"stopped in capture", true, "mid/capture", {"root/capture", "mid/capture"}},
        {"stopped at target", true, "leaf/target", {"root/capture", "mid/capture", "leaf/target"}},
        {"stopped while bubbling",
         true,
         "mid/bubble",
         {"root/capture", "mid/capture", "leaf/target", "mid/bubble"}},
    };
    for (const auto& c : cases) {
        Tree t;
        std::vector<std::string> log;
        std::vector<platform::ScopedListener> hs;
        auto listen = [&](Sprite& s, const std::string& name) {
            // Each node gets a capture and a non-capture listener. The leaf still logs at most one
            // line, because its capture listener is not called in the target phase.
            for (bool capture : {true, false}) {
                // name is copied since the string passed in is a temporary that dies when listen
                // returns, while the listener runs later. The sprite can be held by reference
                // because the tree outlives the dispatch.
                hs.emplace_back(s.addEventListener(
                    "ping",
                    [&, name](Event& e) {
                        std::string phase = e.eventPhase() == EventPhase::Capturing  ? "capture"
                                            : e.eventPhase() == EventPhase::AtTarget ? "target"
                                                                                     : "bubble";
                        std::string entry = name + "/" + phase;
                        log.push_back(entry);
                        EXPECT_EQ(e.target(), t.leaf.get());
                        EXPECT_EQ(e.currentTarget(), &s);
                        // In the case that stops at mid/capture the log ends after root/capture
                        // and mid/capture: neither the target nor the bubbling listeners run.
                        if (entry == c.stopAt) {
                            e.stopPropagation();
                        }
                    },
                    capture));
            }
        };
        listen(*t.root, "root");
        listen(*t.mid, "mid");
        listen(*t.leaf, "leaf");
        t.leaf->dispatchEvent(Event("ping", c.bubbles));
        EXPECT_EQ(log, c.expected) << c.what;
    }
}

TEST(DisplayEventFlow, AncestorListIsTakenOnceAtDispatch) {
    // A listener that takes the leaf off the tree mid-dispatch does not shorten the path.
    Tree t;
    std::vector<std::string> log;
    // The leaf is cut from mid while its own listener runs. mid and root must still hear the
    // event, so the path cannot be read from parent pointers along the way.
    auto h1 = t.leaf->addEventListener("ping", [&](Event&) {
        log.push_back("leaf");
        t.mid->removeChild(t.leaf);
    });
    auto h2 = t.mid->addEventListener("ping", [&](Event&) { log.push_back("mid"); });
    auto h3 = t.root->addEventListener("ping", [&](Event&) { log.push_back("root"); });
    t.leaf->dispatchEvent(Event("ping", true));
    EXPECT_EQ(log, (std::vector<std::string>{"leaf", "mid", "root"}));
    EXPECT_EQ(t.leaf->parent(), nullptr);
}

TEST(DisplayEventFlow, AncestorsStayAliveForTheDispatch) {
    auto leaf = std::make_shared<Sprite>();
    std::weak_ptr<Sprite> weakMid;
    bool midHeard = false;
    {
        auto mid = std::make_shared<Sprite>();
        mid->addChild(leaf);
        weakMid = mid;
        auto h = mid->addEventListener("ping", [&](Event&) { midHeard = true; });
        // The only owner of `mid` is this scope; the leaf's listener drops the last reference.
        auto drop = leaf->addEventListener("ping", [&](Event&) { mid.reset(); });
        leaf->dispatchEvent(Event("ping", true));
        // The leaf's listener has given up mid's only outside owner by now, so remove has to work
        // on a handle whose sprite may already be gone.
        h.remove();
    }
    EXPECT_TRUE(midHeard);
    EXPECT_TRUE(weakMid.expired());
}

TEST(DisplayEventFlow, WillTriggerSeesAncestorListeners) {
    Tree t;
    EXPECT_FALSE(t.leaf->willTrigger("ping"));
    // The listener sits two levels above the leaf: willTrigger looks along the ancestors,
    // hasEventListener at the leaf alone.
    auto h = t.root->addEventListener("ping", [](Event&) {});
    EXPECT_TRUE(t.leaf->willTrigger("ping"));
    EXPECT_FALSE(t.leaf->hasEventListener("ping"));
}

// The runtime reports a listener's error as uncaught and goes on with the remaining listeners of
// the dispatch, at the same node and after it, in every phase.
TEST(DisplayEventFlow, AThrowingListenerIsReportedAndTheRestOfTheDispatchRuns) {
    // Serves both as the list of throwers and as the expected log, since a listener logs its name
    // before it throws. The two leaf entries cover a throw with another listener still waiting at
    // the same node.
    const std::vector<std::string> everyone = {"root/capture", "mid/capture", "leaf/target",
                                               "leaf/target2", "mid/bubble",  "root/bubble"};
    for (const std::string& thrower : everyone) {
        SCOPED_TRACE(thrower);
        Tree t;
        std::vector<std::string> log;
        std::vector<std::string> errors;
        // Registered anew for each thrower and declared after errors, so it is destroyed before
        // the vector its listener writes to.
        platform::ScopedListener guard =
            platform::MainLoop::instance().uncaughtErrorEvents().addEventListener(
                platform::UncaughtErrorEvent::UNCAUGHT_ERROR, [&](Event& e) {
                    const auto& u = static_cast<platform::UncaughtErrorEvent&>(e);
                    errors.push_back(u.target + "|" + u.message);
                    e.preventDefault();
                });
        std::vector<platform::ScopedListener> hs;
        auto listen = [&](Sprite& s, const std::string& name, bool capture) {
            hs.emplace_back(s.addEventListener(
                "ping",
                [&, name](Event& e) {
                    EXPECT_EQ(e.currentTarget(), &s) << name << " after an earlier listener threw";
                    log.push_back(name);
                    if (name == thrower) {
                        e.preventDefault(); // what a listener did before it threw still counts
                        throw platform::Error("broken " + name);
                    }
                },
                capture));
        };
        listen(*t.root, "root/capture", true);
        listen(*t.mid, "mid/capture", true);
        listen(*t.leaf, "leaf/target", false);
        listen(*t.leaf, "leaf/target2", false);
        listen(*t.mid, "mid/bubble", false);
        listen(*t.root, "root/bubble", false);

        // A named event rather than a temporary, because its phase and current target are read
        // after the dispatch. It is cancelable, so the thrower's preventDefault makes
        // dispatchEvent return false.
        Event ping("ping", true, true);
        EXPECT_FALSE(t.leaf->dispatchEvent(ping));
        EXPECT_EQ(log, everyone);
        // One report per dispatch: with mid/capture throwing, errors holds just
        // listener:ping|broken mid/capture.
        EXPECT_EQ(errors, (std::vector<std::string>{"listener:ping|broken " + thrower}));
        EXPECT_EQ(ping.eventPhase(), EventPhase::None);
        EXPECT_EQ(ping.currentTarget(), nullptr);

        // The next dispatch starts clean: at its own target, in the target phase.
        log.clear();
        errors.clear();
        EventPhase seenPhase = EventPhase::None;
        auto h = t.root->addEventListener("pong", [&](Event& e) { seenPhase = e.eventPhase(); });
        EXPECT_TRUE(t.root->dispatchEvent(Event("pong", true, true)));
        EXPECT_EQ(seenPhase, EventPhase::AtTarget);
        EXPECT_TRUE(errors.empty());
    }
}
