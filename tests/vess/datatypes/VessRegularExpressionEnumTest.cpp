/*
 * Runs each pattern over sample texts and compares the full list of matches, so both missed and
 * surplus matches fail. The last part checks what a single find reports: the captured group, the
 * position and the global flag.
 */
#include "vess/datatypes/VessRegularExpressionEnum.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vess::datatypes {
namespace {

std::vector<std::string> allMatches(const VessRegularExpressionEnum::Pattern& p, const std::string& text) {
    std::vector<std::string> out;
    // Matches carry a position and a length, not text, so the text is cut out here.
    for (const auto& m : p.findAll(text)) {
        out.push_back(text.substr(m.position, m.length));
    }
    return out;
}

TEST(VessRegularExpressionEnum, PatternsMatchWhatTheGameWritesAndNothingMore) {
    using R = VessRegularExpressionEnum;
    struct Case {
        const R::Pattern& pattern;
        const char* text;
        // All matches from left to right, without overlap: @@play@x@@@ gives two @@ pairs and
        // leaves the fifth-run's last sign unmatched. An empty list means no match.
        std::vector<std::string> matches;
    } cases[] = {
        {R::AT_AT_REG_EXP(), "Hi @@play@intro_1@@ and @@give@gem@@!", {"@@play@intro_1@@", "@@give@gem@@"}},
        {R::AT_AT_REG_EXP(), "@@play@@ @@a b@c@@ @@x@@y@@", {}},
        {R::AT_AT_REG_EXP(), "@@@@a@b@@", {"@@a@b@@"}},
        {R::AT_REG_EXP(), "@@play@x@@@", {"@@", "@@"}},
        {R::ABTEST_REG_EXP(), "wood*@ab_tests=energy_cost@*4", {"@ab_tests=energy_cost@"}},
        {R::ABTEST_REG_EXP(), "@ab_tests=a\nb@", {"@ab_tests=a\nb@"}},
        {R::ABTEST_REG_EXP(), "@ab_tests=@ @ab_tests=a-b@ @ab_tests=c", {}},
        {R::NUM_MUL_REG_EXP(), "mat2*3,x*1.5*2,7,8.", {"2*3", "1.5*2", "8."}},
        {R::NUM_MUL_REG_EXP(), "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.matches, allMatches(c.pattern, c.text));
    }
    auto m = R::ABTEST_REG_EXP().find("x*@ab_tests=shard_test_1@");
    ASSERT_TRUE(m);
    EXPECT_EQ("shard_test_1", m->group1);
    // The position counts the whole match, which starts after x*, while group1 holds just the name
    // between the equals sign and the closing sign.
    EXPECT_EQ(2u, m->position);
    EXPECT_FALSE(R::ABTEST_REG_EXP().global());
}

} // namespace
} // namespace vess::datatypes
