#include "korvex/sprintf.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "korvex/NumberText.h"

using korvex::SprintfArg;

namespace {

struct Case {
    const char* format;
    std::vector<SprintfArg> args;
    std::string expected;
};

const SprintfArg kNone = nullptr;

} // namespace

TEST(Sprintf, GoldenTable) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Case> cases = {
        // width and left-justify
        {"%5d", {42}, "   42"},
        {"%-5d", {42}, "42   "},
        // zero padding goes after the sign
        {"%05d", {-42}, "-0042"},
        {"%+05d", {42}, "+0042"},
        {"%012f", {-1.5}, "-0001.500000"},
        // sign and space flags
        {"%+d", {5}, "+5"},
        {"% d", {5}, "5"},
        {"% +d", {5}, "+5"},
        // integer precision; a precision turns zero padding into spaces
        {"%.3d", {7}, "007"},
        {"%05.3d", {7}, "  007"},
        {"%.0d", {0}, "0"},
        {"%.3d", {-7}, "-007"},
        // integer reading of arguments
        {"%d", {3.99}, "3"},
        {"%d", {-3.99}, "-3"},
        {"%d", {"abc"}, "0"},
        {"%d", {" 12 "}, "12"},
        {"%d", {"0x1F"}, "31"},
        {"%d", {2147483648.0}, "-2147483648"},
        {"%d", {4294967296.0}, "0"},
        {"%d", {-2147483648.0}, "-2147483648"},
        {"%d", {nan}, "0"},
        {"%d", {inf}, "0"},
        {"%d", {true}, "1"},
        {"%d", {kNone}, "0"},
        {"%i", {-17}, "-17"},
        // unsigned, octal, hex
        {"%u", {-1}, "4294967295"},
        {"%o", {8}, "10"},
        {"%#o", {8}, "010"},
        {"%#o", {0}, "0"},
        {"%#.4o", {8}, "0010"},
        {"%x", {255}, "ff"},
        {"%#x", {255}, "0xff"},
        {"%#08x", {255}, "0x0000ff"},
        {"%08x", {255}, "000000ff"},
        {"%#-8x|", {255}, "0xff    |"},
        {"%#8.3x", {255}, "   0x0ff"},
        {"%#X", {255}, "0XFF"},
        {"%#x", {0}, "0"},
        {"%X %x", {255, 255}, "FF ff"},
        {"%x", {-1}, "ffffffff"},
        // fixed point
        {"%f", {3.14159}, "3.141590"},
        {"%f", {-0.5}, "-0.500000"},
        {"%.0f", {0.5}, "1"},
        {"%.0f", {2.5}, "3"},
        {"%.2f", {0.125}, "0.13"},
        {"%.2f", {2.675}, "2.67"},
        {"%.2f", {-0.125}, "-0.13"},
        {"%.1f", {9.96}, "10.0"},
        {"%#.0f", {3}, "3."},
        {"%+.1f", {2}, "+2.0"},
        {"%f", {1e21}, "1e+21"},
        {"%f", {-1e21}, "-1e+21"},
        {"%.2f", {999999999999999999999.0 / 10}, "100000000000000000000.00"},
        {"%f", {nan}, "NaN"},
        {"%f", {inf}, "Infinity"},
        {"%f", {-inf}, "-Infinity"},
        {"%F", {1.25}, "1.250000"},
        {"%.f", {1.5}, "1.500000"},
        {"%f", {"2.5"}, "2.500000"},
        {"%f", {"x"}, "NaN"},
        {"%f", {kNone}, "0.000000"},
        {"%f", {-0.0}, "0.000000"},
        {"%.20f", {0.1}, "0.10000000000000000555"},
        // rounding reads the exact binary value
        {"%.3f", {0.0005}, "0.001"},
        {"%.1f", {0.05}, "0.1"},
        {"%.2f", {1.005}, "1.00"},
        {"%.1f", {0.25}, "0.3"},
        {"%.0f", {1e20}, "100000000000000000000"},
        {"%.3f", {5e-324}, "0.000"},
        {"%.0f", {999.5}, "1000"},
        // missing and none
        {"%s", {kNone}, "null"},
        {"%s", {}, "undefined"},
        {"%f", {}, "NaN"},
        {"%d", {}, "0"},
        {"%u %x %o", {}, "0 0 0"},
        // text
        {"%.2s", {"abcdef"}, "ab"},
        {"%.0s", {"abc"}, ""},
        {"%.-1s", {"abc"}, ""},
        {"%5s", {"ab"}, "   ab"},
        {"%05s", {"ab"}, "   ab"},
        {"%-5s|", {"ab"}, "ab   |"},
        {"%s", {true}, "true"},
        {"%s", {1.5}, "1.5"},
        {"%s", {1e21}, "1e+21"},
        {"%s", {1e-7}, "1e-7"},
        {"%s", {0.000001}, "0.000001"},
        {"%s", {123456789012.0}, "123456789012"},
        {"%s", {SprintfArg::list({1, "a", kNone, 2.5})}, "1,a,,2.5"},
        {"%d", {SprintfArg::list({7})}, "7"},
        {"%d", {SprintfArg::object("[object Object]")}, "0"},
        {"%f", {SprintfArg::object("[object Object]")}, "NaN"},
        // characters; texts count code points, not bytes
        {"%c", {65}, "A"},
        {"%c", {65601}, "A"},
        {"%3c", {0xE9}, "  \xC3\xA9"},
        {"%03c", {66}, "  B"},
        {"%.1s", {"\xC3\xA9t\xC3\xA9"}, "\xC3\xA9"},
        {"%4s", {"\xC3\xA9t"}, "  \xC3\xA9t"},
        // percent
        {"%%", {}, "%"},
        {"%5%", {}, "%"},
        {"100%% of %d", {3}, "100% of 3"},
        // the grammar's own readings
        {"50% done", {}, "500one"},
        {"%ld", {5}, "5"},
        {"%5ld", {5}, "5"},
        {"%*d", {5, 6}, "5"},
        {"%--5d|", {42}, "42|"},
        {"%.3.1d", {7}, "007"},
        {"%.1.2.d", {7}, "7"},
        {"a %d b", {1, 2, 3}, "a 1 b"},
        {"no conversions", {1}, "no conversions"},
        {"%D", {}, "%D"},
        {"%Ds", {}, "undefined"},
        // a specification that never finishes is kept as written
        {"100%", {}, "100%"},
        {"x%5", {1}, "x%5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(korvex::sprintf(c.format, c.args), c.expected) << "format: " << c.format;
    }
}

TEST(Sprintf, VariadicEntryTakesMixedKinds) {
    EXPECT_EQ(korvex::sprintf("%s=%d (%.1f) %s", "hp", 12, 0.25, false), "hp=12 (0.3) false");
    EXPECT_EQ(korvex::sprintf("%s %s"), "undefined undefined");
    EXPECT_EQ(korvex::sprintf("%d", std::int64_t{1} << 33), "0");
    EXPECT_EQ(korvex::sprintf("%s", std::string("x")), "x");
}

TEST(Sprintf, HugeWidthsAndPrecisionsAreCapped) {
    EXPECT_EQ(korvex::sprintf("%999999999d", {1}).size(), std::size_t(korvex::SPRINTF_MAX_WIDTH));
    EXPECT_EQ(korvex::sprintf("%1e300s", {"a"}).size(), std::size_t(korvex::SPRINTF_MAX_WIDTH));
    EXPECT_EQ(korvex::sprintf("%.999999999d", {1}).size(), std::size_t(korvex::SPRINTF_MAX_WIDTH));
    EXPECT_EQ(korvex::sprintf("%.99999x", {1}).size(), std::size_t(korvex::SPRINTF_MAX_WIDTH));
    // %f serves 0 to 20 decimals: above is 20, below is 0.
    EXPECT_EQ(korvex::sprintf("%.50f", {0.5}), "0.50000000000000000000");
    EXPECT_EQ(korvex::sprintf("%.-3f", {2.5}), "3");
    // Below the caps nothing changes.
    EXPECT_EQ(korvex::sprintf("%4096d", {1}).size(), 4096u);
    EXPECT_EQ(korvex::sprintf("%-4095d|", {1}).size(), 4096u);
}

TEST(NumberText, GeneralFormAndParsing) {
    const std::pair<double, const char*> texts[] = {
        {0, "0"},
        {-0.0, "0"},
        {5, "5"},
        {-5, "-5"},
        {0.1, "0.1"},
        {1.0 / 3, "0.3333333333333333"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {1.5e-7, "1.5e-7"},
        {123e-20, "1.23e-18"},
        {2147483648.0, "2147483648"},
    };
    for (const auto& [v, t] : texts) {
        EXPECT_EQ(korvex::NumberText::toText(v), t);
    }
    const std::pair<const char*, double> numbers[] = {
        {"", 0}, {"  ", 0}, {" 12 ", 12}, {"-1.5e2", -150}, {".5", 0.5}, {"5.", 5}, {"0x10", 16}, {"+3", 3},
    };
    for (const auto& [t, v] : numbers) {
        EXPECT_EQ(korvex::NumberText::parse(t), v) << t;
    }
    // Whatever the general form writes reads back (fuzzer finding: "5e311" read as the infinity,
    // which wrote "Infinity" and read back as NaN).
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {inf, -inf, korvex::NumberText::parse("5e311"), 1.7976931348623157e308, 5e-324, -0.1}) {
        EXPECT_EQ(korvex::NumberText::parse(korvex::NumberText::toText(v)), v) << v;
    }
    EXPECT_EQ(korvex::NumberText::parse(" +Infinity "), inf);
    for (const char* bad : {"abc", "1e", "0x", "0xg", "inf", "nan", "1 2", "-0x10", "e5", ".", "infinity",
                            "Infinityx", "--Infinity"}) {
        EXPECT_TRUE(std::isnan(korvex::NumberText::parse(bad))) << bad;
    }
}
