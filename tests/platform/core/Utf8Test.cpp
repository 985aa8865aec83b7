#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

using platform::Utf8;

TEST(Utf8, CountsAndSlicesWholeCodePoints) {
    struct Case {
        std::string text;
        std::size_t length;
        std::size_t start, count;
        std::string slice;
    };
    const Case cases[] = {
        {"abc", 3, 1, 1, "b"},
        {"h\xC3\xA9llo", 5, 1, 2, "\xC3\xA9l"},                // é is two bytes
        {"\xE6\x97\xA5\xE6\x9C\xAC", 2, 1, 5, "\xE6\x9C\xAC"}, // 日本: count past the end
        {"\xF0\x9F\x98\x80x", 2, 0, 1, "\xF0\x9F\x98\x80"},    // an emoji is one code point
        {"a\xC3", 2, 1, 1, "\xC3"},                            // truncated sequence counts as one
        {"", 0, 0, 3, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::length(c.text), c.length) << c.text;
        EXPECT_EQ(Utf8::substr(c.text, c.start, c.count), c.slice) << c.text;
    }
}

TEST(Utf8, EncodesAndValidates) {
    std::string out;
    for (char32_t cp : {U'A', U'\u00E9', U'\u65E5', U'\U0001F600'}) {
        Utf8::append(out, cp);
    }
    EXPECT_EQ(out, "A\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80");
    EXPECT_TRUE(Utf8::isValid(out));
    EXPECT_FALSE(Utf8::isValid("\xC0\xAF"));     // overlong "/"
    EXPECT_FALSE(Utf8::isValid("\xED\xA0\x80")); // a surrogate
    EXPECT_TRUE(Utf8::isValid("\xEF\xBF\xBD"));  // U+FFFD itself is fine
}
