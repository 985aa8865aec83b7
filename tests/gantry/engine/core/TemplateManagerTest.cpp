/*
 * Drives the template manager through stored XML: descriptions go in under a name and an
 * identifier, and come out as entities, as groups, or as values read and written through bang
 * paths. Tests compare the returned objects with what the name registry and the root group hold,
 * and with the diagnostics the base fixture collects. Recording components append their hooks to
 * one vector, so the order of adds and resets can be checked as plain text. Failures show up in
 * two ways: a null or absent result with a logged line, or a thrown error whose text errorOf hands
 * back.
 */
#include "gantry/engine/core/TemplateManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gantry/GantryFixture.h"
#include "gantry/engine/Gantry.h"
#include "gantry/engine/core/GTGroup.h"
#include "gantry/engine/core/GTSet.h"
#include "gantry/engine/core/TemplateEvent.h"
#include "gantry/engine/entity/Entity.h"
#include "gantry/engine/entity/EntityPool.h"
#include "gantry/engine/entity/PropertyReference.h"
#include "gantry/engine/entity/TestComponents.h"
#include "platform/codec/Xml.h"

using gantry::Gantry;
using gantry::IEntity;
using gantry::PropertyReference;
using gantry::TemplateManager;
using gantrytest::RecordingComponent;
using korvex::injection::FieldValue;

namespace {

// The component log is a static pointer shared by all recording components. The destructor body
// clears it before the hooks vector and the base fixture are destroyed, so components torn down
// after that point write nothing instead of writing into a dead vector.
class TemplateManagerTest : public gantrytest::GantryTest {
protected:
    TemplateManagerTest() {
        gantrytest::registerTestTypes();
        RecordingComponent::log = &hooks;
    }
    ~TemplateManagerTest() override { RecordingComponent::log = nullptr; }

    TemplateManager& templates() { return *Gantry::templateManager(); }
    // Stores the parsed root element under the given identifier. The identifier only matters to
    // removeXML, which drops descriptions by it; tests that never remove anything rely on the
    // default.
    void add(const std::string& xml, const std::string& identifier = "level") {
        templates().addXML(platform::Xml::parse(xml), identifier, 1);
    }
    // The element carries no tag, so the component logs under its registered name: component("a")
    // shows up as "a.add" and "a.reset". The body is inserted as raw XML and must be well formed.
    static std::string component(const std::string& name, const std::string& body = {}) {
        return "<component type=\"tests.gantry.RecordingComponent\" name=\"" + name + "\">" + body +
               "</component>";
    }
    // Gives null when the name is absent or belongs to another component type. Callers dereference
    // the result directly, so they must know that the component was made.
    static std::shared_ptr<RecordingComponent> part(const std::shared_ptr<IEntity>& e,
                                                    const std::string& name) {
        return std::dynamic_pointer_cast<RecordingComponent>(e->lookupComponentByName(name));
    }

    std::vector<std::string> hooks;
};

} // namespace

TEST_F(TemplateManagerTest, ATemplateChainIsAppliedFromTheMostDistantAncestorDown) {
    // The chain runs hero, C, B, A, each naming its parent by the template attribute. Each link
    // adds one component of its own, so the log shows which level was applied when.
    add("<template name=\"A\">" + component("a") + "</template>");
    add("<template name=\"B\" template=\"A\">" + component("b") + "</template>");
    add("<template name=\"C\" template=\"B\">" + component("c") + "</template>");
    add("<entity name=\"hero\" template=\"C\">" + component("own") + "</entity>");
    auto hero = templates().instantiateEntity("hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->name(), "hero");
    // The four adds come before the first reset because the entity defers while it is being
    // assembled. If it stopped deferring between levels, "a.reset" would appear before "b.add".
    EXPECT_EQ(hooks, (std::vector<std::string>{"a.add", "b.add", "c.add", "own.add", "a.reset", "b.reset",
                                               "c.reset", "own.reset"}));
    EXPECT_FALSE(hero->deferring());
    // The lookup yields a GTObject pointer while the template manager returns the entity
    // interface, so the cast is needed before the two can be compared.
    EXPECT_EQ(Gantry::lookup("hero"), std::dynamic_pointer_cast<gantry::GTObject>(hero));

    // Made straight from a template: nameless.
    auto nameless = templates().instantiateEntity("C");
    ASSERT_NE(nameless, nullptr);
    EXPECT_EQ(nameless->name(), "");
}

TEST_F(TemplateManagerTest, AFailedChainDestroysTheHalfMadeEntity) {
    struct Row {
        std::string xml;
        std::string diagnostic;
    };
    const std::vector<Row> rows = {
        {"<entity name=\"loop\" template=\"self\"/>",
         "Cyclical template detected. self has already been instantiated."},
        {"<entity name=\"orphan\" template=\"missing\"/>", "Unable to find the template missing."},
    };
    // The template is its own parent. Instantiating "loop" visits self, then meets self again as
    // the parent's parent, and the second visit is what gets reported as a cycle.
    add("<template name=\"self\" template=\"self\">" + component("s") + "</template>");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.xml);
        // The name is read back out of the row's XML, so a row needs no separate name column that
        // could drift from it.
        const std::string name = platform::Xml::parse(row.xml).attribute("name");
        add(row.xml);
        // Counted just before the call, so a half-made entity left behind in the root group would
        // show as a difference of one.
        const auto before = Gantry::rootGroup()->length();
        EXPECT_EQ(templates().instantiateEntity(name), nullptr);
        EXPECT_TRUE(logged(row.diagnostic));
        EXPECT_EQ(Gantry::lookup(name), nullptr);
        EXPECT_EQ(Gantry::rootGroup()->length(), before);
    }
    // Checked once for both rows: even component "s" of the cyclic template was never registered,
    // so no hook ran on the way to the failure.
    EXPECT_TRUE(hooks.empty());
}

TEST_F(TemplateManagerTest, NamesThatHoldNoEntityDescription) {
    // The name squad is known here, but as a group. It draws the same diagnostic as a name that
    // was never added.
    add("<group name=\"squad\"/>");
    EXPECT_EQ(templates().instantiateEntity("squad"), nullptr);
    EXPECT_TRUE(logged("Unable to find a template or entity with the name squad."));
    EXPECT_EQ(templates().instantiateEntity("nothing"), nullptr);
    EXPECT_TRUE(logged("Unable to find a template or entity with the name nothing."));
    // A group callback under the requested name takes another route: the failure is logged with
    // its cause and the caller still gets null, not an exception.
    templates().registerGroupCallback("crowd", [] { return TemplateManager::EntityList{}; });
    EXPECT_EQ(templates().instantiateEntity("crowd"), nullptr);
    EXPECT_TRUE(logged("Failed instantiating 'crowd' due to: Thing 'crowd' is a group callback!\n", false));
}

TEST_F(TemplateManagerTest, OneEntityDescriptionTwiceMakesTwoEntitiesAndTheSecondWins) {
    add("<entity name=\"twin\">" + component("t") + "</entity>");
    auto first = templates().instantiateEntity("twin");
    auto second = templates().instantiateEntity("twin");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both entities exist side by side, since an entity description is not used up by
    // instantiating it. Only the registry prefers one: a lookup by the shared name gives the
    // newest.
    EXPECT_NE(first, second);
    EXPECT_TRUE(
        logged("A GTObject with the name twin already exists. Future lookups by this name will return the "
               "newest object. Did you mean to make an entity a template?"));
    EXPECT_EQ(Gantry::lookup("twin"), std::dynamic_pointer_cast<gantry::GTObject>(second));
}

TEST_F(TemplateManagerTest, ComponentsWithoutATypeFillTheTemplatesAndATakenNameIsRefused) {
    add("<template name=\"base\">" + component("stats", "<value>1</value>") + "</template>");
    // Four children take four paths. The untyped "stats" finds the template's component and fills
    // its tag; the typed "stats" tries to add a second one and is refused, so its 99 goes nowhere;
    // the untyped "ghost" has nothing to fill; "bogus" is no component and is skipped. None of
    // them stops the entity from being made.
    add("<entity name=\"e\" template=\"base\">"
        "<component name=\"stats\"><tag>filled</tag></component>" +
        component("stats", "<value>99</value>") +
        "<component name=\"ghost\"/>"
        "<bogus/>"
        "</entity>");
    auto e = templates().instantiateEntity("e");
    ASSERT_NE(e, nullptr);
    auto stats = part(e, "stats");
    EXPECT_EQ(stats->value, 1); // the typed duplicate's fields were not read
    EXPECT_EQ(stats->tag, "filled");
    EXPECT_TRUE(logged("A component with name stats already exists on this entity (e)."));
    EXPECT_TRUE(
        logged("No type specified for the component ghost and the component doesn't exist on a parent "
               "template for entity 'e'."));
    EXPECT_TRUE(logged(
        "Found unexpected tag 'bogus', only <component/> is valid, ignoring tag. Error in entity 'e'."));
}

TEST_F(TemplateManagerTest, SetsNamedByAnEntityAreFoundOrMade) {
    // Initialised before the entity is read, so "enemies" can be found by name. "green" is not
    // registered anywhere and has to be created, which is why only that one is logged.
    auto existing = std::make_shared<gantry::GTSet>();
    existing->initialize("enemies");
    add("<entity name=\"orc\" sets=\"enemies,green\"/>");
    auto orc = templates().instantiateEntity("orc");
    ASSERT_NE(orc, nullptr);
    EXPECT_TRUE(existing->contains(*std::dynamic_pointer_cast<gantry::GTObject>(orc)));
    auto green = std::dynamic_pointer_cast<gantry::GTSet>(Gantry::lookup("green"));
    ASSERT_NE(green, nullptr);
    // A length of one shows that the new set was not only registered but also received the orc.
    EXPECT_EQ(green->length(), 1);
    EXPECT_TRUE(logged("Auto-creating set 'green'."));
}

TEST_F(TemplateManagerTest, AnObjectReferenceMakesAnEntityFromATemplate) {
    add("<template name=\"weapon\">" + component("blade", "<value>12</value>") + "</template>");
    add("<entity name=\"knight\">" + component("hand", "<peer objectReference=\"weapon\"/>") + "</entity>");
    // The reference's target is an entity, not a component: the field cannot take it.
    auto knight = templates().instantiateEntity("knight");
    ASSERT_NE(knight, nullptr);
    // The knight survives the failed assignment: the component is in place and its peer keeps the
    // initial null.
    EXPECT_EQ(part(knight, "hand")->peer, nullptr);
    EXPECT_TRUE(logged("due to: TypeError: Type Coercion failed: cannot convert [object Entity] to "
                       "com.gantry.entity::EntityComponent.",
                       false));
}

TEST_F(TemplateManagerTest, GroupsAsATable) {
    add("<entity name=\"a\"/>");
    add("<entity name=\"b\"/>");
    add("<group name=\"sub\"><objectReference name=\"b\"/></group>");
    // Four children give three list entries. "a" yields an entity, "nobody" yields a null entry
    // that holds its place, "odd" yields only a diagnostic, and the subgroup's "b" is placed flat
    // into the same list.
    add("<group name=\"squad\"><objectReference name=\"a\"/><objectReference name=\"nobody\"/><odd/>"
        "<groupReference name=\"sub\"/></group>");
    add("<group name=\"twice\"><groupReference name=\"sub\"/><groupReference name=\"sub\"/></group>");
    add("<group name=\"selfish\"><objectReference name=\"a\"/><groupReference name=\"selfish\"/></group>");
    add("<group name=\"outer\"><objectReference name=\"b\"/><groupReference name=\"twice\"/></group>");

    std::vector<std::string> loaded;
    auto handle = templates().addEventListener(gantry::TemplateEvent::GROUP_LOADED, [&](platform::Event& e) {
        // The listener is added for GROUP_LOADED alone and treats what arrives as a TemplateEvent,
        // so the cast is unchecked.
        loaded.push_back(static_cast<gantry::TemplateEvent&>(e).name);
    });

    // An absent optional and an empty string mean different things here: the first says the whole
    // group failed, the second that one entry of a successful group is null.
    struct Row {
        std::string group;
        std::optional<std::vector<std::string>> names; // "" for an empty entry; nothing for a failure
        std::vector<std::string> diagnostics;
    };
    // The diagnostics differ by depth. A failure in the requested group names that group alone,
    // while one met inside a subgroup names the groupReference and the group holding it: "outer"
    // fails because its child "twice" meets "sub" a second time.
    const std::vector<Row> rows = {
        {"squad",
         std::vector<std::string>{"a", "", "b"},
         {"Unable to find a template or entity with the name nobody.",
          "Encountered unknown tag odd in group."}},
        // The same subgroup twice fails on the second, even without a cycle.
        {"twice",
         std::nullopt,
         {"Failed to instantiate group 'twice' due to: Cyclical group detected. sub has already been "
          "instantiated."}},
        // Itself: its children once more, then the inner reference fails.
        {"selfish",
         std::nullopt,
         {"Failed to instantiate group 'selfish' from groupReference in 'selfish' due to: Cyclical group "
          "detected. "
          "selfish has already been instantiated."}},
        {"outer",
         std::nullopt,
         {"Failed to instantiate group 'twice' from groupReference in 'outer' due to: Cyclical group "
          "detected. sub "
          "has already been instantiated."}},
        {"missing",
         std::nullopt,
         {"Failed to instantiate group 'missing' due to: Could not find group 'missing'"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.group);
        // Lines and events of the previous row would otherwise satisfy this row's checks.
        debugLines.clear();
        loaded.clear();
        // Taken anew for each row, so entities still alive from an earlier group don't disturb the
        // comparison.
        const auto before = Gantry::rootGroup()->length();
        auto list = templates().instantiateGroup(row.group);
        for (const auto& d : row.diagnostics) {
            EXPECT_TRUE(logged(d)) << d;
        }
        // A failed group is all or nothing. For "outer", the entity "b" was listed ahead of the
        // failing subgroup, yet the root group is back at its old length and no event was sent.
        if (!row.names) {
            EXPECT_FALSE(list.has_value());
            EXPECT_EQ(Gantry::rootGroup()->length(), before); // what it had made was destroyed
            EXPECT_TRUE(loaded.empty());
            continue;
        }
        ASSERT_TRUE(list.has_value());
        std::vector<std::string> names;
        for (const auto& e : *list) {
            names.push_back(e ? e->name() : "");
        }
        EXPECT_EQ(names, *row.names);
        // Only the requested group is announced. "squad" pulls in "sub", but no event for "sub"
        // arrives.
        EXPECT_EQ(loaded, (std::vector<std::string>{row.group}));
    }
}

TEST_F(TemplateManagerTest, CallbacksAndTheirMisuse) {
    auto made = gantry::EntityPool::allocateEntity();
    // The callback returns the same object at each call, so the pointer comparison below proves
    // that the manager passes on the callback's result and doesn't build an entity of its own.
    templates().registerEntityCallback("spawn", [&] { return std::static_pointer_cast<IEntity>(made); });
    // The null entry counts towards the size of two: the manager doesn't filter what a group
    // callback returns.
    templates().registerGroupCallback("wave", [&] { return TemplateManager::EntityList{made, nullptr}; });
    EXPECT_EQ(templates().instantiateEntity("spawn"), made);
    EXPECT_EQ(templates().instantiateGroup("wave")->size(), 2u);

    EXPECT_EQ(errorOf([&] { templates().registerEntityCallback("x", nullptr); }),
              "Must pass a callback function!");
    // Entity and group callbacks share one set of names, so "spawn" is taken for both kinds once
    // either has it.
    EXPECT_EQ(errorOf([&] {
                  templates().registerGroupCallback("spawn", [] { return TemplateManager::EntityList{}; });
              }),
              "Already have a thing registered under 'spawn'!");
    // Asking for a group by the name of an entity callback throws. The reverse, an entity asked
    // for by the name of a group callback, only logs and gives null.
    EXPECT_EQ(errorOf([&] { (void)templates().instantiateGroup("spawn"); }),
              "Thing 'spawn' is an entity callback!");
    EXPECT_EQ(errorOf([&] { templates().unregisterEntityCallback("wave"); }),
              "Thing 'wave' is not an entity callback!");
    EXPECT_EQ(errorOf([&] { templates().unregisterGroupCallback("spawn"); }),
              "Thing 'spawn' is not a group callback!");
    // An unknown name throws for group callbacks, while the entity version on the next line only
    // logs. Callers can't treat the two the same way.
    EXPECT_EQ(errorOf([&] { templates().unregisterGroupCallback("none"); }), "No such thing 'none'!");
    templates().unregisterEntityCallback("none");
    EXPECT_TRUE(logged("No such template 'none'!"));
    templates().unregisterEntityCallback("spawn");
    templates().unregisterGroupCallback("wave");
    EXPECT_EQ(templates().instantiateEntity("spawn"), nullptr);
}

TEST_F(TemplateManagerTest, DescriptionsByNameAndIdentifier) {
    add("<template/>");
    EXPECT_TRUE(logged("XML object description added without a 'name' attribute."));
    // The first "t" has an empty identifier and the second is refused, so the stored one still
    // belongs to the empty identifier. That decides which removal reaches it further down.
    add("<template name=\"t\"/>", "");
    add("<template name=\"t\"/>", "other");
    EXPECT_TRUE(logged("An XML object description with name t has already been added."));
    add("<entity name=\"kept\"/>", "level");
    templates().registerEntityCallback("cb", [] { return std::shared_ptr<IEntity>(); });

    // Without type names any description matches; with one or two, the element's tag must equal
    // one of them. The stored "t" is a template, so "entity" alone misses and "entity", "template"
    // hits.
    EXPECT_NE(templates().getXML("t"), nullptr);
    EXPECT_NE(templates().getXML("t", "template"), nullptr);
    EXPECT_EQ(templates().getXML("t", "entity"), nullptr);
    EXPECT_NE(templates().getXML("t", "entity", "template"), nullptr);
    // A callback occupies its name but has no XML to give.
    EXPECT_EQ(templates().getXML("cb"), nullptr);

    templates().removeXML(""); // descriptions without an identifier, and every callback
    EXPECT_EQ(templates().getXML("t"), nullptr);
    EXPECT_NE(templates().getXML("kept"), nullptr);
    // Registering a taken name throws, so success here proves that the earlier "cb" is gone.
    EXPECT_NO_THROW(templates().registerEntityCallback("cb", [] { return std::shared_ptr<IEntity>(); }));
}

TEST_F(TemplateManagerTest, BangPathsReadAndWriteTheStoredTemplate) {
    add("<template name=\"door\">" + component("lock", "<value>3</value>") + "</template>");
    // Serves only as the object to ask. Bang paths go to the stored XML, so this entity needs no
    // component called "lock".
    auto reader = gantry::EntityPool::allocateEntity();
    reader->initialize("reader");

    // Text, not the number 3: the value comes straight from the element, and no component field
    // converts it.
    EXPECT_EQ(reader->getProperty(PropertyReference("!door.lock.value")), FieldValue("3"));
    // Existence asks for the template and the component element only; the last part may be absent.
    EXPECT_TRUE(reader->doesPropertyExist(PropertyReference("!door.lock.anything")));
    EXPECT_EQ(reader->getProperty(PropertyReference("!nothing.lock.value"), FieldValue("d")),
              FieldValue("d"));
    EXPECT_TRUE(logged("Could not find XML named 'nothing' for property '!nothing.lock.value'"));
    EXPECT_EQ(reader->getProperty(PropertyReference("!door.hinge.value"), FieldValue("d")), FieldValue("d"));
    EXPECT_TRUE(
        logged("Could not find component 'hinge' in XML template 'door' for property '!door.hinge.value'"));

    reader->setProperty(PropertyReference("!door.lock.value"), FieldValue(7));
    // A component element the template lacks is made, with the child elements on the way.
    reader->setProperty(PropertyReference("!door.hinge.part.size"), FieldValue(4));
    const platform::XmlNode* stored = templates().getXML("door");
    ASSERT_NE(stored, nullptr);
    // The first write replaced 3 by 7 in the existing element. The second had to create "hinge",
    // which gets a name but no type, and then "part" and "size" below it.
    EXPECT_EQ(
        platform::Xml::write(*stored),
        "<template name=\"door\"><component type=\"tests.gantry.RecordingComponent\" name=\"lock\"><value>7"
        "</value></component><component name=\"hinge\"><part><size>4</size></part></component></template>");

    // Later instantiations see the change.
    stored = nullptr;
    // A second template is used because "door" now holds "hinge" without a type, and no parent
    // template could supply that component.
    add("<template name=\"plain\">" + component("lock", "<value>3</value>") + "</template>");
    reader->setProperty(PropertyReference("!plain.lock.value"), FieldValue(8));
    auto made = templates().instantiateEntity("plain");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(part(made, "lock")->value, 8);
}

TEST_F(TemplateManagerTest, TheEntityTypeReplacesThePool) {
    // Describing the class registers its name, and this must happen before the type is
    // instantiated. The dotted name given to setEntityType finds the class described with a double
    // colon.
    class Special : public gantry::Entity {
    public:
        static const korvex::injection::TypeDescription& describeStatic() {
            return korvex::injection::describe<Special>(
                "tests.gantry::Special", [](auto& d) { d.template extends<gantry::Entity>(); });
        }
        const korvex::injection::TypeDescription& korvexDescription() const override {
            return describeStatic();
        }
    };
    (void)Special::describeStatic();
    templates().setEntityType("tests.gantry.Special");
    add("<entity name=\"s\"/>");
    auto made = templates().instantiateEntity("s");
    // A plain Entity from the pool would fail this cast.
    EXPECT_NE(std::dynamic_pointer_cast<Special>(made), nullptr);
}
