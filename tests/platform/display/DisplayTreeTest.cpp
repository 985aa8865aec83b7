/*
 * Checks the display tree's rules as objects are added, moved, removed and destroyed: which events
 * are heard and in what order, what the parent, stage and root links say, and which errors misuse
 * raises. Most event checks go through a Log, whose take() also empties it, so a comparison covers
 * just the steps since the last one. Further tests follow the content version, which rises through
 * the ancestors on a change, and the handling of filters and masks. The last test has its real
 * outcome at program exit, when a clip held by a static is destroyed.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "platform/core/Error.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using displaytest::Log;
using platform::Event;
using platform::Sprite;

namespace {

const std::vector<std::string> kTreeEvents = {Event::ADDED, Event::ADDED_TO_STAGE, Event::REMOVED,
                                              Event::REMOVED_FROM_STAGE};

class DisplayTree : public displaytest::StageFixture {};

} // namespace

TEST_F(DisplayTree, AddAndRemoveEventsReachTheSubtreeInOrder) {
    auto parent = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    auto grandchild = std::make_shared<Sprite>();
    // Linked before the log starts listening, so this add leaves no entry.
    child->addChild(grandchild);
    Log log;
    log.watch(*parent, "parent", kTreeEvents);
    log.watch(*child, "child", kTreeEvents);
    log.watch(*grandchild, "grand", kTreeEvents);

    parent->addChild(child); // off stage: only "added", bubbling to the parent
    EXPECT_EQ(log.take(), (std::vector<std::string>{"child:added", "parent:added"}));

    // Only the object handed to addChild gets "added", while "addedToStage" goes to its whole
    // subtree, parents before children. The latter does not bubble, or the parent would be listed
    // again for the child and the grandchild.
    stage->addChild(parent);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"parent:added", "parent:addedToStage",
                                                    "child:addedToStage", "grand:addedToStage"}));
    EXPECT_EQ(child->stage(), stage.get());
    // On stage, the root is the topmost object below the stage, not the stage itself. Once the
    // branch is detached, it is the top of that branch, as the last check shows.
    EXPECT_EQ(grandchild->root(), parent.get());

    // "removed" can bubble to the parent only because it is dispatched while the child is still
    // linked to it. The links are checked after the call returns, when they are cut.
    parent->removeChild(child);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"child:removed", "parent:removed",
                                                    "child:removedFromStage", "grand:removedFromStage"}));
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(grandchild->stage(), nullptr);
    EXPECT_EQ(grandchild->root(), child.get());
}

TEST_F(DisplayTree, StageIsStillReachableFromRemovalListeners) {
    auto child = std::make_shared<Sprite>();
    stage->addChild(child);
    platform::Stage* seen = nullptr;
    platform::DisplayObjectContainer* parentSeen = nullptr;
    // The event comes before the links are cut, so a listener can still reach the stage and the
    // parent to clean up. Both pointers start as null, so a listener that never ran fails the test
    // too.
    platform::ScopedListener h = child->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) {
        seen = child->stage();
        parentSeen = child->parent();
    });
    stage->removeChild(child);
    EXPECT_EQ(seen, stage.get());
    EXPECT_EQ(parentSeen, stage.get());
}

TEST_F(DisplayTree, ReparentingRemovesFromTheOldParentFirst) {
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    stage->addChild(a);
    stage->addChild(b);
    a->addChild(child);
    Log log;
    log.watch(*child, "child", kTreeEvents);
    // addChild does the removal from the old parent itself. Both parents are on the same stage,
    // yet the child gets the full removal and then the full addition, so its stage listeners run
    // for both.
    b->addChild(child);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"child:removed", "child:removedFromStage", "child:added",
                                                    "child:addedToStage"}));
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(b->getChildAt(0), child);
    EXPECT_EQ(child->parent(), b.get());
}

TEST_F(DisplayTree, AddingToTheSameParentOnlyMovesTheChild) {
    auto p = std::make_shared<Sprite>();
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    auto c = std::make_shared<Sprite>();
    p->addChild(a);
    p->addChild(b);
    p->addChild(c);
    Log log;
    log.watch(*a, "a", kTreeEvents);
    // Adding a child again moves it to the end: a b c becomes b c a, which puts it at index 2. No
    // tree event is dispatched, unlike a move between parents.
    p->addChild(a);
    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(p->getChildIndex(a.get()), 2);
    // Index 0 brings it back to the front, and the count of 3 shows that neither move left a
    // duplicate.
    p->addChildAt(a, 0);
    EXPECT_EQ(p->getChildIndex(a.get()), 0);
    EXPECT_EQ(p->numChildren(), 3);
}

TEST_F(DisplayTree, IndexOperations) {
    auto p = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<Sprite>> kids;
    for (const char* n : {"a", "b", "c", "d"}) {
        kids.push_back(std::make_shared<Sprite>());
        kids.back()->setName(n);
        p->addChild(kids.back());
    }
    auto names = [&] {
        std::string s;
        for (const auto& c : p->children()) {
            s += c->name();
        }
        return s;
    };
    // The index counts after the child is taken out: without a the list is b c d, and a goes in at
    // 3. The kids vector keeps the creation order throughout, so kids[0] stays a wherever it sits
    // in the parent.
    p->setChildIndex(kids[0].get(), 3);
    EXPECT_EQ(names(), "bcda");
    // kids[1] is b, now at 0, and kids[3] is d, now at 2; swapping them turns bcda into dcba.
    p->swapChildren(kids[1].get(), kids[3].get());
    EXPECT_EQ(names(), "dcba");
    p->swapChildrenAt(0, 1);
    EXPECT_EQ(names(), "cdba");
    EXPECT_EQ(p->getChildByName("b"), kids[1]);
    EXPECT_EQ(p->getChildByName("zz"), nullptr);
    // Both ends are inclusive: indices 1 and 2 of cdba are d and b, which leaves ca.
    p->removeChildren(1, 2);
    EXPECT_EQ(names(), "ca");
    // A container counts as containing itself.
    EXPECT_TRUE(p->contains(p.get()));
    EXPECT_TRUE(p->contains(kids[0].get()));
    EXPECT_FALSE(p->contains(kids[1].get()));
    p->removeChildren();
    EXPECT_EQ(p->numChildren(), 0);
    p->removeChildren(); // nothing left: no error
}

TEST_F(DisplayTree, ErrorsCarryTheRuntimeTexts) {
    auto p = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    auto stranger = std::make_shared<Sprite>();
    // With a single child, index 1 is already out of range for reading, removing and moving.
    p->addChild(child);
    // Each case must raise its own error name and ID. Two of the cases keep the tree free of
    // cycles: adding an object to itself gives 2024, and adding it to its own descendant gives
    // 2150.
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string name;
        int id;
    };
    const std::vector<Case> cases = {
        {"addChildAt past the end", [&] { p->addChildAt(stranger, 2); }, "RangeError", 2006},
        {"addChildAt negative", [&] { p->addChildAt(stranger, -1); }, "RangeError", 2006},
        {"getChildAt past the end", [&] { (void)p->getChildAt(1); }, "RangeError", 2006},
        {"removeChildAt past the end", [&] { p->removeChildAt(1); }, "RangeError", 2006},
        {"setChildIndex past the end", [&] { p->setChildIndex(child.get(), 1); }, "RangeError", 2006},
        {"removeChildren bad range", [&] { p->removeChildren(0, 5); }, "RangeError", 2006},
        {"remove a non-child", [&] { p->removeChild(stranger); }, "ArgumentError", 2025},
        {"index of a non-child", [&] { (void)p->getChildIndex(stranger.get()); }, "ArgumentError", 2025},
        {"add to itself", [&] { p->addChild(p); }, "ArgumentError", 2024},
        {"add to a descendant", [&] { child->addChild(p); }, "ArgumentError", 2150},
        {"add null", [&] { p->addChild(nullptr); }, "TypeError", 2007},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.name(), c.name) << c.what;
            EXPECT_EQ(e.errorID(), c.id) << c.what;
            // rfind from position 0 can match only at the start, so the text must open with, for
            // example, "Error #2006: "; the wording after that is not checked.
            EXPECT_EQ(std::string(e.what()).rfind("Error #" + std::to_string(c.id) + ": ", 0), 0u) << c.what;
        }
    }
    // The failed calls changed nothing.
    EXPECT_EQ(p->numChildren(), 1);
    EXPECT_EQ(stranger->parent(), nullptr);
    EXPECT_EQ(std::string(platform::RangeError("x").name()), "RangeError");
}

TEST_F(DisplayTree, ListenerThatReparentsDuringRemovalWins) {
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    a->addChild(child);
    bool moved = false;
    // The listener runs in the middle of a's removal, and b's addChild has to take the child out
    // of a as well. The flag keeps a nested "removed" from starting the move again.
    platform::ScopedListener h = child->addEventListener(Event::REMOVED, [&](Event&) {
        if (!moved) {
            moved = true;
            b->addChild(child);
        }
    });
    a->removeChild(child);
    // When the outer removal resumes, the child already belongs to b. It must leave that new link
    // alone and not take the child out a second time.
    EXPECT_EQ(child->parent(), b.get());
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(b->numChildren(), 1);
}

TEST_F(DisplayTree, DestroyedParentClearsChildLinks) {
    auto child = std::make_shared<Sprite>();
    {
        // This pointer is the parent's only owner, so the parent dies at the end of the block
        // while the child lives on. A parent link left in place would dangle.
        auto p = std::make_shared<Sprite>();
        p->addChild(child);
    }
    EXPECT_EQ(child->parent(), nullptr);
    // An object without a parent is its own root.
    EXPECT_EQ(child->root(), child.get());
}

TEST_F(DisplayTree, ContentVersionMovesUpTheTree) {
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    auto sibling = std::make_shared<Sprite>();
    outer->addChild(inner);
    outer->addChild(sibling);
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases share one inner sprite and run in order: "child removed" takes out the child that
    // the case before it added. An empty filter list counts as a change even though none were set,
    // whereas setX with the same value, checked at the end, does not.
    const std::vector<Case> cases = {
        {"x", [&] { inner->setX(5); }},
        {"alpha", [&] { inner->setAlpha(0.5); }},
        {"visible", [&] { inner->setVisible(false); }},
        {"graphics", [&] { inner->graphics()->lineTo(3, 3); }},
        {"graphics clear", [&] { inner->graphics()->clear(); }},
        {"filters", [&] { inner->setFilters({}); }},
        {"scrollRect", [&] { inner->setScrollRect(platform::Rectangle(0, 0, 5, 5)); }},
        {"child added", [&] { inner->addChild(std::make_shared<Sprite>()); }},
        {"child removed", [&] { inner->removeChildAt(0); }},
    };
    for (const auto& c : cases) {
        auto outerBefore = outer->contentVersion();
        auto innerBefore = inner->contentVersion();
        // The sibling is the control: a change climbs to the ancestors but must not spread
        // sideways.
        auto siblingBefore = sibling->contentVersion();
        c.change();
        EXPECT_GT(inner->contentVersion(), innerBefore) << c.what;
        EXPECT_GT(outer->contentVersion(), outerBefore) << c.what;
        EXPECT_EQ(sibling->contentVersion(), siblingBefore) << c.what;
    }
    auto before = outer->contentVersion();
    inner->setX(inner->x()); // no change, no new version
    EXPECT_EQ(outer->contentVersion(), before);
}

TEST_F(DisplayTree, FiltersAreCopiedInAndOut) {
    auto s = std::make_shared<Sprite>();
    auto glow = std::make_shared<platform::GlowFilter>(0x00FF00);
    s->setFilters({glow});
    glow->color = 0x0000FF; // changes nothing until set again
    auto got = s->filters();
    // Fatal, because the checks below index the first filter.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->kind(), "glow");
    EXPECT_EQ(std::static_pointer_cast<platform::GlowFilter>(got[0])->color, 0x00FF00u);
    // Nothing here sets cacheAsBitmap; having filters is enough to make it read true.
    EXPECT_TRUE(s->cacheAsBitmap());
}

TEST_F(DisplayTree, AMaskServesOneObjectAtATime) {
    auto first = std::make_shared<Sprite>();
    auto second = std::make_shared<Sprite>();
    auto m = std::make_shared<Sprite>();
    first->setMask(m);
    EXPECT_TRUE(m->isMask());
    // Giving the mask to a second object takes it from the first, whose mask becomes null.
    second->setMask(m);
    EXPECT_EQ(first->mask(), nullptr);
    EXPECT_EQ(second->mask(), m);
    auto before = second->contentVersion();
    // The mask is not a child of what it masks, so this change travels over the mask link and not
    // through the parents.
    m->graphics()->drawRect(0, 0, 1, 1); // a change of the mask changes what it masks
    EXPECT_GT(second->contentVersion(), before);
    second->setMask(nullptr);
    EXPECT_FALSE(m->isMask());
    {
        // The masked object dies while the mask lives on. Its end must clear the mask's link back
        // to it, the same link that carries version changes, or the setX below would follow it
        // into freed memory.
        auto masked = std::make_shared<Sprite>();
        masked->setMask(m);
    }
    EXPECT_FALSE(m->isMask()); // the masked object is gone
    m->setX(3);                // and no dangling link is followed
}

namespace {
// Destroyed after every function-local static of the display list: the destructors must not touch
// their bookkeeping after it is gone.
std::shared_ptr<platform::MovieClip> clipHeldByAStatic;
} // namespace

TEST(DisplayTeardown, ObjectsHeldByStaticsOutliveTheRegistries) {
    // The static pointer is ready before any test runs, while function-local statics are built on
    // first use. Statics are destroyed in reverse order, so those go first and the clip and its
    // child are destroyed after them.
    clipHeldByAStatic = std::make_shared<platform::MovieClip>();
    clipHeldByAStatic->addChild(std::make_shared<Sprite>());
    EXPECT_EQ(clipHeldByAStatic->numChildren(), 1); // the check is that the program ends cleanly
}
