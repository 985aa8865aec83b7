#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/DecodeError.h"

using namespace platform::amf;
using Bytes = std::vector<std::uint8_t>;

namespace {

struct Vector {
    const char* name;
    Bytes bytes;
    std::function<Value()> value;
};

Value obj(std::initializer_list<std::pair<const char*, Value>> members) {
    Value o = Value::object();
    for (const auto& [k, v] : members) {
        o.set(k, v);
    }
    return o;
}

Value point(int x, int y) {
    Value p = Value::typedObject("P");
    p.set("x", x).set("y", y);
    return p;
}

// Each vector decodes to its value and the value encodes back to the same bytes.
const std::vector<Vector>& vectors() {
    static const std::vector<Vector> v = {
        {"undefined", {0x00}, [] { return Value(); }},
        {"null", {0x01}, [] { return Value(nullptr); }},
        {"false", {0x02}, [] { return Value(false); }},
        {"true", {0x03}, [] { return Value(true); }},
        {"int 0", {0x04, 0x00}, [] { return Value::integer(0); }},
        {"int 127", {0x04, 0x7F}, [] { return Value::integer(127); }},       // one byte holds 7 bits
        {"int 128", {0x04, 0x81, 0x00}, [] { return Value::integer(128); }}, // 1 continued, then 0
        {"int 16383", {0x04, 0xFF, 0x7F}, [] { return Value::integer(16383); }},
        {"int 16384", {0x04, 0x81, 0x80, 0x00}, [] { return Value::integer(16384); }},
        {"int 2097151", {0x04, 0xFF, 0xFF, 0x7F}, [] { return Value::integer(2097151); }},
        {"int 2097152", // the fourth byte carries 8 bits
         {0x04, 0x80, 0xC0, 0x80, 0x00},
         [] { return Value::integer(2097152); }},
        {"int max 29-bit", {0x04, 0xBF, 0xFF, 0xFF, 0xFF}, [] { return Value::integer(268435455); }},
        {"int -1",
         {0x04, 0xFF, 0xFF, 0xFF, 0xFF},
         [] { return Value::integer(-1); }}, // 29-bit two's complement
        {"int min 29-bit", {0x04, 0xC0, 0x80, 0x80, 0x00}, [] { return Value::integer(-268435456); }},
        {"int 2^28 overflows to double",
         {0x05, 0x41, 0xB0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, // double marker, 268435456.0
         [] { return Value::integer(268435456); }},
        {"double 1.5", {0x05, 0x3F, 0xF8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, [] { return Value(1.5); }},
        {"empty string", {0x06, 0x01}, [] { return Value(""); }}, // inline length 0, never in the table
        {"string abc", {0x06, 0x07, 'a', 'b', 'c'}, [] { return Value("abc"); }}, // (3 << 1) | 1
        {"repeated string",
         {
             0x09, 0x07, 0x01,          // array, 3 dense, no named members
             0x06, 0x07, 'a', 'b', 'c', // "abc" inline: string table 0
             0x06, 0x01,                // "" inline, not added to the table
             0x06, 0x00,                // reference to string 0
         },
         [] {
             return Value::array({"abc", "", "abc"});
         }},
        {"xml document",
         {0x07, 0x09, '<', 'a', '/', '>'}, // XMLDocument marker, inline length 4
         [] { return Value::xmlDocument("<a/>"); }},
        {"xml", {0x0B, 0x09, '<', 'b', '/', '>'}, [] { return Value::xml("<b/>"); }},
        {"date",
         {0x08, 0x01, 0x42, 0x71, 0xF7, 0x1F, 0xB0, 0x45, 0x00, 0x00}, // inline, 1234567890000.0 ms
         [] { return Value::date(1234567890000.0); }},
        {"dense array",
         {0x09, 0x05, 0x01, 0x04, 0x01, 0x04, 0x02}, // 2 dense, empty name ends the named part, 1, 2
         [] {
             return Value::array({1, 2});
         }},
        {"associative array",
         {
             0x09, 0x03,                 // array, 1 dense element
             0x03, 'k', 0x06, 0x03, 'v', // named member "k": "v"
             0x01,                       // end of named members
             0x03,                       // element 0: true
         },
         [] {
             Value a = Value::array({true});
             a.set("k", "v");
             return a;
         }},
        {"anonymous object",
         {
             0x0A, 0x0B, 0x01,      // object, inline traits, dynamic, 0 sealed; alias ""
             0x03, 'a', 0x04, 0x01, // dynamic member "a": 1
             0x01,                  // end of dynamic members
         },
         [] {
             return obj({{"a", 1}});
         }},
        {"typed object, sealed members",
         {
             0x0A, 0x23, 0x03, 'P',  // object, inline traits, 2 sealed, alias "P"
             0x03, 'x', 0x03, 'y',   // member names
             0x04, 0x01, 0x04, 0x02, // x = 1, y = 2
         },
         [] { return point(1, 2); }},
        {"trait reuse",
         {
             0x09, 0x05, 0x01,                                                      // array of 2
             0x0A, 0x23, 0x03, 'P',  0x03, 'x',  0x03, 'y', 0x04, 0x01, 0x04, 0x02, // P{1, 2}: traits 0
             0x0A, 0x01, 0x04, 0x03, 0x04, 0x04, // traits ref 0: (0 << 2) | 1; P{3, 4}
         },
         [] {
             return Value::array({point(1, 2), point(3, 4)});
         }},
        {"self-referential object",
         {
             0x0A, 0x0B, 0x01,                     // anonymous dynamic object: object table 0
             0x09, 's', 'e', 'l', 'f', 0x0A, 0x00, // "self": object reference 0
             0x01,                                 // end of dynamic members
         },
         [] {
             Value o = Value::object();
             o.set("self", o);
             return o;
         }},
        {"shared object",
         {
             0x09, 0x05, 0x01,       // array of 2: object table 0
             0x0A, 0x0B, 0x01, 0x01, // {} : object table 1
             0x0A, 0x02,             // reference to object 1
         },
         [] {
             Value o = Value::object();
             return Value::array({o, o});
         }},
        {"externalizable ArrayCollection",
         {
             0x0A, 0x07, 0x43, // object, inline traits, externalizable; alias length 33
             'f',  'l',  'e',  'x', '.', 'm', 'e', 's',  's',  'a',  'g',  'i',  'n',
             'g',  '.',  'i',  'o', '.', 'A', 'r', 'r',  'a',  'y',  'C',  'o',  'l',
             'l',  'e',  'c',  't', 'i', 'o', 'n', 0x09, 0x03, 0x01, 0x04, 0x05, // the body its reader knows:
                                                                                 // the source array [5]
         },
         [] {
             Value c = Value::typedObject("flex.messaging.io.ArrayCollection");
             c.set("source", Value::array({5}));
             c.setTraits(false, 0, true);
             return c;
         }},
        {"byte array",
         {0x0C, 0x07, 0x01, 0x02, 0xFF},
         [] {
             return Value::byteArray({1, 2, 0xFF});
         }},
        {"shared byte array and vector",
         {
             0x09, 0x09, 0x01,                         // array of 4: object table 0
             0x0C, 0x03, 0x07,                         // byte array [7]: table 1
             0x0D, 0x03, 0x00, 0x00, 0x00, 0x00, 0x02, // vector int [2]: table 2
             0x0C, 0x02,                               // byte array reference 1
             0x0D, 0x04,                               // vector reference 2
         },
         [] {
             Value b = Value::byteArray({7});
             Value v = Value::vectorInt({2});
             return Value::array({b, v, b, v});
         }},
        {"vector int",
         {0x0D, 0x05, 0x00, 0x00, 0x00, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF}, // 2 elements, not fixed, 1, -1
         [] {
             return Value::vectorInt({1, -1});
         }},
        {"vector uint",
         {0x0E, 0x03, 0x01, 0xFF, 0xFF, 0xFF, 0xFF}, // 1 element, fixed, 4294967295
         [] { return Value::vectorUint({4294967295u}, true); }},
        {"vector double",
         {0x0F, 0x03, 0x00, 0x3F, 0xE0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, // 1 element, 0.5
         [] { return Value::vectorDouble({0.5}); }},
        {"vector object",
         {
             0x10, 0x05, 0x00, 0x03, 'P',                                    // 2 elements, type "P"
             0x0A, 0x23, 0x00, 0x03, 'x', 0x03, 'y', 0x04, 0x01, 0x04, 0x02, // alias "P" is string ref 0
             0x01,                                                           // null
         },
         [] {
             return Value::vectorObject("P", {point(1, 2), Value(nullptr)});
         }},
        {"dictionary",
         {
             0x11, 0x05, 0x01,                        // 2 entries, weak keys
             0x04, 0x01, 0x06, 0x03, 'a',             // 1 -> "a"
             0x06, 0x03, 'k', 0x0A, 0x0B, 0x01, 0x01, // "k" -> {}
         },
         [] {
             Value d = Value::dictionary(true);
             d.dictSet(1, "a");
             d.dictSet("k", Value::object());
             return d;
         }},
    };
    return v;
}

class Amf3Vectors : public ::testing::Test {
protected:
    Amf3Vectors() { registry.registerBuiltins(); }
    ClassAliasRegistry registry;
};

TEST_F(Amf3Vectors, DecodeToTheirValues) {
    for (const auto& v : vectors()) {
        SCOPED_TRACE(v.name);
        Value decoded = Amf3Reader::decode(v.bytes, &registry);
        Value expected = v.value();
        EXPECT_TRUE(decoded.deepEquals(expected))
            << decoded.toDebugString() << " vs " << expected.toDebugString();
    }
}

TEST_F(Amf3Vectors, EncodeToTheirBytes) {
    for (const auto& v : vectors()) {
        SCOPED_TRACE(v.name);
        EXPECT_EQ(Amf3Writer::encode(v.value(), &registry), v.bytes);
    }
}

TEST_F(Amf3Vectors, ReferencesDecodeToSharedNodes) {
    Value self = Amf3Reader::decode({0x0A, 0x0B, 0x01, 0x09, 's', 'e', 'l', 'f', 0x0A, 0x00, 0x01},
                                    &registry); // {self: ref 0}
    EXPECT_TRUE(self["self"] == self);
    Value shared = Amf3Reader::decode({0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x01, 0x0A, 0x02}, &registry);
    EXPECT_TRUE(shared.at(0) == shared.at(1));
}

TEST_F(Amf3Vectors, DatesAndXmlTakeObjectTableSlots) {
    // [date, xml, ref 1 (the date), ref 2 (the xml)]: the array itself is slot 0.
    Bytes b = {
        0x09, 0x09, 0x01,                                           // array of 4
        0x08, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // date 0.0: slot 1
        0x0B, 0x05, '<',  'x',                                      // xml "<x": slot 2
        0x08, 0x02,                                                 // date reference 1
        0x0B, 0x04,                                                 // xml reference 2
    };
    Value v = Amf3Reader::decode(b, &registry);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_TRUE(v.at(2).isDate());
    EXPECT_EQ(v.at(3).xmlText(), "<x");
    // The writer counts those slots too, so a later node reference points at the right entry.
    Value o = Value::object();
    Value arr = Value::array({Value::date(0), Value::xml("<x"), o, o});
    Value back = Amf3Reader::decode(Amf3Writer::encode(arr, &registry), &registry);
    EXPECT_TRUE(back.at(2) == back.at(3));
    EXPECT_TRUE(back.at(2).isObject());
}

TEST_F(Amf3Vectors, MixedSealedAndDynamicMembersRoundTrip) {
    Value v = Value::typedObject("com.example.Mixed");
    v.set("a", 1).set("b", "two");
    v.setTraits(true, 1);
    v.set("extra", Value::array({point(1, 2), point(5, 6)}));
    Value back = Amf3Reader::decode(Amf3Writer::encode(v, &registry), &registry);
    EXPECT_TRUE(back.deepEquals(v)) << back.toDebugString();
    EXPECT_TRUE(back.isDynamic());
    EXPECT_EQ(back.sealedCount(), 1u);
}

TEST_F(Amf3Vectors, UnregisteredAliasKeepsItsNameAndIsNoRecord) {
    Bytes b = {0x0A, 0x13, 0x05, 'Z', 'Q', 0x03, 'n', 0x04, 0x07}; // typed "ZQ", 1 sealed "n" = 7
    Value v = Amf3Reader::decode(b, &registry);
    EXPECT_EQ(v.alias(), "ZQ");
    EXPECT_EQ(v["n"].asInt(), 7);
    EXPECT_EQ(registry.toRecord(v), nullptr);
}

TEST_F(Amf3Vectors, CustomExternalizableUsesItsRegisteredReaderAndWriter) {
    registry.registerExternalizable(
        "com.example.Pair",
        [](Amf3Reader& in, Value& target) {
            target.set("first", in.readInt());
            target.set("second", in.readUTF());
        },
        [](Amf3Writer& out, const Value& source) {
            out.writeInt(source["first"].asInt());
            out.writeUTF(source["second"].asString());
        });
    Bytes b = {
        0x0A, 0x07, 0x21, 'c',  'o', 'm', '.', 'e', 'x', 'a',
        'm',  'p',  'l',  'e',  '.', 'P', 'a', 'i', 'r', // ext, alias
        0x00, 0x00, 0x01, 0x00,                          // readInt: 256
        0x00, 0x02, 'h',  'i',                           // readUTF: "hi"
    };
    Value v = Amf3Reader::decode(b, &registry);
    EXPECT_EQ(v["first"].asInt(), 256);
    EXPECT_EQ(v["second"].asString(), "hi");
    EXPECT_TRUE(v.isExternalizable());
    EXPECT_EQ(Amf3Writer::encode(v, &registry), b);
}

TEST_F(Amf3Vectors, WritesWithoutAnExternalWriterFail) {
    Value v = Value::typedObject("com.example.Opaque");
    v.setTraits(false, 0, true);
    EXPECT_THROW((void)Amf3Writer::encode(v, &registry), platform::ArgumentError);
}

// Inputs the fuzzer found, kept as regressions.
TEST_F(Amf3Vectors, FuzzerFindingsRoundTrip) {
    const Bytes cases[] = {
        {0x08, 0x0B, 0xFF, 0xFF, 0x01, 0xFF, 0xFF, 0x0E, 0x03, 0x01}, // a date whose time is a NaN
        {
            0x09, 0x01,      // array, no dense elements
            0x03, '1', 0x03, // named "1": true
            0x03, '0', 0x01, // named "0": null (index-like names arriving out of order)
            0x01,            // end of named members
        },
    };
    for (const auto& b : cases) {
        Value v = Amf3Reader::decode(b, &registry);
        EXPECT_TRUE(Amf3Reader::decode(Amf3Writer::encode(v, &registry), &registry).deepEquals(v))
            << v.toDebugString();
    }
}

// Repeated member names, as hostile traits or dynamic parts carry them: one member per name, at the
// place the name first took, with the value read last.
TEST_F(Amf3Vectors, RepeatedNamesCollapseIntoOneMember) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::vector<std::pair<std::string, int>> members;
    };
    const Case cases[] = {
        {"sealed names repeat",
         {
             0x0A, 0x23, 0x03, 'T',  // object, inline trait of 2 sealed members, alias "T"
             0x03, 'a', 0x02,        // "a", then a reference to "a" (string 1; "T" is 0)
             0x04, 0x01, 0x04, 0x02, // 1, 2
         },
         {{"a", 2}}},
        {"a dynamic name repeats a sealed one",
         {
             0x0A, 0x1B, 0x03, 'T', // object, inline dynamic trait of 1 sealed member
             0x03, 'a', 0x04, 0x01, // "a": 1
             0x03, 'b', 0x04, 0x02, // dynamic "b": 2
             0x02, 0x04, 0x03,      // dynamic reference to "a" (string 1): 3
             0x01,                  // end of dynamic members
         },
         {{"a", 3}, {"b", 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Value v = Amf3Reader::decode(c.bytes, &registry);
        ASSERT_EQ(v.propertyCount(), c.members.size()) << v.toDebugString();
        for (std::size_t i = 0; i < c.members.size(); ++i) {
            EXPECT_EQ(v.keyAt(i), c.members[i].first);
            EXPECT_EQ(v.valueAt(i).asInt(), c.members[i].second);
        }
    }
}

// A trait is its alias, its kind and its sealed names one by one: names that only run together the
// same ("a\0b" against "a" and "b") are two classes.
TEST_F(Amf3Vectors, TraitsTellSealedNamesApartByTheirWholeText) {
    Value one = Value::typedObject("T");
    one.set(std::string("a\0b", 3), 1);
    Value two = Value::typedObject("T");
    two.set("a", 2).set("b", 3);
    Value list = Value::array({one, two});
    Value back = Amf3Reader::decode(Amf3Writer::encode(list, &registry), &registry);
    EXPECT_TRUE(back.deepEquals(list)) << back.toDebugString();
}

// A stream writer outlives the graphs of its earlier values: a node made where a freed one was is a
// new object, a class with other names a new trait, and the same class again a trait reference.
TEST_F(Amf3Vectors, AStreamWriterOutlivesTheGraphsOfItsEarlierValues) {
    Amf3Writer w(&registry);
    {
        Value first = Value::typedObject("T");
        first.set("x", 1);
        w.writeValue(first);
    }
    Value second = Value::typedObject("T");
    second.set("y", 2);
    w.writeValue(second);
    Value third = Value::typedObject("T");
    third.set("x", 3);
    w.writeValue(third);
    Amf3Reader r(w.bytes().data(), w.bytes().size(), &registry);
    EXPECT_EQ(r.readValue()["x"].asInt(), 1);
    Value y = r.readValue();
    EXPECT_EQ(y.keys(), std::vector<std::string>{"y"});
    EXPECT_EQ(y["y"].asInt(), 2);
    EXPECT_EQ(r.readValue()["x"].asInt(), 3);
    EXPECT_EQ(r.bytesAvailable(), 0u);
}

// An externalizable writer that encodes part of the same graph with a writer of its own, while the
// outer one is still writing it: each keeps its own references.
TEST_F(Amf3Vectors, AnEncodeInsideAnEncodeKeepsBothReferenceTables) {
    Value shared = Value::object();
    shared.set("k", 1);
    std::vector<std::uint8_t> innerBytes;
    registry.registerExternalizable(
        "com.example.Nested", [](Amf3Reader& in, Value& target) { target.set("n", in.readInt()); },
        [&](Amf3Writer& out, const Value& source) {
            innerBytes = Amf3Writer::encode(Value::array({source["ref"], source["ref"]}), &registry);
            out.writeInt(static_cast<std::int32_t>(innerBytes.size()));
        });
    Value nested = Value::typedObject("com.example.Nested");
    nested.set("ref", shared);
    nested.setTraits(false, 0, true);
    Value outer = Value::array({shared, nested, shared});
    Value back = Amf3Reader::decode(Amf3Writer::encode(outer, &registry), &registry);
    EXPECT_TRUE(back.at(0) == back.at(2)); // still a reference after the inner encode
    Value inner = Amf3Reader::decode(innerBytes, &registry);
    EXPECT_TRUE(inner.at(0) == inner.at(1));
    EXPECT_EQ(inner.at(0)["k"].asInt(), 1); // written in full there, not as the outer's reference
}

TEST_F(Amf3Vectors, DecodedCyclesAreFreedWithTheirLastHandle) {
    const std::size_t before = Value::liveNodeCount();
    {
        Value v =
            Amf3Reader::decode({0x0A, 0x0B, 0x01, 0x09, 's', 'e', 'l', 'f', 0x0A, 0x00, 0x01}, &registry);
        EXPECT_GT(Value::liveNodeCount(), before);
    }
    EXPECT_EQ(Value::liveNodeCount(), before);
}

} // namespace
