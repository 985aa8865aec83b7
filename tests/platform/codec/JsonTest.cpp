/*
 * Covers both directions of the JSON codec, which reads text into the same dynamic values AMF uses
 * and writes them back. Parsing is checked for member order, number kinds, string escapes and the
 * format and offset carried by errors; writing is checked for values that JSON cannot express
 * directly. Nesting is limited by kMaxDepth in both directions, and a cycle met while writing is
 * reported as a TypeError rather than a CodecError.
 */
#include "platform/codec/Json.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/codec/CodecError.h"
#include "platform/core/Error.h"

namespace {

using platform::CodecError;
using platform::Json;
using platform::amf::Kind;
using platform::amf::Value;

TEST(Json, ParsesTheLaunchConfigurationShape) {
    Value v = Json::parse(R"({"baseUrl":"https://h/","versions":{"game":"1.2.3","catalog":42},
        "masks":[1,2.5,-3],"enabled":true,"cdn":null,"z":0,"a":1})");
    ASSERT_TRUE(v.isObject());
    EXPECT_EQ(v.alias(), "");
    // Members keep the document order, not a sorted one.
    EXPECT_EQ(v.keys(),
              (std::vector<std::string>{"baseUrl", "versions", "masks", "enabled", "cdn", "z", "a"}));
    EXPECT_EQ(v["baseUrl"].asString(), "https://h/");
    EXPECT_EQ(v["versions"]["catalog"].kind(), Kind::Integer);
    EXPECT_EQ(v["versions"]["catalog"].asInt(), 42);
    ASSERT_TRUE(v["masks"].isArray());
    EXPECT_EQ(v["masks"].size(), 3u);
    EXPECT_EQ(v["masks"].at(1).kind(), Kind::Number);
    EXPECT_DOUBLE_EQ(v["masks"].at(1).asNumber(), 2.5);
    EXPECT_EQ(v["masks"].at(2).asInt(), -3);
    EXPECT_TRUE(v["enabled"].asBool());
    EXPECT_TRUE(v["cdn"].isNull());
}

// The kind follows from the spelling as well as the size: whole numbers within the signed 32-bit
// range become Integer, while 2147483648 and "1.0" become Number.
TEST(Json, NumbersAndStrings) {
    struct Case {
        const char* text;
        Kind kind;
        double number;
    };
    const Case cases[] = {
        {"2147483647", Kind::Integer, 2147483647.0},
        {"-2147483648", Kind::Integer, -2147483648.0},
        {"2147483648", Kind::Number, 2147483648.0},
        {"9007199254740993", Kind::Number, 9007199254740992.0}, // beyond 2^53: nearest double
        {"18446744073709551616", Kind::Number, 18446744073709551616.0},
        {"1.0", Kind::Number, 1.0},
        {"-0.5e-3", Kind::Number, -0.0005},
    };
    for (const auto& c : cases) {
        Value v = Json::parse(c.text);
        EXPECT_EQ(v.kind(), c.kind) << c.text;
        EXPECT_EQ(v.asNumber(), c.number) << c.text;
    }
    // The escaped surrogate pair must join into one code point before it is encoded: d83d and de00
    // give U+1F600, the four UTF-8 bytes F0 9F 98 80.
    EXPECT_EQ(Json::parse(R"("caf\u00e9 \ud83d\ude00 \"q\" \\ \n")").asString(),
              "caf\xC3\xA9 \xF0\x9F\x98\x80 \"q\" \\ \n");
    // A repeated name keeps its first place and takes the last value.
    Value dup = Json::parse(R"({"a":1,"b":2,"a":3})");
    EXPECT_EQ(dup.keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(dup["a"].asInt(), 3);
    EXPECT_EQ(Json::parse("\"\xE6\x97\xA5\xE6\x9C\xAC\"").asString(), "\xE6\x97\xA5\xE6\x9C\xAC");
}

TEST(Json, RefusesWhatIsNotJsonWithAnOffset) {
    struct Case {
        const char* text;
        std::size_t offset;
    };
    const Case cases[] = {
        {"", 0},           {"NaN", 0},       {"[1, Infinity]", 4}, {"[-Infinity]", 1},
        {"{\"a\":1,}", 7}, {"[1 2]", 3},     {"\"\\ud800\"", 7}, // lone surrogate: offset of the token's end
        {"1e400", 5}, // overflows a double: refused, not read as infinity
        {"\"abc", 4},      {"{\"a\" 1}", 5}, {"[1] x", 4},         {"'single'", 0},
    };
    for (const auto& c : cases) {
        try {
            (void)Json::parse(c.text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const CodecError& e) {
            EXPECT_EQ(e.format(), "JSON");
            // Offsets may differ by up to 2 from the table, so the cases pin the region of the
            // error and not the exact byte. The casts to double avoid wrap-around when unsigned
            // offsets are subtracted.
            EXPECT_NEAR(static_cast<double>(e.offset()), static_cast<double>(c.offset), 2)
                << c.text << ": " << e.what();
        }
    }
}

TEST(Json, NestingIsBoundedBeforeAnythingIsBuilt) {
    auto nested = [](std::size_t depth, char open, char close) {
        return std::string(depth, open) + std::string(depth, close);
    };
    EXPECT_NO_THROW((void)Json::parse(nested(Json::kMaxDepth, '[', ']')));
    for (std::size_t depth : {Json::kMaxDepth + 1, std::size_t{100000}}) {
        try {
            (void)Json::parse(nested(depth, '[', ']'));
            ADD_FAILURE() << depth;
        } catch (const CodecError& e) {
            // Both depths fail at the same place: offsets count from 0, so the first bracket over
            // the limit sits at offset kMaxDepth. With 100000 levels the parser must stop there
            // and not go on to the innermost one.
            EXPECT_EQ(e.offset(), Json::kMaxDepth);
        }
    }
    // Brackets inside strings do not count.
    std::string inString = "[\"" + nested(100000, '{', '}') + "\"]";
    EXPECT_EQ(Json::parse(inString).at(0).asString().size(), 200000u);
    std::string objects;
    for (std::size_t i = 0; i < 2 * Json::kMaxDepth; ++i) {
        objects += "{\"a\":";
    }
    EXPECT_THROW((void)Json::parse(objects), CodecError);
}

TEST(Json, RoundTripsPlainValues) {
    // The texts are already in the writer's own form, without spaces and with numbers as it prints
    // them. "1.0" would not survive, since it would come back as "1".
    const char* cases[] = {
        "null",
        "true",
        "0",
        "-12",
        "2147483648",
        "0.1",
        "1.5e+300",
        "\"\"",
        "[]",
        "{}",
        R"({"b":[1,{"c":"x\"y"},null],"a":-0.25})",
        R"(["\u0001\t",[[[]]]])",
    };
    for (const char* text : cases) {
        EXPECT_EQ(Json::stringify(Json::parse(text)), text);
    }
}

TEST(Json, WritesValuesJsonHasNoFormFor) {
    Value typed = Value::typedObject("com.tovrin.r51.data.UserVO");
    // An undefined member is left out of the object, while the undefined element in the array case
    // becomes null, so that later elements keep their index.
    typed.set("id", 7).set("name", "n").set("gone", Value());
    Value assoc = Value::ecmaArray();
    assoc.push(1);
    // One dense element plus a named one does not fit a JSON array, so the result is an object
    // with the index as the name "0".
    assoc.set("k", "v");
    Value dict = Value::dictionary();
    dict.dictSet(Value(3), "three");

    struct Case {
        Value value;
        const char* json;
    };
    // Date -1 lies one millisecond before the epoch, so the split into seconds and milliseconds
    // must round down, to .999 of the previous second. The 60 given with the other date does not
    // shift the UTC text.
    const Case cases[] = {
        {Value(), "null"},
        {Value(std::nan("")), "null"},
        {Value(HUGE_VAL), "null"},
        {Value(-HUGE_VAL), "null"},
        {Value(3.0), "3"},
        {Value(1e300), "1e+300"},
        {Value(9007199254740992.0), "9.007199254740992e+15"},
        {typed, R"({"id":7,"name":"n"})"},
        {Value::array({1, Value(), 2}), "[1,null,2]"},
        {assoc, R"({"0":1,"k":"v"})"},
        {Value::byteArray({0, 1, 2, 255}), R"("AAEC/w==")"},
        {Value::date(1798378400123.0, 60), R"("2026-12-27T13:33:20.123Z")"},
        {Value::date(-1.0), R"("1969-12-31T23:59:59.999Z")"},
        {Value::date(std::nan("")), "null"},
        {Value::xml("<a>b</a>"), R"("<a>b</a>")"},
        {Value::vectorInt({1, -2}), "[1,-2]"},
        {Value::vectorDouble({0.5}), "[0.5]"},
        {dict, R"({"3":"three"})"},
        {Value("bad \xFF byte"), "\"bad \xEF\xBF\xBD byte\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Json::stringify(c.value), c.json) << c.value.toDebugString();
    }
    EXPECT_EQ(Json::stringify(Json::parse(R"({"a":[1]})"), 2), "{\n  \"a\": [\n    1\n  ]\n}");
}

TEST(Json, RefusesCyclesAndDepthWhenWriting) {
    Value self = Value::object();
    self.set("me", self);
    EXPECT_THROW((void)Json::stringify(self), platform::TypeError);

    // The same object twice, not in a cycle, is fine.
    Value shared = Value::array({1});
    Value twice = Value::array({shared, shared});
    EXPECT_EQ(Json::stringify(twice), "[[1],[1]]");

    Value deep = Value::array();
    Value cur = deep;
    // Handles share their node, so pushing next into cur and then filling next deepens one single
    // chain. It ends up kMaxDepth + 6 arrays deep, counting the outermost.
    for (std::size_t i = 0; i < Json::kMaxDepth + 5; ++i) {
        Value next = Value::array();
        cur.push(next);
        cur = next;
    }
    EXPECT_THROW((void)Json::stringify(deep), CodecError);
}

} // namespace
