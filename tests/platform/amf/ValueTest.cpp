/*
 * Pins the behaviour of the dynamic value type that holds AMF data: scalar conversions, ordered
 * objects, arrays, vectors, dictionaries, identity and lifetime. Scalars compare by value, while
 * objects and arrays are handles to shared nodes, so a change through one copy shows in the others
 * and == asks whether two handles reach the same node. clone() and deepEquals() are the
 * counterparts that work on content. The lifetime cases compare a node count taken before and
 * after, so they rely on nothing else creating or freeing nodes in between.
 */
#include "platform/amf/Value.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/core/Error.h"

using platform::amf::Kind;
using platform::amf::Value;

namespace {

TEST(ValueTest, AsIntTruncatesAndWrapsLikeTheRuntime) {
    struct Case {
        Value in;
        std::int32_t expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {Value(1.9), 1},
        {Value(-1.9), -1},
        {Value(2147483647.0), 2147483647},
        {Value(2147483648.0), -2147483648}, // wraps past 2^31
        {Value(4294967296.0 + 5), 5},       // wraps modulo 2^32
        {Value(-2147483649.0), 2147483647}, // wraps below -2^31
        {Value(1e20), 1661992960},          // 1e20 mod 2^32, read signed
        {Value(nan), 0},
        {Value(inf), 0},
        {Value(-inf), 0},
        {Value::integer(-7), -7},
        {Value(true), 1},
        {Value("42"), 42},
        {Value(" 3.7 "), 3},
        {Value(""), 0}, // Number("") is 0, not NaN
        {Value("  "), 0},
    };
    for (const auto& c : cases) {
        // The default 99 appears in no expected result, which shows that NaN, the infinities and
        // blank text are converted to 0 and do not take the fallback.
        EXPECT_EQ(c.in.asInt(99), c.expected) << c.in.toDebugString();
    }
    EXPECT_EQ(Value(4294967295.0).asUint(), 4294967295u);
    EXPECT_EQ(Value(-1.0).asUint(), 4294967295u);
}

TEST(ValueTest, ConversionsFallBackToTheDefaultWhereTheRuntimeHasNoValue) {
    EXPECT_EQ(Value().asInt(5), 5);
    EXPECT_EQ(Value(nullptr).asNumber(2.5), 2.5);
    // Text that is not a number takes the default, whereas a Number holding NaN converts to 0 in
    // asInt().
    EXPECT_EQ(Value("abc").asInt(-1), -1);
    EXPECT_EQ(Value("0x10").asInt(-1), -1); // no hex literals
    EXPECT_EQ(Value::object().asNumber(3), 3);
    EXPECT_EQ(Value().asString("none"), "none");
    EXPECT_TRUE(Value().asBool(true));
    EXPECT_FALSE(Value(std::nan("")).asBool(true));
    EXPECT_FALSE(Value("").asBool(true));
    EXPECT_TRUE(Value::array().asBool());
    EXPECT_EQ(Value("").asNumber(2.5), 0); // a blank text is 0, as the runtime reads it
}

// Plain digits are still used at 1e20 and the exponent form at 1e21; on the small side 1e-7
// already has an exponent. Negative zero loses its sign.
TEST(ValueTest, NumbersPrintAsTheRuntimePrintsThem) {
    const std::pair<double, const char*> cases[] = {
        {1.0, "1"},
        {-0.0, "0"},
        {1.5, "1.5"},
        {0.1, "0.1"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {1e-7, "1e-7"},
        {std::nan(""), "NaN"},
        {-INFINITY, "-Infinity"},
    };
    for (auto [d, text] : cases) {
        EXPECT_EQ(Value(d).asString(), text);
    }
    EXPECT_EQ(Value::integer(-3).asString(), "-3");
    EXPECT_EQ(Value(false).asString(), "false");
}

TEST(ValueTest, IntegralConstructorsPickIntegerOrNumberByRange) {
    EXPECT_EQ(Value(5).kind(), Kind::Integer);
    EXPECT_EQ(Value(std::int64_t{1} << 40).kind(), Kind::Number);
    // 4000000000 does not fit a signed 32-bit integer, so it is kept as a double, which holds it
    // exactly, and asUint() gets it back unchanged.
    EXPECT_EQ(Value(std::uint32_t{4000000000u}).kind(), Kind::Number);
    EXPECT_EQ(Value(std::uint32_t{4000000000u}).asUint(), 4000000000u);
    EXPECT_EQ(Value('a').kind(), Kind::Integer);
    EXPECT_EQ(Value("x").kind(), Kind::String); // not bool
}

TEST(ValueTest, ObjectsKeepInsertionOrderAndReplaceInPlace) {
    Value o = Value::object();
    o.set("b", 1).set("a", 2).set("c", 3);
    o.set("a", "two");
    EXPECT_EQ(o.keys(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(o["a"].asString(), "two");
    EXPECT_TRUE(o["missing"].isUndefined());
    EXPECT_TRUE(o.remove("b"));
    EXPECT_FALSE(o.remove("b"));
    EXPECT_EQ(o.keys(), (std::vector<std::string>{"a", "c"}));
    // Reading a member of a non-object gives undefined, but writing one throws, so a lost write
    // cannot pass unnoticed.
    EXPECT_TRUE(Value(3)["x"].isUndefined());
    EXPECT_THROW(Value(3).set("x", 1), platform::TypeError);
}

TEST(ValueTest, LargeObjectsStayOrderedThroughTheNameIndex) {
    Value o = Value::object();
    for (int i = 0; i < 100; ++i) {
        o.set("k" + std::to_string(i), i);
    }
    o.set("k50", -1);
    // Removing k10 moves the later names down one place, so k11 lands at 10; adding k10 again
    // appends it at 99. A lookup from name to position has to follow both changes.
    ASSERT_TRUE(o.remove("k10"));
    o.set("k10", 10);
    EXPECT_EQ(o.propertyCount(), 100u);
    EXPECT_EQ(o["k50"].asInt(), -1);
    EXPECT_EQ(o["k99"].asInt(), 99);
    EXPECT_EQ(o.keyAt(10), "k11");
    EXPECT_EQ(o.keyAt(99), "k10");
}

TEST(ValueTest, TypedObjectsKeepAliasAndCountTheirMembersAsSealed) {
    Value t = Value::typedObject("com.example.Point");
    t.set("x", 1).set("y", 2);
    EXPECT_TRUE(t.isTypedObject());
    EXPECT_EQ(t.alias(), "com.example.Point");
    EXPECT_FALSE(t.isDynamic());
    EXPECT_EQ(t.sealedCount(), 2u);
    Value o = Value::object();
    o.set("x", 1);
    EXPECT_FALSE(o.isTypedObject());
    EXPECT_TRUE(o.isDynamic());
    EXPECT_EQ(o.sealedCount(), 0u);
}

TEST(ValueTest, ArraysReachDenseElementsByIndexKeys) {
    Value a = Value::array({1, "two"});
    a.push(3.5);
    a.set("name", "n");
    a.set("1", "TWO");
    a.set("3", 4); // the next index appends
    // Only the canonical form of an index counts as one: "01" becomes a named member and leaves
    // the size at 4.
    a.set("01", "not an index");
    EXPECT_EQ(a.size(), 4u);
    EXPECT_EQ(a.at(1).asString(), "TWO");
    EXPECT_EQ(a["3"].asInt(), 4);
    EXPECT_TRUE(a.at(9).isUndefined());
    EXPECT_EQ(a[0].asInt(), 1); // an index, not a null key
    EXPECT_TRUE(a[-1].isUndefined());
    EXPECT_EQ(a.keys(), (std::vector<std::string>{"name", "01"}));
    EXPECT_TRUE(a.isEcmaArray());
    // Writing past the end grows the array to 6 + 1 = 7 elements, and the skipped places 4 and 5
    // read as undefined.
    a.setAt(6, true);
    EXPECT_EQ(a.size(), 7u);
    EXPECT_TRUE(a.at(5).isUndefined());
}

TEST(ValueTest, VectorsConvertElementsAndHonourFixedLength) {
    Value v = Value::vectorInt({1, 2});
    // Elements are converted to the vector's type on the way in: 3.9 truncates to 3, and
    // 4294967295 wraps to -1.
    v.push(3.9);
    v.setAt(0, Value(4294967295.0));
    EXPECT_EQ(v.size(), 3u);
    EXPECT_EQ(v.at(0).asInt(), -1);
    EXPECT_EQ(v.at(2).kind(), Kind::Integer);
    EXPECT_EQ(v.at(2).asInt(), 3);
    EXPECT_THROW(v.setAt(5, 1), platform::RangeError); // no holes in a vector
    // The numbers as a std::vector: one object for the vector's life, which shows later changes.
    const std::vector<double>& numbers = v.numberElements();
    v.push(8);
    v.setAt(1, 6);
    EXPECT_EQ(&v.numberElements(), &numbers);
    EXPECT_EQ(numbers, (std::vector<double>{-1, 6, 3, 8}));
    EXPECT_EQ(v.at(3).asInt(), 8);

    Value u = Value::vectorUint({4000000000u}, true);
    EXPECT_EQ(u.at(0).asUint(), 4000000000u);
    EXPECT_THROW(u.push(1), platform::RangeError);

    Value o = Value::vectorObject("com.example.Item", {Value::object()});
    EXPECT_EQ(o.vectorTypeName(), "com.example.Item");
    EXPECT_TRUE(o.at(0).isObject());
}

TEST(ValueTest, DictionariesCompareKeysAsStrictEquality) {
    Value d = Value::dictionary(true);
    Value key = Value::object();
    d.dictSet(key, "by identity");
    d.dictSet(1, "one");
    d.dictSet(1.0, "one again"); // integer 1 and number 1 are the same key
    d.dictSet("1", "string one");
    // The entry under NaN is stored and counted, yet lookup cannot find it because NaN is not
    // equal to itself. The four entries are the object, 1, "1" and NaN.
    d.dictSet(std::nan(""), "nan");
    EXPECT_EQ(d.dictSize(), 4u);
    EXPECT_EQ(d.dictGet(key).asString(), "by identity");
    EXPECT_TRUE(d.dictGet(Value::object()).isUndefined());
    EXPECT_EQ(d.dictGet(Value::integer(1)).asString(), "one again");
    EXPECT_EQ(d.dictGet("1").asString(), "string one");
    EXPECT_TRUE(d.dictGet(std::nan("")).isUndefined());
    EXPECT_TRUE(d.dictRemove(1));
    EXPECT_EQ(d.dictGet("1").asString(), "string one");
    EXPECT_TRUE(d.weakKeys());
}

TEST(ValueTest, CopiesShareNodesAndScalarsAreValues) {
    Value a = Value::object();
    Value b = a;
    b.set("x", 1);
    EXPECT_EQ(a["x"].asInt(), 1);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == Value::object());
    EXPECT_TRUE(Value(1) == Value(1.0));
    EXPECT_FALSE(Value(std::nan("")) == Value(std::nan("")));
    // Dates compare by their time alone; the second argument, 60 against 0, plays no part.
    EXPECT_TRUE(Value::date(5, 60) == Value::date(5, 0));
}

TEST(ValueTest, SelfReferentialGraphsAreFreedWithTheirLastHandle) {
    const std::size_t before = Value::liveNodeCount();
    {
        Value o = Value::object();
        // The object holds itself directly and again through the array, so plain reference
        // counting would never reach zero. Two nodes exist, the object and the array, and both
        // must go when the handles leave scope.
        o.set("self", o);
        Value a = Value::array();
        a.push(o);
        o.set("list", a);
        EXPECT_TRUE(o["self"]["list"].at(0) == o);
        EXPECT_EQ(Value::liveNodeCount(), before + 2);
    }
    EXPECT_EQ(Value::liveNodeCount(), before);
}

TEST(ValueTest, JoinedGraphsLiveWhileAnyHandleDoes) {
    const std::size_t before = Value::liveNodeCount();
    Value inner;
    {
        Value a = Value::object();
        Value b = Value::object();
        a.set("b", b);
        b.set("a", a); // a cycle across what were two graphs
        // After the block only this handle remains, yet it must keep both nodes alive, since the
        // first object is reachable through the second.
        inner = b;
    }
    EXPECT_EQ(Value::liveNodeCount(), before + 2);
    EXPECT_TRUE(inner["a"]["b"] == inner);
    inner = Value();
    EXPECT_EQ(Value::liveNodeCount(), before);
}

TEST(ValueTest, CloneCopiesDeeplyKeepingSharingAndCycles) {
    Value shared = Value::array({1});
    Value o = Value::typedObject("T");
    // This graph has both sharing and a cycle: clone() has to map each source node to one new
    // node, or p and q would split and me would be followed without end.
    o.set("p", shared).set("q", shared).set("me", o);
    Value c = o.clone();
    EXPECT_TRUE(c.deepEquals(o));
    EXPECT_FALSE(c == o);
    EXPECT_TRUE(c["p"] == c["q"]);
    EXPECT_TRUE(c["me"] == c);
    c["p"].push(2);
    EXPECT_EQ(shared.size(), 1u);
    EXPECT_FALSE(c.deepEquals(o));
}

TEST(ValueTest, DeepEqualsComparesKindsAliasesAndOrder) {
    Value a = Value::object();
    a.set("x", 1).set("y", "s");
    Value b = Value::object();
    b.set("y", "s").set("x", 1);
    EXPECT_FALSE(a.deepEquals(b)); // order matters on the wire
    Value c = Value::object();
    c.set("x", 1.0).set("y", "s");
    EXPECT_TRUE(a.deepEquals(c));
    Value t = Value::typedObject("A");
    Value u = Value::typedObject("B");
    EXPECT_FALSE(t.deepEquals(u));
    // Unlike ==, deepEquals() treats NaN as equal to NaN, so a copy that contains one can still
    // match its source.
    EXPECT_TRUE(Value(std::nan("")).deepEquals(Value(std::nan(""))));
    EXPECT_FALSE(Value::xml("<a/>").deepEquals(Value::xmlDocument("<a/>")));
}

} // namespace
