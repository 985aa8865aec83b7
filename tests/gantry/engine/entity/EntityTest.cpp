/*
 * Checks how an entity owns its components, how the pool recycles entities and how property paths
 * are resolved. Adding a component either registers it at once or, while the entity defers, queues
 * it until initialize ends the deferral; resets follow the registrations. Recording components
 * write these hooks to the fixture's vector, which take() empties between steps. The path tests
 * build one entity with nested parts and reach it through "@" for its own components and "#" for a
 * named object.
 */
#include "gantry/engine/entity/Entity.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gantry/GantryFixture.h"
#include "gantry/engine/Gantry.h"
#include "gantry/engine/core/NameManager.h"
#include "gantry/engine/entity/EntityPool.h"
#include "gantry/engine/entity/PropertyReference.h"
#include "gantry/engine/entity/TestComponents.h"

using gantry::Entity;
using gantry::EntityPool;
using gantry::PropertyReference;
using gantrytest::Part;
using gantrytest::recording;
using gantrytest::RecordingComponent;
using korvex::injection::FieldValue;

namespace {

class EntityTest : public gantrytest::GantryTest {
protected:
    EntityTest() {
        gantrytest::registerTestTypes();
        RecordingComponent::log = &hooks;
    }
    ~EntityTest() override { RecordingComponent::log = nullptr; }

    // An allocated entity still defers; initialize ends that and registers the name. Components
    // added to the result are therefore registered immediately.
    std::shared_ptr<Entity> entity(const std::string& name) {
        auto e = EntityPool::allocateEntity();
        e->initialize(name);
        return e;
    }
    // Hands over the log and leaves it empty, so each comparison covers only the hooks since the
    // previous call.
    std::vector<std::string> take() { return std::exchange(hooks, {}); }

    std::vector<std::string> hooks;
};

} // namespace

TEST_F(EntityTest, HookOrderWhenAddingRemovingAndDestroying) {
    auto e = entity("e");
    auto a = recording("a");
    auto b = recording("b");
    EXPECT_TRUE(e->addComponent(a, "a"));
    // With no deferral open, a single addition runs its add hook and then a reset pass straight
    // away.
    EXPECT_EQ(take(), (std::vector<std::string>{"a.add", "a.reset"}));
    EXPECT_TRUE(e->addComponent(b, "b"));
    // The reset pass covers the whole entity, not just the newcomer: "a" is reset again because
    // "b" joined it.
    EXPECT_EQ(take(), (std::vector<std::string>{"b.add", "a.reset", "b.reset"}));
    EXPECT_TRUE(a->isRegistered());
    EXPECT_EQ(a->owner(), e.get());
    EXPECT_EQ(a->name(), "a");

    e->removeComponent(a);
    // Removal also triggers a reset pass, and the removed component is no longer part of it.
    EXPECT_EQ(take(), (std::vector<std::string>{"a.remove", "b.reset"}));
    EXPECT_FALSE(a->isRegistered());
    EXPECT_EQ(a->owner(), nullptr);
    // Owner and name are both cleared, so the component carries no trace of its old entity. Its
    // log entries still read "a" because the tag is separate from the name.
    EXPECT_EQ(a->name(), "");

    auto c = recording("c");
    e->addComponent(c, "c");
    take();
    e->destroy();
    EXPECT_EQ(take(), (std::vector<std::string>{"b.remove", "c.remove"})); // no resets
}

TEST_F(EntityTest, ComponentsAddedWhileDeferringRegisterInOrderThenResetOnce) {
    auto e = EntityPool::allocateEntity(); // defers until initialised
    EXPECT_TRUE(e->deferring());
    e->addComponent(recording("one"), "one");
    e->addComponent(recording("two"), "two");
    e->addComponent(recording("three"), "three");
    // Adding while deferred only queues: not even the add hooks have run.
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(e->pendingCount(), 3u);
    e->initialize("assembled");
    EXPECT_EQ(take(), (std::vector<std::string>{"one.add", "two.add", "three.add", "one.reset", "two.reset",
                                                "three.reset"}));
}

TEST_F(EntityTest, AComponentAddedByAResetHookStartsOneMorePass) {
    auto e = entity("e");
    auto a = recording("a");
    // The addition happens in the middle of a reset pass. "late" is registered at once, and a
    // further pass then resets both components. The recording component drops its callback before
    // running it, so the second "a.reset" doesn't add another one.
    a->onResetDo = [&](RecordingComponent&) { e->addComponent(recording("late"), "late"); };
    e->addComponent(a, "a");
    EXPECT_EQ(take(), (std::vector<std::string>{"a.add", "a.reset", "late.add", "a.reset", "late.reset"}));
}

TEST_F(EntityTest, RefusedAdditionsAndRemovals) {
    auto e = entity("e");
    auto other = entity("other");
    auto first = recording("first");
    e->addComponent(first, "slot");
    // The name decides, not the object. The newcomer is turned away and the slot keeps its first
    // holder.
    EXPECT_FALSE(e->addComponent(recording("second"), "slot"));
    EXPECT_TRUE(logged("A component with name slot already exists on this entity (e)."));
    EXPECT_EQ(e->lookupComponentByName("slot"), first);
    // A component has one owner at a time; it must be removed from "e" before "other" could take
    // it. The refused call leaves the owner as it was.
    EXPECT_FALSE(other->addComponent(first, "taken"));
    EXPECT_TRUE(logged("The component taken already has an owner. (other)"));
    EXPECT_EQ(first->owner(), e.get());

    // An empty name draws a warning about later trouble.
    e->addComponent(recording("nameless"), "");
    EXPECT_TRUE(logged("A component name was not specified. This might cause problems later."));

    take();
    other->removeComponent(first);
    EXPECT_TRUE(logged("The component slot is not owned by this entity. (other)"));
    auto stray = recording("stray");
    // The owner is set by hand, so the ownership test passes and the removal gets as far as the
    // search, which finds nothing. The double space in the expected line is the stray's empty
    // name.
    stray->setOwner(e.get());
    e->removeComponent(stray);
    EXPECT_TRUE(logged("The component  was not found on this entity. (e)"));
    // None of the refused calls ran a hook, so a refusal can't leave a component half removed.
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(first->isRegistered());
}

TEST_F(EntityTest, APendingComponentCannotBeRemovedAndDestroyLeavesItToThePool) {
    auto e = EntityPool::allocateEntity();
    auto pending = recording("pending");
    e->addComponent(pending, "pending");
    e->removeComponent(pending); // it has no name until registered
    // Both names are empty here: the component gets its name on registration, and the entity gets
    // its name from initialize.
    EXPECT_TRUE(logged("The component  was not found on this entity. ()"));
    EXPECT_EQ(e->pendingCount(), 1u);

    e->destroy();
    EXPECT_TRUE(take().empty()); // neither registered nor unregistered
    EXPECT_FALSE(pending->isRegistered());
    auto again = EntityPool::allocateEntity(); // the same object, reclaimed
    EXPECT_EQ(again, e);
    // The recycled object must not bring its old queue along. If it did, the initialize below
    // would register "pending" and its hooks would show in the log.
    EXPECT_EQ(again->pendingCount(), 0u);
    again->initialize("fresh");
    EXPECT_TRUE(take().empty());
}

TEST_F(EntityTest, RegisteringTwiceAndUnregisteringAnUnregisteredComponentThrow) {
    auto c = recording("c");
    auto e = entity("e");
    // Registers the component directly, without going through addComponent, to reach the
    // component's own check against a second registration.
    c->registerComponent(e.get(), "c");
    EXPECT_EQ(errorOf([&] { c->registerComponent(e.get(), "c"); }),
              "Trying to register an already-registered component!");
    c->unregister();
    EXPECT_EQ(errorOf([&] { c->unregister(); }), "Trying to unregister an unregistered component!");
}

TEST_F(EntityTest, LookupsByNameClassAndInterface) {
    auto e = entity("e");
    auto a = recording("a");
    auto b = recording("b");
    e->addComponent(a, "a");
    e->addComponent(b, "b");
    // Dotted and double-colon spellings both work, and the first matching component in order of
    // addition is returned.
    EXPECT_EQ(e->lookupComponentByType("tests.gantry.RecordingComponent"), a);
    EXPECT_EQ(e->lookupComponentByType("tests.gantry::IMarker"), a);
    // A base class matches both components, so the plural lookup returns two where the singular
    // one stops at "a".
    EXPECT_EQ(e->lookupComponentsByType("com.gantry.entity.EntityComponent").size(), 2u);
    EXPECT_EQ(e->lookupComponentByType("tests.gantry::Part"), nullptr);
    EXPECT_EQ(e->lookupComponentByType<RecordingComponent>(), a);
    EXPECT_EQ(gantry::Gantry::nameManager()->lookupComponentByName("e", "b"), b);
    EXPECT_EQ(gantry::Gantry::nameManager()->lookupComponentByName("nobody", "b"), nullptr);
}

TEST_F(EntityTest, DestroyTellsListenersAndThePoolHandsEntitiesBackLastFirst) {
    auto e = entity("e");
    int told = 0;
    auto handle =
        e->eventDispatcher().addEventListener(Entity::ENTITY_DESTROYED, [&](platform::Event&) { ++told; });
    e->destroy();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(gantry::Gantry::lookup("e"), nullptr);

    // Empties the pool first. The destroyed "e" would otherwise lie in it below the three made
    // next.
    EntityPool::reset();
    std::vector<std::shared_ptr<Entity>> made;
    for (int i = 0; i < 3; ++i) {
        made.push_back(entity("n" + std::to_string(i)));
    }
    for (auto& m : made) {
        m->destroy();
    }
    // Last in, first out: n0, n1 and n2 were destroyed in that order, so made[2] comes back first
    // and made[1] after it.
    EXPECT_EQ(EntityPool::allocateEntity(), made[2]);
    EXPECT_EQ(EntityPool::allocateEntity(), made[1]);

    EntityPool::reset();
    // The bound is inclusive on purpose of the count: with a capacity of 1024 the loop discards
    // 1025 entities, one more than fits.
    for (std::size_t i = 0; i <= EntityPool::CAPACITY; ++i) {
        EntityPool::discard(std::make_shared<Entity>());
    }
    EXPECT_EQ(EntityPool::heldCount(), EntityPool::CAPACITY); // the 1025th was not kept
}

namespace {
// One entity "hero" with a component "stats" holding a part with an inner part.
class PropertyPathTest : public EntityTest {
protected:
    // Fixes the values the path tests read: value 7, part.size 3 and part.inner.label "deep". The
    // final take() drops the hooks logged by adding the component.
    PropertyPathTest() {
        hero = entity("hero");
        stats = recording("stats");
        stats->value = 7;
        stats->part = std::make_shared<Part>();
        stats->part->size = 3;
        stats->part->inner = std::make_shared<Part>();
        stats->part->inner->label = "deep";
        hero->addComponent(stats, "stats");
        take();
    }
    std::shared_ptr<Entity> hero;
    std::shared_ptr<RecordingComponent> stats;
};
} // namespace

TEST_F(PropertyPathTest, ReadingThroughTheMarkers) {
    struct Row {
        std::string path;
        FieldValue expected;
        std::string diagnostic; // empty: none expected
    };
    // A text that none of the fields holds, so a row that expects it proves that the default was
    // returned.
    const FieldValue fallback("fallback");
    // The rows draw the line between two kinds of miss. "@stats.missing" fails only at the last
    // part and gives an empty value in silence; "@stats.part.gone.size" fails on the way there, so
    // it gives the fallback and a diagnostic. The empty path gives the fallback without a word.
    const std::vector<Row> rows = {
        {"@stats.value", FieldValue(std::int32_t{7}), ""},
        {"@stats.part.size", FieldValue(std::int32_t{3}), ""},
        {"@stats.part.inner.label", FieldValue("deep"), ""},
        {"@stats", FieldValue(stats), ""}, // the component itself
        {"#hero.stats.value", FieldValue(std::int32_t{7}), ""},
        {"#hero.stats", FieldValue(stats), ""},
        {"@stats.missing", FieldValue(), ""}, // the parent exists: no value, no diagnostic
        {"@nobody.value", fallback,
         "Could not resolve component named 'nobody' for property '@nobody.value'"},
        {"#ghost.stats.value", fallback,
         "Could not resolve named object named 'ghost' for property '#ghost.stats.value'"},
        {"#hero.none.value", fallback,
         "Could not find component 'none' on named entity 'hero' for property '#hero.none.value'"},
        {"@stats.part.gone.size", fallback,
         "Could not resolve property 'gone' for property reference '@stats.part.gone.size'"},
        {"stats.value", fallback,
         "Got a property path that doesn't start with !, #, or @. Started with 's' for property "
         "'stats.value'"},
        {"", fallback, ""},
    };
    for (const auto& row : rows) {
        debugLines.clear();
        // A new reference for each row starts without cached parts, so the uncached wording of the
        // diagnostics applies.
        PropertyReference reference(row.path);
        EXPECT_EQ(hero->getProperty(reference, fallback), row.expected) << row.path;
        if (row.diagnostic.empty()) {
            EXPECT_TRUE(debugLines.empty()) << row.path << ": " << (debugLines.empty() ? "" : debugLines[0]);
        } else {
            EXPECT_TRUE(logged(row.diagnostic)) << row.path;
        }
    }
}

TEST_F(PropertyPathTest, ExistenceNeedsOnlyTheParentOfTheLastPart) {
    EXPECT_TRUE(hero->doesPropertyExist(PropertyReference("@stats.noSuchField")));
    EXPECT_FALSE(hero->doesPropertyExist(PropertyReference("@gone.noSuchField")));
    EXPECT_TRUE(hero->doesPropertyExist(PropertyReference("#hero.stats.part")));
    // "gone" stands before the last part, so the parent of "size" can't be reached.
    EXPECT_FALSE(hero->doesPropertyExist(PropertyReference("@stats.part.gone.size")));
}

TEST_F(PropertyPathTest, WritingConvertsToTheFieldsType) {
    // Conversion follows the field, not the value: the text "42" becomes an int here, and the int
    // 5 below becomes the text "5".
    hero->setProperty(PropertyReference("@stats.value"), FieldValue("42"));
    EXPECT_EQ(stats->value, 42);
    hero->setProperty(PropertyReference("#hero.stats.part.inner.label"), FieldValue(std::int32_t{5}));
    EXPECT_EQ(stats->part->inner->label, "5");
    hero->setProperty(PropertyReference("@missing.value"), FieldValue(1)); // unresolved: nothing
    EXPECT_EQ(stats->value, 42);
}

TEST_F(PropertyPathTest, AnAtPathIsSplitOnceAndANewPathDropsTheCachedParts) {
    PropertyReference reference("@stats.part.size");
    EXPECT_EQ(hero->getProperty(reference), FieldValue(std::int32_t{3}));
    // The cache holds the split names, not pointers to what they led to. That is why the same
    // reference can be used on another entity below, where "stats" has to be looked up again.
    EXPECT_EQ(reference.cachedLookup(), (std::vector<std::string>{"stats", "part", "size"}));

    // Cached: a missing component is reported as such, and existence tests stay quiet.
    auto other = entity("other");
    debugLines.clear();
    EXPECT_FALSE(other->doesPropertyExist(reference));
    EXPECT_TRUE(debugLines.empty());
    (void)other->getProperty(reference);
    EXPECT_TRUE(
        logged("Could not resolve component named 'stats' for property '@stats.part.size' with cached "
               "reference. "));

    reference.setProperty("@stats.value");
    // Stale parts would still lead to part.size and give 3; the read below gives 7 because the new
    // path is split afresh.
    EXPECT_TRUE(reference.cachedLookup().empty());
    EXPECT_EQ(hero->getProperty(reference), FieldValue(std::int32_t{7}));
}
