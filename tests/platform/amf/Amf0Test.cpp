#include <functional>

#include <gtest/gtest.h>

#include "platform/amf/Amf0Reader.h"
#include "platform/amf/Amf0Writer.h"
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
