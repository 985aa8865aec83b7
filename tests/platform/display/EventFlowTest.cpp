#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "platform/display/Sprite.h"

using platform::Event;
using platform::EventPhase;
using platform::Sprite;

namespace {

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
            for (bool capture : {true, false}) {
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
        h.remove();
    }
    EXPECT_TRUE(midHeard);
    EXPECT_TRUE(weakMid.expired());
}

TEST(DisplayEventFlow, WillTriggerSeesAncestorListeners) {
    Tree t;
    EXPECT_FALSE(t.leaf->willTrigger("ping"));
    auto h = t.root->addEventListener("ping", [](Event&) {});
    EXPECT_TRUE(t.leaf->willTrigger("ping"));
    EXPECT_FALSE(t.leaf->hasEventListener("ping"));
}
