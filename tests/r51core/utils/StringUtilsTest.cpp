/*
 * Checks the text helpers: version comparison part by part, trimming of white space at both ends,
 * and filling %name% marks from an object's entries, where the order of the entries matters.
 */
#include "r51core/utils/StringUtils.h"

#include <gtest/gtest.h>

using platform::amf::Value;
using r51core::utils::StringUtils;

TEST(StringUtils, CompareVersion) {
    // Parts compare as numbers, so 10 beats 9. An empty or non-numeric part counts as 0, but a
    // missing one ranks below a 0 that is present.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.10", "1.9", 1},   {"1.2", "1.2.0", -1},  {"1.a", "1.0", 0},
        {"2", "10", -1},      {"1.2.3", "1.2.3", 0}, {"", "0", 0},
        {"1..2", "1.0.2", 0}, {"3.0", "2.99", 1},    {"1.2.0", "1.2", 1},
    };
    for (const auto& [a, b, r] : cases) {
        EXPECT_EQ(StringUtils::compareVersion(a, b), r) << a << " vs " << b;
    }
}

TEST(StringUtils, Trim) {
    EXPECT_EQ(StringUtils::trim("   "), "");
    EXPECT_EQ(StringUtils::trim("\t a b \r\n"), "a b");
    EXPECT_EQ(StringUtils::trim(""), "");
}

TEST(StringUtils, TemplateFill) {
    Value data = Value::object();
    data.set("name", "Ana");
    data.set("count", 3);
    data.set("gone", Value::null());
    data.set("self", "%self% and %count%");
    EXPECT_EQ(
        StringUtils::createsStringWithTemplateData("%name% found %count% gems, %name%! %gone% %other%", data),
        "Ana found 3 gems, Ana! null %other%");
    // A value inserted by one entry is not searched by that entry again, but a later entry fills it.
    EXPECT_EQ(StringUtils::createsStringWithTemplateData("[%self%]", data), "[%self% and %count%]");
    // Entries are applied in the order they were set: a turns %a% into %b%, then b turns that into
    // x.
    Value ordered = Value::object();
    ordered.set("a", "%b%");
    ordered.set("b", "x");
    EXPECT_EQ(StringUtils::createsStringWithTemplateData("%a%", ordered), "x");
}
