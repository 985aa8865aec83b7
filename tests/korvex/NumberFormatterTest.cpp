#include "korvex/NumberFormatter.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

using korvex::NumberFormatter;

namespace {

TEST(NumberFormatter, TablePerGameLocale) {
    struct Case {
        const char* locale;
        const char* grouping;
        const char* decimal;
        const char* millions; // 1234567.891 with two digits
    };
    const Case cases[] = {
        {"en_US", ",", ".", "1,234,567.89"},
        {"pt_BR", ".", ",", "1.234.567,89"},
        {"fr_FR", "\u00A0", ",", "1\u00A0234\u00A0567,89"},
        {"it_IT", ".", ",", "1.234.567,89"},
        {"de_DE", ".", ",", "1.234.567,89"},
        {"es_LA", ",", ".", "1,234,567.89"},
        {"ru_RU", "\u00A0", ",", "1\u00A0234\u00A0567,89"},
        {"ja_JP", ",", ".", "1,234,567.89"},
        {"zh_TW", ",", ".", "1,234,567.89"},
        {"ko_KR", ",", ".", "1,234,567.89"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        NumberFormatter f(c.locale);
        EXPECT_TRUE(f.known());
        EXPECT_EQ(f.groupingSeparator(), c.grouping);
        EXPECT_EQ(f.decimalSeparator(), c.decimal);
        EXPECT_EQ(f.formatNumber(1234567.891, 2), c.millions);
    }
}

TEST(NumberFormatter, GroupsWholePartsOnly) {
    NumberFormatter f("de_DE");
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "0"},
        {999, 0, "999"},
        {1000, 0, "1.000"},
        {-1234.5, 1, "-1.234,5"},
        {123456, 0, "123.456"},
        {0.125, 2, "0,13"},
        {-0.001, 2, "0,00"},
        {999.996, 2, "1.000,00"},
        {999999999999999868928.0, 0, "999.999.999.999.999.868.928"},
        {-1e21, 0, "-1e+21"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(f.formatNumber(c.value, c.digits), c.text) << c.value;
    }
    EXPECT_EQ(f.formatInt(-9876543), "-9.876.543");
    EXPECT_EQ(f.formatInt(std::numeric_limits<std::int64_t>::min()), "-9.223.372.036.854.775.808");
    EXPECT_EQ(f.formatNumber(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

TEST(NumberFormatter, LocaleSpellingsAndUnknownLocales) {
    EXPECT_EQ(NumberFormatter("pt-br").groupingSeparator(), ".");
    EXPECT_EQ(NumberFormatter("PT_BR").decimalSeparator(), ",");
    for (const char* unknown : {"", "en", "de_AT", "xx_yy", "en_US_POSIX"}) {
        SCOPED_TRACE(unknown);
        NumberFormatter f(unknown);
        EXPECT_FALSE(f.known());
        EXPECT_EQ(f.groupingSeparator(), "") << "the caller's fallback applies";
        EXPECT_EQ(f.formatNumber(1234.5, 1), "");
        EXPECT_EQ(f.formatInt(1234), "");
    }
}

} // namespace
