#include <functional>

#include <gtest/gtest.h>

#include "platform/amf/Amf0Reader.h"
#include "platform/amf/Amf0Writer.h"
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
    bool encodesBack = true;
};

const std::vector<Vector>& vectors() {
    static const std::vector<Vector> v = {
        {"number", {0x00, 0x3F, 0xF8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, [] { return Value(1.5); }},
        {"integer is written as a number",
         {0x00, 0x40, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, // 5.0
         [] { return Value::integer(5); }},
        {"true", {0x01, 0x01}, [] { return Value(true); }},
        {"false", {0x01, 0x00}, [] { return Value(false); }},
        {"string", {0x02, 0x00, 0x03, 'a', 'b', 'c'}, [] { return Value("abc"); }}, // u16 length 3, "abc"
        {"object",
         {
             0x03,                                                                  // object marker
             0x00, 0x01, 'a', 0x00, 0x3F, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // "a": 1.0
             0x00, 0x00, 0x09,                                                      // empty name, object end
         },
         [] {
             Value o = Value::object();
             o.set("a", 1.0);
             return o;
         }},
        {"null", {0x05}, [] { return Value(nullptr); }},
        {"undefined", {0x06}, [] { return Value(); }},
        {"self reference",
         {
             0x03,                                             // object: reference table 0
             0x00, 0x04, 's', 'e', 'l', 'f', 0x07, 0x00, 0x00, // "self": reference 0
             0x00, 0x00, 0x09,                                 // object end
         },
         [] {
             Value o = Value::object();
             o.set("self", o);
             return o;
         }},
        {"shared reference",
         {
             0x0A, 0x00, 0x00, 0x00, 0x02, // strict array of 2: table 0
             0x03, 0x00, 0x00, 0x09,       // {}: table 1
             0x07, 0x00, 0x01,             // reference 1
         },
         [] {
             Value o = Value::object();
             return Value::array({o, o});
         }},
        {"ecma array",
         {
             0x08, 0x00, 0x00, 0x00, 0x01,           // ECMA array, count 1
             0x00, 0x01, 'a', 0x02, 0x00, 0x01, 'b', // "a": "b"
             0x00, 0x00, 0x09,                       // object end
         },
         [] {
             Value a = Value::ecmaArray();
             a.set("a", "b");
             return a;
         }},
        {"ecma array with indices",
         {
             0x08, 0x00, 0x00, 0x00, 0x02,                                           // ECMA array, count 2
             0x00, 0x01, '0',  0x01, 0x01,                                           // "0": true
             0x00, 0x01, 'k',  0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // "k": 2.0
             0x00, 0x00, 0x09,                                                       // object end
         },
         [] {
             // Names stay names: an ECMA array is associative even where its keys look like indices.
             Value a = Value::ecmaArray();
             a.setNamed("0", true);
             a.set("k", 2.0);
             return a;
         }},
        {"strict array", {0x0A, 0x00, 0x00, 0x00, 0x01, 0x01, 0x01}, [] { return Value::array({true}); }},
        {"date",
         {0x0B, 0x42, 0x71, 0xF7, 0x1F, 0xB0, 0x45, 0x00, 0x00, 0xFF, 0xC4}, // 1234567890000.0 ms, zone -60
         [] { return Value::date(1234567890000.0, -60); }},
        {"unsupported reads as undefined", {0x0D}, [] { return Value(); }, false},
        {"xml document",
         {0x0F, 0x00, 0x00, 0x00, 0x04, '<', 'a', '/', '>'}, // u32 length 4
         [] { return Value::xmlDocument("<a/>"); }},
        {"typed object",
         {
             0x10, 0x00, 0x01, 'P', // typed object, alias "P"
             0x00, 0x01, 'x',  0x00, 0x3F, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // "x": 1.0
             0x00, 0x00, 0x09,                                                       // object end
         },
         [] {
             Value p = Value::typedObject("P");
             p.set("x", 1.0);
             return p;
         }},
        {"switch to AMF3", {0x11, 0x04, 0x05}, [] { return Value::integer(5); }, false},
        {"byte array goes through AMF3",
         {0x11, 0x0C, 0x05, 0x01, 0x02}, // switch, AMF3 byte array of 2
         [] {
             return Value::byteArray({1, 2});
         }},
        {"vector goes through AMF3",
         {0x11, 0x0D, 0x03, 0x00, 0x00, 0x00, 0x00, 0x07}, // switch, AMF3 vector int [7]
         [] { return Value::vectorInt({7}); }},
    };
    return v;
}

TEST(Amf0Vectors, DecodeToTheirValues) {
    for (const auto& v : vectors()) {
        SCOPED_TRACE(v.name);
        Value decoded = Amf0Reader::decode(v.bytes);
        Value expected = v.value();
        EXPECT_TRUE(decoded.deepEquals(expected))
            << decoded.toDebugString() << " vs " << expected.toDebugString();
    }
}

TEST(Amf0Vectors, EncodeToTheirBytes) {
    for (const auto& v : vectors()) {
        if (v.encodesBack) {
            SCOPED_TRACE(v.name);
            EXPECT_EQ(Amf0Writer::encode(v.value()), v.bytes);
        }
    }
}

TEST(Amf0Vectors, LongStringsUseTheLongMarker) {
    std::string big(70000, 'x');
    Bytes b = Amf0Writer::encode(Value(big));
    ASSERT_EQ(b.size(), 1u + 4u + big.size());
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 5), (Bytes{0x0C, 0x00, 0x01, 0x11, 0x70})); // u32 70000
    EXPECT_EQ(Amf0Reader::decode(b).asString(), big);
    std::string edge(0xFFFF, 'y');
    EXPECT_EQ(Amf0Writer::encode(Value(edge))[0], 0x02); // 65535 still fits the short form
}

TEST(Amf0Vectors, ReferencesDecodeToTheSameNode) {
    Value v = Amf0Reader::decode({0x0A, 0x00, 0x00, 0x00, 0x02, 0x03, 0x00, 0x00, 0x09, 0x07, 0x00, 0x01});
    EXPECT_TRUE(v.at(0) == v.at(1));
    Value self =
        Amf0Reader::decode({0x03, 0x00, 0x04, 's', 'e', 'l', 'f', 0x07, 0x00, 0x00, 0x00, 0x00, 0x09});
    EXPECT_TRUE(self["self"] == self);
}

TEST(Amf0Vectors, AmfThreeSwitchModeWritesEachArgumentInAmf3) {
    Amf0Writer w;
    w.setAmf3(true);
    Value o = Value::object();
    o.set("k", 1);
    w.writeValue(Value::array({"s", o}));
    Bytes expected = {
        0x0A, 0x00, 0x00, 0x00, 0x02,                        // AMF0 strict array of 2 (the argument list)
        0x11, 0x06, 0x03, 's',                               // switch, AMF3 string "s"
        0x11, 0x0A, 0x0B, 0x01, 0x03, 'k', 0x04, 0x01, 0x01, // switch, AMF3 {k: 1}
    };
    EXPECT_EQ(w.bytes(), expected);
    Value back = Amf0Reader::decode(w.bytes());
    EXPECT_EQ(back.at(1)["k"].asInt(), 1);
}

TEST(Amf0Vectors, AGraphThatNeedsAmf3GoesOutAsOneAmf3Value) {
    Value blob = Value::byteArray(std::vector<std::uint8_t>(1000, 7));
    Value list = Value::array();
    for (int i = 0; i < 1000; ++i) {
        Value o = Value::object();
        o.set("blob", blob);
        list.push(o);
    }
    Bytes b = Amf0Writer::encode(list);
    EXPECT_EQ(b[0], 0x11);       // one switch for the whole list
    EXPECT_LT(b.size(), 10000u); // the shared bytes once, not once per holder
    Value back = Amf0Reader::decode(b);
    EXPECT_TRUE(back.at(0)["blob"] == back.at(999)["blob"]);
    // Without such kinds the graph stays AMF0.
    EXPECT_EQ(Amf0Writer::encode(Value::array({Value::object()}))[0], 0x0A);
}

// Inputs the fuzzer found, kept as regressions: each must encode to bytes that encode again the same.
TEST(Amf0Vectors, FuzzerFindingsEncodeStably) {
    const Bytes cases[] = {
        {
            0x11, 0x09, 0x05, // switch, AMF3 array of 2 elements
            0x03, '1', 0x03,  // named "1": true, hidden by element 1
            0x01,             // end of named members
            0x02, 0x02,       // false, false
        },
        {
            0x11, 0x09, 0x01, // switch, AMF3 array without elements
            0x03, 'k', 0x02,  // named "k": false
            0x03, '0', 0x03,  // named "0": true, after "k"
            0x01,             // end of named members
        },
    };
    for (const auto& b : cases) {
        Bytes once = Amf0Writer::encode(Amf0Reader::decode(b));
        EXPECT_EQ(Amf0Writer::encode(Amf0Reader::decode(once)), once);
    }
}

// What decides the whole-graph switch is everything reachable, also what the AMF0 form leaves out
// or could not carry; a value that needs no AMF3 still fails as AMF0 does.
TEST(Amf0Vectors, TheSwitchDecisionSeesTheWholeGraph) {
    Value blob = Value::byteArray({1, 2});
    struct Case {
        const char* name;
        std::function<Value()> value;
    };
    const Case cases[] = {
        {"under an empty name, which AMF0 drops",
         [&] {
             Value o = Value::object();
             o.set("", blob);
             return o;
         }},
        {"under a name an element hides",
         [&] {
             Value a = Value::ecmaArray();
             a.push(1);
             a.setNamed("0", blob);
             return a;
         }},
        {"beside a name too long for AMF0",
         [&] {
             Value o = Value::object();
             o.set(std::string(70000, 'k'), 1).set("b", blob);
             return o;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Value v = c.value();
        Bytes b = Amf0Writer::encode(v);
        ASSERT_FALSE(b.empty());
        EXPECT_EQ(b[0], 0x11);
        EXPECT_EQ(Bytes(b.begin() + 1, b.end()), Amf3Writer::encode(v)); // the switch and one AMF3 value
    }
    Value tooLong = Value::object();
    tooLong.set(std::string(70000, 'k'), 1);
    EXPECT_THROW((void)Amf0Writer::encode(tooLong), platform::ArgumentError);
}

// One writer, several values: an object written by an earlier value and since given AMF3-only content
// takes the later value into AMF3; an AMF0 attempt given up leaves the reference table as it was.
TEST(Amf0Vectors, AStreamKeepsItsReferencesAcrossAGivenUpAttempt) {
    Amf0Writer w;
    Value early = Value::object();
    w.writeValue(early); // reference 0
    early.set("blob", Value::byteArray({5}));
    std::size_t at = w.bytes().size();
    w.writeValue(Value::array({early}));
    EXPECT_EQ(w.bytes()[at], 0x11);
    Value later = Value::object();
    w.writeValue(Value::array({later, Value::byteArray({6})})); // tried as AMF0 first, then AMF3
    at = w.bytes().size();
    w.writeValue(later);
    EXPECT_EQ(w.bytes()[at], 0x03); // in full: the attempt that met it was undone
    at = w.bytes().size();
    w.writeValue(later);
    EXPECT_EQ(Bytes(w.bytes().begin() + static_cast<std::ptrdiff_t>(at), w.bytes().end()),
              (Bytes{0x07, 0x00, 0x01})); // reference 1: next after `early`

    Amf0Reader r(w.bytes().data(), w.bytes().size());
    Value first = r.readValue();
    EXPECT_TRUE(r.readValue().at(0).isObject());
    (void)r.readValue();
    Value third = r.readValue();
    EXPECT_TRUE(r.readValue() == third);
    EXPECT_FALSE(third == first);
    EXPECT_EQ(r.bytesAvailable(), 0u);
}

TEST(Amf0Vectors, ResetReferencesStartsTheTableAgain) {
    Amf0Writer w;
    w.writeValue(Value::object());
    w.resetReferences();
    const std::size_t at = w.bytes().size();
    Value o = Value::object();
    w.writeValue(Value::array({o, o}));
    Value back =
        Amf0Reader::decode(Bytes(w.bytes().begin() + static_cast<std::ptrdiff_t>(at), w.bytes().end()));
    EXPECT_TRUE(back.at(0) == back.at(1));
}

// Repeated member names: one member per name, where it first came, with the value read last; also in
// siblings larger than the one before them and past the size at which names are indexed.
TEST(Amf0Vectors, RepeatedNamesCollapseIntoOneMember) {
    auto object = [](Amf0Writer& w, const std::vector<std::pair<std::string, double>>& members) {
        w.writeU8(0x03);
        for (const auto& [k, v] : members) {
            w.writeUTF(k);
            w.writeU8(0x00);
            w.writeDouble(v);
        }
        w.writeU16(0);
        w.writeU8(0x09);
    };
    std::vector<std::pair<std::string, double>> big;
    for (int i = 0; i < 20; ++i) {
        big.emplace_back("m" + std::to_string(i), i);
    }
    big.emplace_back("m3", 99);
    big.emplace_back("m19", 98);
    Amf0Writer w;
    w.writeU8(0x0A);
    w.writeU32(3);
    object(w, {{"a", 1}, {"b", 2}, {"a", 3}});
    object(w, {{"a", 4}, {"b", 5}, {"c", 6}, {"d", 7}, {"b", 8}});
    object(w, big);
    Value v = Amf0Reader::decode(w.bytes());
    EXPECT_EQ(v.at(0).keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(v.at(0)["a"].asInt(), 3);
    EXPECT_EQ(v.at(1).keys(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(v.at(1)["b"].asInt(), 8);
    ASSERT_EQ(v.at(2).propertyCount(), 20u);
    EXPECT_EQ(v.at(2).keyAt(3), "m3");
    EXPECT_EQ(v.at(2)["m3"].asInt(), 99);
    EXPECT_EQ(v.at(2)["m19"].asInt(), 98);
    EXPECT_EQ(v.at(2)["m18"].asInt(), 18);
}

TEST(Amf0Vectors, MixedGraphRoundTrips) {
    Value root = Value::typedObject("com.example.Reply");
    Value list = Value::array();
    for (int i = 0; i < 3; ++i) {
        Value item = Value::object();
        item.set("id", static_cast<double>(i))
            .set("name", "n" + std::to_string(i))
            .set("when", Value::date(i * 1000.0));
        list.push(item);
    }
    list.push(list.at(0));
    root.set("items", list).set("blob", Value::byteArray({9, 8})).set("me", root).set("nothing", nullptr);
    Value back = Amf0Reader::decode(Amf0Writer::encode(root));
    EXPECT_TRUE(back.deepEquals(root)) << back.toDebugString();
    EXPECT_TRUE(back["items"].at(3) == back["items"].at(0));
    EXPECT_TRUE(back["me"] == back);
}

} // namespace
