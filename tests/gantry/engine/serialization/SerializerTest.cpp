/*
 * Checks how the serializer fills objects from XML and writes them back, and how type names are
 * resolved along the way. A child element is matched to a field of the target, converted by the
 * field's declared type, or by a type attribute or hint where the field is a collection. Misfits
 * are logged with the element's path and reading continues, while an unknown type name or too deep
 * a nesting is thrown to the caller. References to entities not yet present are kept in the shared
 * serializer and retried when a later entity is read.
 */
#include "gantry/engine/serialization/Serializer.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gantry/GantryFixture.h"
#include "gantry/engine/core/Array.h"
#include "gantry/engine/core/Dictionary.h"
#include "gantry/engine/entity/Entity.h"
#include "gantry/engine/entity/EntityPool.h"
#include "gantry/engine/entity/TestComponents.h"
#include "gantry/engine/serialization/TypeUtility.h"
#include "korvex/injection/ClassDescriptor.h"
#include "platform/codec/Xml.h"

using gantry::Serializer;
using gantry::TypeUtility;
using gantrytest::Part;
using korvex::injection::FieldValue;
using korvex::injection::Metadata;

namespace {

// One field for each kind of conversion under test. The initial values differ from what the XML
// supplies, so an untouched field can be told from a written one: count starts at 9, and flag
// starts true because the odd spellings must turn it false.
struct Sample : korvex::injection::Injectable {
    std::string defaultState = "unset";
    std::int32_t count = 9;
    std::int32_t durationWritten = -1;
    double ratio = 0;
    bool flag = true;
    std::shared_ptr<Part> part;
    std::shared_ptr<gantry::Array> numbers;
    std::shared_ptr<gantry::Dictionary> parts;
    std::shared_ptr<gantry::Dictionary> plain;
    FieldValue kind;
    std::shared_ptr<gantrytest::IMarker> marker;

    static const korvex::injection::TypeDescription& describeStatic() {
        return korvex::injection::describe<Sample>("tests.gantry::Sample", [](auto& d) {
            d.field("defaultState", "String", &Sample::defaultState);
            d.field("count", "int", &Sample::count);
            // Has no getter; the setter leaves its value in durationWritten, where -1 means that
            // it was never called.
            d.template writeOnly<std::int32_t>("duration", "int",
                                               [](Sample& s, std::int32_t v) { s.durationWritten = v; });
            d.readOnly("fixed", "String", [](const Sample&) { return std::string("fixed"); });
            d.field("ratio", "Number", &Sample::ratio);
            d.field("flag", "Boolean", &Sample::flag);
            d.field("part", "tests.gantry::Part", &Sample::part);
            // The hint names the class for the collection's children. It is read from the field's
            // metadata, since Array itself says nothing about its elements.
            d.field("numbers", "Array", &Sample::numbers, {Metadata{"TypeHint", {{"type", "int"}}}});
            d.field("parts", "Dictionary", &Sample::parts,
                    {Metadata{"TypeHint", {{"type", "tests.gantry.Part"}}}});
            d.field("plain", "Dictionary", &Sample::plain);
            d.field("kind", "Class", &Sample::kind);
            d.field("marker", "tests.gantry::IMarker", &Sample::marker);
        });
    }
    const korvex::injection::TypeDescription& korvexDescription() const override { return describeStatic(); }
};

// A class whose instances take any key, in the order set.
struct Bag : korvex::injection::Injectable {
    gantry::Dictionary values;

    static const korvex::injection::TypeDescription& describeStatic() {
        return korvex::injection::describe<Bag>("tests.gantry::Bag", [](auto& d) {
            korvex::injection::KeyedStore store;
            // The casts are unchecked and rely on the store being used with a Bag, the class whose
            // description carries it.
            store.get = [](const korvex::injection::Injectable& s, const std::string& k) {
                return static_cast<const Bag&>(s).values.get(k);
            };
            store.set = [](korvex::injection::Injectable& s, const std::string& k, const FieldValue& v) {
                static_cast<Bag&>(s).values.set(k, v);
            };
            d.keyed(std::move(store)).dynamic();
        });
    }
    const korvex::injection::TypeDescription& korvexDescription() const override { return describeStatic(); }
};

class SerializerTest : public gantrytest::GantryTest {
protected:
    SerializerTest() {
        gantrytest::registerTestTypes();
        (void)Sample::describeStatic();
        (void)Bag::describeStatic();
    }

    // Parses into the member, not a local, so the tree outlives the call. Another read replaces
    // it, and references to the old nodes then dangle.
    std::shared_ptr<Sample> read(const std::string& xml) {
        auto sample = std::make_shared<Sample>();
        document = platform::Xml::parse(xml);
        Serializer::instance().deserialize(FieldValue(sample), document);
        return sample;
    }

    platform::XmlNode document;
};

} // namespace

TEST_F(SerializerTest, SimpleFieldsAsATable) {
    // The check is a function because the rows look at different fields.
    struct Row {
        std::string xml;
        std::function<void(const Sample&)> check;
    };
    // Numbers follow the rules of the declared type: 12.9 is cut to 12 for an int, and 4294967297
    // is 4294967296 + 1, which leaves 1. For a Boolean only the exact text "true" counts, so
    // "True" and "1" both give false.
    const std::vector<Row> rows = {
        {"<s><defaultState>idle_forever</defaultState></s>",
         [](const Sample& s) { EXPECT_EQ(s.defaultState, "idle_forever"); }},
        {"<s><DefaultState>idle_forever</DefaultState></s>", // a capital first letter reaches the field
         [](const Sample& s) { EXPECT_EQ(s.defaultState, "idle_forever"); }},
        {"<s><duration>5000</duration></s>", [](const Sample& s) { EXPECT_EQ(s.durationWritten, 5000); }},
        {"<s><defaultState/><count/></s>", // empty: the text becomes empty, the int stays
         [](const Sample& s) {
             EXPECT_EQ(s.defaultState, "");
             EXPECT_EQ(s.count, 9);
         }},
        {"<s><count>12.9</count><ratio>0.25</ratio></s>",
         [](const Sample& s) {
             EXPECT_EQ(s.count, 12);
             EXPECT_DOUBLE_EQ(s.ratio, 0.25);
         }},
        {"<s><count>4294967297</count></s>", [](const Sample& s) { EXPECT_EQ(s.count, 1); }}, // modulo 2^32
        {"<s><count>abc</count></s>", [](const Sample& s) { EXPECT_EQ(s.count, 0); }},        // NaN gives 0
        {"<s><flag>true</flag></s>", [](const Sample& s) { EXPECT_TRUE(s.flag); }},
        {"<s><flag>True</flag></s>", [](const Sample& s) { EXPECT_FALSE(s.flag); }},
        {"<s><flag>1</flag></s>", [](const Sample& s) { EXPECT_FALSE(s.flag); }},
        {"<s><kind>tests.gantry.Part</kind></s>",
         [](const Sample& s) { EXPECT_EQ(s.kind, FieldValue::classRef("tests.gantry::Part")); }},
    };
    for (const auto& row : rows) {
        debugLines.clear();
        auto sample = read(row.xml);
        SCOPED_TRACE(row.xml);
        row.check(*sample);
        // No conversion in the table counts as a misfit, not even "abc" for an int.
        EXPECT_TRUE(debugLines.empty()) << debugLines.front();
    }
}

TEST_F(SerializerTest, DiagnosticsWordForWordAndReadingGoesOn) {
    // Each child but the last fails in its own way: a wrong case beyond the first letter, a
    // read-only field, an object of the wrong class, an interface that can't be instantiated, and
    // a dictionary entry without a key.
    auto sample = read("<sample name=\"s1\">"
                       "<defaultSTATE>x</defaultSTATE>"
                       "<fixed>other</fixed>"
                       "<part type=\"tests.gantry.RecordingComponent\"/>"
                       "<marker/>"
                       "<plain><_>lost</_></plain>"
                       "<count>3</count>"
                       "</sample>");
    // The comparison covers the full list in order, so an additional line would fail it too. The
    // five misfits give seven lines, because "marker" alone gives three: two from the attempt to
    // instantiate it and one from the reader.
    const std::vector<std::string> expected = {
        "WARN: [object Sample] - deserialize - The field 'defaultSTATE' does not exist on the class "
        "tests.gantry::Sample. (<sample name=\"s1\"> --> <defaultSTATE>)",
        "WARN: [object Sample] - deserialize - The field fixed could not be set to 'other' due to: "
        "ReferenceError: "
        "Illegal write to read-only property fixed on tests.gantry::Sample. (<sample name=\"s1\"> --> "
        "<fixed>)",
        "WARN: [object Sample] - deserialize - The field part could not be set to '[object "
        "RecordingComponent]' due "
        "to: TypeError: Type Coercion failed: cannot convert [object RecordingComponent] to "
        "tests.gantry::Part. "
        "(<sample name=\"s1\"> --> <part>)",
        "ERROR: Instantiate - Failed to instantiate tests.gantry::IMarker due to TypeError: "
        "tests.gantry::IMarker is "
        "not a class that can be made from its name.",
        "ERROR: Instantiate - Is tests.gantry::IMarker included in the build? Register it with the class "
        "tables "
        "(describe or declareType) or with registerInstantiator.",
        "WARN: [object Sample] - deserialize - Unable to create type tests.gantry::IMarker for the field "
        "marker. "
        "(<sample name=\"s1\"> --> <marker>)",
        "WARN: [object Dictionary] - deserialize - Cannot add a value to a dictionary without a key. "
        "(<sample "
        "name=\"s1\"> --> <plain> --> <_>)",
    };
    EXPECT_EQ(debugLines, expected);
    EXPECT_EQ(sample->count, 3); // the elements after the misfits were read
    // The component named by the type attribute was made, but it doesn't fit the field, which
    // stays null.
    EXPECT_EQ(sample->part, nullptr);
    // The dictionary itself was created for the element; only its keyless child was dropped.
    EXPECT_EQ(sample->plain->size(), 0u);
}

TEST_F(SerializerTest, ATypeNameThatNamesNoClassIsAnErrorToTheCaller) {
    // Unlike the interface above, which is known but can't be made, this name resolves to nothing,
    // and the error leaves the whole call. No sample is returned.
    EXPECT_EQ(errorOf([&] { read("<s><part type=\"no.such.Thing\"/><count>5</count></s>"); }),
              "Variable no.such.Thing is not defined.");
}

TEST_F(SerializerTest, ExistingObjectsAreFilledInPlace) {
    auto sample = std::make_shared<Sample>();
    auto part = std::make_shared<Part>();
    // The XML has no label element, so this text must survive the reading.
    part->label = "kept";
    sample->part = part;
    document = platform::Xml::parse("<s><part><size>4</size><inner><size>2</size></inner></part></s>");
    Serializer::instance().deserialize(FieldValue(sample), document);
    // The same object as before: an existing field value is filled, not replaced. "inner" was
    // null, so there an object had to be made from the declared type.
    EXPECT_EQ(sample->part, part);
    EXPECT_EQ(part->size, 4);
    EXPECT_EQ(part->label, "kept");
    ASSERT_NE(part->inner, nullptr);
    EXPECT_EQ(part->inner->size, 2);
}

TEST_F(SerializerTest, KeyedCollectionsTakeTheirTypeFromTheAttributeTheCollectionOrTheHint) {
    // Three ways to a type: "a" names its own, "b" and "_0" take the hint on the field, and in
    // "plain", which has no hint, "c" falls back to text. A leading underscore lets a number be a
    // key, since an XML name can't begin with a digit.
    auto sample = read("<s>"
                       "<parts><a type=\"tests.gantry::Part\"><size>1</size></a><b><label>hinted</label></b>"
                       "<_0><size>7</size></_0></parts>"
                       "<plain><c>text</c><d type=\"int\">5</d></plain>"
                       "<numbers><_>1</_><_>2</_><_3>4</_3></numbers>"
                       "</s>");
    auto& parts = *sample->parts;
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts.get("a").as<Part>()->size, 1);
    EXPECT_EQ(parts.get("b").as<Part>()->label, "hinted");
    EXPECT_EQ(parts.get("0").as<Part>()->size, 7);          // "_0" is the key "0"
    EXPECT_EQ(sample->plain->get("c"), FieldValue("text")); // no hint: a text
    EXPECT_EQ(sample->plain->get("d"), FieldValue("5"));    // an int made, then the text read into it
    // A list's elements are not hinted (only the field's reader is): texts, appended or by index.
    auto& numbers = *sample->numbers;
    // The two "_" elements are appended at 0 and 1, then "_3" sets index 3. The gap at index 2
    // stays empty and still counts, which makes four.
    ASSERT_EQ(numbers.length(), 4u);
    EXPECT_EQ(numbers.elements[0], FieldValue("1"));
    EXPECT_EQ(numbers.elements[2], FieldValue());
    EXPECT_EQ(numbers.elements[3], FieldValue("4"));

    // Here the map is read on its own, with no field and so no hint; childType on the element
    // gives the type for its children.
    document = platform::Xml::parse("<m childType=\"tests.gantry.Part\"><x><size>3</size></x></m>");
    auto map = std::make_shared<gantry::Dictionary>();
    Serializer::instance().deserialize(FieldValue(map), document);
    EXPECT_EQ(map->get("x").as<Part>()->size, 3);
}

TEST_F(SerializerTest, ADynamicObjectTakesEveryChildUnderItsNameInOrder) {
    auto bag = std::make_shared<Bag>();
    document =
        platform::Xml::parse("<bag><zeta>z</zeta><alpha type=\"tests.gantry.Part\"><size>2</size></alpha>"
                             "<_1>one</_1></bag>");
    Serializer::instance().deserialize(FieldValue(bag), document);
    const auto& entries = bag->values.entries();
    // Entries keep the order of the document: "zeta" stays ahead of "alpha".
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].first, "zeta");
    EXPECT_EQ(entries[0].second, FieldValue("z"));
    EXPECT_EQ(entries[1].first, "alpha");
    EXPECT_EQ(entries[1].second.as<Part>()->size, 2);
    EXPECT_EQ(entries[2].first, "_1"); // dynamic keys keep their underscore
    EXPECT_TRUE(TypeUtility::isDynamic(FieldValue(bag)));
}

TEST_F(SerializerTest, NestingIsBounded) {
    std::string xml;
    // Builds a chain one level deeper than the bound. Part has an "inner" field of its own type,
    // so each level is a valid object and only the depth can be at fault.
    for (std::size_t i = 0; i < Serializer::MAX_DEPTH + 1; ++i) {
        xml += "<inner>";
    }
    for (std::size_t i = 0; i < Serializer::MAX_DEPTH + 1; ++i) {
        xml += "</inner>";
    }
    auto part = std::make_shared<Part>();
    document = platform::Xml::parse(xml);
    // Any error text will do; the check only asks that something is thrown.
    EXPECT_NE(errorOf([&] { Serializer::instance().deserialize(FieldValue(part), document); }), "no error");
    // The path is unwound: the next reading starts at its own root.
    debugLines.clear();
    // An element path left over from the aborted reading would show up in front of "<s>" in this
    // diagnostic.
    read("<s><bogus/></s>");
    EXPECT_TRUE(logged("(<s> --> <bogus>)"));
}

TEST_F(SerializerTest, DottedAndColonNamesNameOneClass) {
    for (const char* name : {"tests.gantry.Part", "tests.gantry::Part"}) {
        SCOPED_TRACE(name);
        // Both spellings come back in the double-colon form, the one the class was described with.
        // Code that compares class names should compare this form.
        EXPECT_EQ(TypeUtility::getClassFromName(name), "tests.gantry::Part");
        FieldValue made = TypeUtility::instantiate(name);
        ASSERT_NE(made.as<Part>(), nullptr);
        EXPECT_EQ(TypeUtility::getObjectClassName(made), "tests.gantry::Part");
        ASSERT_NE(TypeUtility::getClassDescription(name), nullptr);
        EXPECT_TRUE(TypeUtility::isInstanceOf(made, name));
    }
    EXPECT_EQ(TypeUtility::getClassFromName("Number"), "Number"); // simple types need no registration
    // The message repeats the name as it was asked for, with dots.
    EXPECT_EQ(errorOf([] { (void)TypeUtility::getClassFromName("tests.gantry.Nothing"); }),
              "Variable tests.gantry.Nothing is not defined.");
}

TEST_F(SerializerTest, TypeUtilityAnswers) {
    EXPECT_EQ(TypeUtility::instantiate("String"), FieldValue(""));
    EXPECT_EQ(TypeUtility::instantiate("Class"), FieldValue::classRef("Class"));
    // The second argument turns the error report off; the caller sees only an empty value.
    EXPECT_EQ(TypeUtility::instantiate("tests.gantry.Nothing", true), FieldValue());
    EXPECT_TRUE(debugLines.empty()); // suppressed

    auto sample = FieldValue(std::make_shared<Sample>());
    EXPECT_EQ(TypeUtility::getFieldType(sample, "duration"), "int");
    // An unknown field gives nullopt, which keeps it apart from a field whose type is known.
    EXPECT_EQ(TypeUtility::getFieldType(sample, "nothing"), std::nullopt);
    // The hint comes back as it was written in the metadata, dotted, not in the double-colon form.
    EXPECT_EQ(TypeUtility::getTypeHint(sample, "parts"), "tests.gantry.Part");
    EXPECT_EQ(TypeUtility::getTypeHint(sample, "count"), std::nullopt);
    EXPECT_FALSE(TypeUtility::isDynamic(sample));
    EXPECT_TRUE(TypeUtility::isDynamic(FieldValue::classRef("tests.gantry::Part")));
    EXPECT_TRUE(logged("The object is a Class type, which is always dynamic"));
    EXPECT_EQ(TypeUtility::getClass(sample), FieldValue::classRef("tests.gantry::Sample"));

    // The two instantiators add different amounts, so the total tells which ran: 10 means only the
    // second, 1 only the first, 11 both. They are registered under the dotted name and reached
    // through the other spelling.
    int made = 0;
    TypeUtility::registerInstantiator("tests.gantry.Sample", [&] {
        ++made;
        return FieldValue(std::make_shared<Sample>());
    });
    TypeUtility::registerInstantiator("tests.gantry.Sample", [&] {
        made += 10;
        return FieldValue(std::make_shared<Sample>());
    });
    EXPECT_TRUE(
        logged("WARN: TypeUtility - RegisterInstantiator - An instantiator for tests.gantry.Sample has "
               "already been registered. It will be replaced."));
    (void)TypeUtility::instantiate("tests.gantry::Sample");
    EXPECT_EQ(made, 10);
}

TEST_F(SerializerTest, WritingFieldsAccessorsAndEntities) {
    auto part = std::make_shared<Part>();
    part->size = 5;
    part->label = "a<b";
    platform::XmlNode out("part");
    Serializer::instance().serialize(FieldValue(part), out);
    // A null field is written as an empty element, and the angle bracket in the label is escaped.
    EXPECT_EQ(platform::Xml::write(out), "<part><size>5</size><label>a&lt;b</label><inner/></part>");

    auto entity = gantry::EntityPool::allocateEntity();
    entity->initialize("writer");
    auto component = gantrytest::recording("rec");
    component->value = 3;
    entity->addComponent(component, "rec");
    platform::XmlNode xml("entity");
    Serializer::instance().serialize(FieldValue(entity), xml);
    const platform::XmlNode* written = xml.child("component");
    ASSERT_NE(written, nullptr);
    // The type is written with dots, which reading accepts as well, as the round trip below shows.
    EXPECT_EQ(written->attribute("type"), "tests.gantry.RecordingComponent");
    EXPECT_EQ(written->attribute("name"), "rec");
    EXPECT_EQ(written->child("owner"), nullptr); // an accessor holding an entity is skipped
    EXPECT_EQ(written->childText("value"), "3");
    // The tag equals the name here only because the component was made with recording("rec").
    EXPECT_EQ(written->childText("tag"), "rec");

    // Read back into a fresh entity.
    auto copy = gantry::EntityPool::allocateEntity();
    copy->initialize("copy");
    Serializer::instance().deserialize(FieldValue(copy), xml);
    auto read = std::dynamic_pointer_cast<gantrytest::RecordingComponent>(copy->lookupComponentByName("rec"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->value, 3);
    // The new component was not just built but added to the entity, which had been initialised, so
    // it was registered at once.
    EXPECT_TRUE(read->isRegistered());
}

TEST_F(SerializerTest, ReferencesResolveAtOnceOrLaterAndAreReportedOnce) {
    auto target = gantry::EntityPool::allocateEntity();
    target->initialize("target");
    auto targetComponent = gantrytest::recording("t");
    target->addComponent(targetComponent, "t");

    // Resolved at once: a named object, a component of a named entity, a component of the same entity.
    auto reader = gantry::EntityPool::allocateEntity();
    reader->initialize("reader");
    // Three forms of reference. "first" names an entity and a component; "second" gives only a
    // component name, which is searched on the entity being read, so "first" has to come before
    // it; "third" names an entity that doesn't exist yet.
    document = platform::Xml::parse("<entity>"
                                    "<component type=\"tests.gantry.RecordingComponent\" name=\"first\">"
                                    "<peer componentReference=\"target\" componentName=\"t\"/></component>"
                                    "<component type=\"tests.gantry.RecordingComponent\" name=\"second\">"
                                    "<peer componentName=\"first\"/></component>"
                                    "<component type=\"tests.gantry.RecordingComponent\" name=\"third\">"
                                    "<peer entityName=\"later\"/></component>"
                                    "</entity>");
    Serializer::instance().deserialize(FieldValue(reader), document);
    auto first =
        std::dynamic_pointer_cast<gantrytest::RecordingComponent>(reader->lookupComponentByName("first"));
    auto second =
        std::dynamic_pointer_cast<gantrytest::RecordingComponent>(reader->lookupComponentByName("second"));
    auto third =
        std::dynamic_pointer_cast<gantrytest::RecordingComponent>(reader->lookupComponentByName("third"));
    EXPECT_EQ(first->peer, targetComponent);
    EXPECT_EQ(second->peer, first);
    EXPECT_EQ(third->peer, nullptr);
    // Only the reference to "later" is waiting. The other two were settled while reading.
    ASSERT_EQ(Serializer::instance().deferredReferenceCount(), 1u);

    debugLines.clear();
    Serializer::instance().reportMissingReferences();
    Serializer::instance().reportMissingReferences(); // once per reference
    // One line for two calls: a reference that has been reported is not reported again, though it
    // remains deferred.
    EXPECT_EQ(debugLines,
              (std::vector<std::string>{"WARN: [object RecordingComponent] - reportMissing - [object "
                                        "RecordingComponent][peer] on entity 'reader' -  Couldn't find "
                                        "named entity 'later'"}));

    // The target appears; the next entity read resolves the note, typed by the field's declared class.
    auto later = gantry::EntityPool::allocateEntity();
    later->initialize("later");
    auto laterComponent = gantrytest::recording("l");
    // Added under the name "l", which the reference never mentions. It is found because it fits
    // the class declared for "peer".
    later->addComponent(laterComponent, "l");
    debugLines.clear();
    auto another = gantry::EntityPool::allocateEntity();
    another->initialize("another");
    document = platform::Xml::parse("<entity/>");
    // The element is empty and concerns a different entity; reading it is only the occasion on
    // which waiting references are tried again.
    Serializer::instance().deserialize(FieldValue(another), document);
    // "third" still belongs to the first entity read, so the late result was written into the
    // component that had asked for it.
    EXPECT_EQ(third->peer, laterComponent);
    // A settled reference leaves the list and won't be tried or reported again.
    EXPECT_EQ(Serializer::instance().deferredReferenceCount(), 0u);
    EXPECT_TRUE(
        logged("[object RecordingComponent][peer] on entity 'reader' -  After failure, was able to find "
               "named entity 'later'"));
}

TEST_F(SerializerTest, ReportXmlPathNamesEachElementAndItsName) {
    document = platform::Xml::parse("<root><states><state name=\"locked\"><bad/></state></states></root>");
    auto sample = std::make_shared<Sample>();
    // Steps from the root through states and state to bad. It is a reference into the member tree,
    // so the document must not be replaced while it is in use.
    const auto& bad = document.children()[0].children()[0].children()[0];
    EXPECT_EQ(Serializer::instance().reportXMLPath(bad), "(<bad>)"); // nothing being read: the element alone
    Serializer::instance().deserialize(FieldValue(sample), document);
    // The path has two steps because Sample has no field "states": the misfit is reported at that
    // element, above "state" and "bad".
    EXPECT_TRUE(
        logged("The field 'states' does not exist on the class tests.gantry::Sample. (<root> --> <states>)"));
}
