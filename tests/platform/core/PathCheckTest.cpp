/*
 * Checks the path rules with two tables, one for single names and one for relative paths. For
 * paths, the yes-or-no check and the normalizer must agree on each entry: a refused path has no
 * normal form.
 */
#include "platform/core/PathCheck.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

using platform::PathCheck;

struct NameCase {
    std::string text;
    bool safe;
};

TEST(PathCheckTest, SingleNames) {
    // A colon or control character refuses a name wherever it stands. The NUL case needs its
    // explicit length, since a plain literal would end at "a", a valid name.
    const NameCase cases[] = {
        {"leaf", true},       {"lamp_2.jxr", true}, {"with space", true}, // asset folders have blanks
        {"$UISCALE$", true},  {"", false},          {".", false},         {"..", false},
        {"...", true}, // only the two parent forms climb
        {"a/b", false},       {"/etc", false},      {"a\\b", false},      {"..\\x", false},
        {"C:", false},        {"c:evil", false},    {"http:", false},     {std::string("a\0b", 3), false},
        {"tab\there", false}, {"\x7f", false},      {"trailing/", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PathCheck::isSafeName(c.text), c.safe) << "\"" << c.text << "\"";
    }
}

struct PathCase {
    std::string text;
    std::optional<std::string> normalized; // nothing: refused
};

TEST(PathCheckTest, RelativePathsAndTheirNormalForm) {
    // Empty and "." parts are dropped, so "img//materials/" becomes "img/materials". A ".." part
    // is refused, not resolved: "a/../b" does not become "b".
    const PathCase cases[] = {
        {"img/materials/1x/leaf.jxr", "img/materials/1x/leaf.jxr"},
        {"img//materials/", "img/materials"},
        {"./img/./a", "img/a"},
        {"a/...b/c", "a/...b/c"},
        {"", std::nullopt},
        {"/", std::nullopt},
        {"/abs/path", std::nullopt},
        {"//server/share", std::nullopt},
        {"a/../b", std::nullopt},
        {"..", std::nullopt},
        {"a/..", std::nullopt},
        {"a\\b", std::nullopt},
        {"C:/x", std::nullopt},
        {"a/c:x", std::nullopt},
        {"./", std::nullopt}, // nothing left to address
        {std::string("a/\0/b", 5), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PathCheck::isSafeRelativePath(c.text), c.normalized.has_value()) << "\"" << c.text << "\"";
        EXPECT_EQ(PathCheck::normalizeRelativePath(c.text), c.normalized) << "\"" << c.text << "\"";
    }
}

} // namespace
