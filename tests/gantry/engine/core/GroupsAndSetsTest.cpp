/*
 * Checks how objects enter and leave the three places that refer to them: the lookup by name or
 * alias, their owning group, and the sets they were added to. Initializing an object registers it
 * and puts it in the current group, so the tests steer membership by calling setCurrentGroup
 * before they make objects. Destroying a group destroys its members too, whereas destroying a set
 * leaves them alive. The vector filled by Logged shows which objects were destroyed and in what
 * order.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gantry/GantryFixture.h"
#include "gantry/engine/Gantry.h"
#include "gantry/engine/core/GTGroup.h"
#include "gantry/engine/core/GTObject.h"
#include "gantry/engine/core/GTSet.h"
#include "gantry/engine/core/NameManager.h"

using gantry::Gantry;
using gantry::GTGroup;
using gantry::GTObject;
using gantry::GTSet;

namespace {

// Notes its name before handing on to the base class, so the log holds the order in which destroy
// was entered. The vector is borrowed and must still exist whenever destroy runs.
struct Logged : GTObject {
    explicit Logged(std::vector<std::string>* log) : log(log) {}
    void destroy() override {
        log->push_back(name());
        GTObject::destroy();
    }
    std::vector<std::string>* log;
};

class GroupsAndSetsTest : public gantrytest::GantryTest {
protected:
    std::shared_ptr<Logged> object(const std::string& name, const std::string& alias = {}) {
        auto o = std::make_shared<Logged>(&destroyed);
        o->initialize(name, alias);
        return o;
    }
    std::shared_ptr<GTSet> set(const std::string& name) {
        auto s = std::make_shared<GTSet>();
        s->initialize(name);
        return s;
    }
    gantry::NameManager& names() { return *Gantry::nameManager(); }

    std::vector<std::string> destroyed;
};

} // namespace

TEST_F(GroupsAndSetsTest, TheFacadeMakesAnUngroupedRootGroupThatNewObjectsJoin) {
    auto root = Gantry::rootGroup();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "RootGroup");
    EXPECT_EQ(root->owningGroup(), nullptr);
    EXPECT_EQ(Gantry::lookup("RootGroup"), root);
    EXPECT_EQ(Gantry::currentGroup(), root);

    auto a = object("a");
    EXPECT_EQ(a->owningGroup(), root.get());
    EXPECT_EQ(root->getItem(0), a);
    EXPECT_EQ(root->getItem(1), nullptr);
    EXPECT_EQ(root->getItem(-1), nullptr);

    // Initialized while the root group is still current, so this group becomes a member of the
    // root; only objects made after setCurrentGroup join it.
    auto other = std::make_shared<GTGroup>();
    other->initialize("other");
    Gantry::setCurrentGroup(other);
    auto b = object("b");
    EXPECT_EQ(b->owningGroup(), other.get());
    EXPECT_EQ(errorOf([] { Gantry::setCurrentGroup(nullptr); }),
              "You cannot set the currentGroup to null; it must always be a valid GTGroup.");
    EXPECT_EQ(Gantry::currentGroup(), other);
}

// An object is found under its name and its alias, and each key leads to the newest object that
// claimed it. Destroying an older claimant must compare before erasing, or a living object would
// lose its lookup.
TEST_F(GroupsAndSetsTest, RegistryClashesAndRemovalOnlyOfEntriesStillLeadingToTheObject) {
    auto first = object("door");
    auto second = object("door");
    EXPECT_TRUE(
        logged("A GTObject with the name door already exists. Future lookups by this name will return "
               "the newest object. Did you mean to make an entity a template?"));
    EXPECT_TRUE(logged("Registering GTObject 'door', alias ''"));
    EXPECT_EQ(Gantry::lookup("door"), second);
    first->destroy(); // the entry leads to the second: untouched
    EXPECT_EQ(Gantry::lookup("door"), second);
    second->destroy();
    EXPECT_EQ(Gantry::lookup("door"), nullptr);

    // A name equal to another object's alias takes that key over.
    auto aliased = object("hatch", "exit");
    auto named = object("exit");
    EXPECT_EQ(Gantry::lookup("exit"), named);
    aliased->destroy(); // "exit" leads to `named` now
    EXPECT_EQ(Gantry::lookup("exit"), named);
    EXPECT_EQ(Gantry::lookup("hatch"), nullptr);
    named->destroy();
    EXPECT_EQ(Gantry::lookup("exit"), nullptr);
}

TEST_F(GroupsAndSetsTest, ValidateNameFindsTheFirstFreeNumberedName) {
    auto door = object("door");
    auto door1 = object("door1");
    // "door" and "door1" are both taken, so counting goes on to 2; a free name such as "gate"
    // comes back without a number.
    EXPECT_EQ(names().validateName("door"), "door2");
    EXPECT_EQ(names().validateName("gate"), "gate");
}

TEST_F(GroupsAndSetsTest, DestroyingAGroupDestroysItsMembersLastFirstAndTakesThemOutOfEverything) {
    auto group = std::make_shared<GTGroup>();
    group->initialize("group");
    Gantry::setCurrentGroup(group);
    auto one = object("one");
    auto two = object("two");
    auto three = object("three");
    // Back to the root before the set is made: were "tags" a member of the group, it would be
    // destroyed along with it and could not show that "two" left a living set.
    Gantry::setCurrentGroup(Gantry::rootGroup());
    auto tags = set("tags");
    tags->add(two);

    group->destroy();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"three", "two", "one"}));
    EXPECT_EQ(group->length(), 0);
    EXPECT_EQ(tags->length(), 0);
    EXPECT_EQ(two->setCount(), 0u);
    for (const char* n : {"one", "two", "three", "group"}) {
        EXPECT_EQ(Gantry::lookup(n), nullptr) << n;
    }
    EXPECT_EQ(one->owningGroup(), nullptr);
    // The root held the group at 0 and "tags" at 1; "tags" moving up to 0 shows that no gap is
    // left.
    EXPECT_EQ(Gantry::rootGroup()->getItem(0)->name(), "tags"); // the group left the root group
}

TEST_F(GroupsAndSetsTest, OwningGroupMovesAndRefusesNull) {
    auto a = object("a");
    auto b = object("b");
    auto root = Gantry::rootGroup();
    // The root holds a at 0 and b at 1 beforehand; leaving and joining again swaps them.
    a->setOwningGroup(root); // the same group: to its end
    EXPECT_EQ(root->getItem(0), b);
    EXPECT_EQ(root->getItem(1), a);
    EXPECT_EQ(errorOf([&] { a->setOwningGroup(nullptr); }),
              "Must always be in a group - cannot set owningGroup to null!");
    EXPECT_EQ(a->owningGroup(), root.get());
}

TEST_F(GroupsAndSetsTest, SetMembership) {
    auto tags = set("tags");
    auto a = object("a");
    EXPECT_TRUE(tags->add(a));
    EXPECT_FALSE(tags->add(a)); // held once
    EXPECT_FALSE(tags->add(tags));
    EXPECT_EQ(tags->length(), 1);
    EXPECT_TRUE(tags->contains(*a));
    EXPECT_EQ(a->setCount(), 1u);

    auto stranger = object("stranger");
    EXPECT_FALSE(tags->remove(*stranger));
    EXPECT_FALSE(tags->remove(*tags));
    EXPECT_TRUE(tags->remove(*a));
    EXPECT_EQ(a->setCount(), 0u);
    // The object's own record of its sets is checked too: after the removal it no longer lists
    // this one, so a second note throws.
    EXPECT_EQ(errorOf([&] { a->noteOutOfSet(*tags); }), "Removed object from set that it isn't in.");
}

TEST_F(GroupsAndSetsTest, ClearOfASetDestroysItsMembersDestroyDoesNot) {
    auto cleared = set("cleared");
    auto a = object("a");
    auto b = object("b");
    cleared->add(a);
    cleared->add(b);
    // The members are destroyed from the last to the first, as in a group, and leave the registry
    // as well.
    cleared->clear();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(Gantry::lookup("a"), nullptr);

    auto kept = set("kept");
    auto c = object("c");
    kept->add(c);
    kept->destroy();
    EXPECT_TRUE(kept->isDestroyed());
    EXPECT_EQ(Gantry::lookup("c"), c); // alive and registered
    EXPECT_EQ(Gantry::lookup("kept"), nullptr);
    EXPECT_EQ(kept->length(), 0);
    EXPECT_EQ(kept->getItem(0), nullptr);
    // The unary plus turns each lambda into a plain function pointer; without it the three would
    // have different types and could not share one list. Reading the length or an item of a
    // destroyed set still answers, but these three calls throw.
    for (auto* op : {+[](GTSet&s, std::shared_ptr<GTObject> o) { s.add(o); },
                     +[](GTSet&s, std::shared_ptr<GTObject> o) { (void)s.contains(*o); },
                     +[](GTSet&s, std::shared_ptr<GTObject>) { s.destroy(); }}) {
        EXPECT_EQ(errorOf([&] { op(*kept, c); }), "Accessing destroy()'ed set.");
    }
}

TEST_F(GroupsAndSetsTest, ADestroyedSetIsStillReachedByItsFormerMember) {
    auto member = object("member");
    {
        auto tags = set("tags");
        tags->add(member);
        tags->destroy();
    } // nothing but the member holds the set now
    // Destroying the set did not clear the member's link to it, and that link is what keeps the
    // set's memory valid until the member goes.
    EXPECT_EQ(member->setCount(), 1u);
    // Cleared so that only lines written by the member's own destruction are counted.
    debugLines.clear();
    member->destroy();
    EXPECT_EQ(member->setCount(), 0u);
    int deadSetLines = 0;
    for (const auto& line : debugLines) {
        deadSetLines += line.find("Removed item from dead GTSet.") != std::string::npos;
    }
    EXPECT_EQ(deadSetLines, 1);
}
