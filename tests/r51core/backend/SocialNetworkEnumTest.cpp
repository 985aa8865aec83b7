/*
 * Checks the lookups between a social network's names and its type bit, the lookup of a network by
 * full name, and the reshaping of locale codes. A name without a match gives bit 0 and a bit
 * without a match gives nullopt, while fromFullname and getFormattedLocaleCode throw instead.
 * Those throws are caught by hand so that the whole error text can be compared.
 */
#include "r51core/backend/SocialNetworkEnum.h"

#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "r51core/backend/LocaleTypeEnum.h"

using r51core::backend::LocaleTypeEnum;
using r51core::backend::SocialNetworkEnum;

TEST(SocialNetworkEnum, NameToTypeBitIsExactAndCaseSensitive) {
    // Full and short names share a bit: "iOS" and "ios" both give 16 because both spellings exist,
    // whereas "IOS" is neither and gives 0.
    const std::pair<std::optional<std::string>, std::uint32_t> cases[] = {
        {"iOS", 16},       {"ios", 16},       {"IOS", 0},  {"and", 32},         {"android", 32},
        {"gc", 2},         {"gamecenter", 2}, {"mock", 8}, {"fb", 1},           {"facebook", 1},
        {"tv", 64},        {"tovrin", 64},    {"gp", 128}, {"googleplus", 128}, {"", 0},
        {std::nullopt, 0}, {"Facebook", 0},
    };
    for (const auto& [name, bit] : cases) {
        EXPECT_EQ(SocialNetworkEnum::getSNTypeBySNShortName(name), bit) << name.value_or("null");
    }
}

TEST(SocialNetworkEnum, TypeBitToNames) {
    EXPECT_EQ(SocialNetworkEnum::getSNShortNameBySNType(128), "gp");
    EXPECT_EQ(SocialNetworkEnum::getSNSNameBySNType(128), "googleplus");
    EXPECT_EQ(SocialNetworkEnum::getSNSDisplayNameBySNType(128), "Google Plus");
    EXPECT_EQ(SocialNetworkEnum::getSNSNameBySNType(16), "iOS");
    // 3 is the bits 1 and 2 together: the lookups take one network's bit, not a mask.
    for (std::uint32_t bad : {0u, 3u, 4u, 256u}) {
        EXPECT_EQ(SocialNetworkEnum::getSNShortNameBySNType(bad), std::nullopt) << bad;
        EXPECT_EQ(SocialNetworkEnum::getSNSNameBySNType(bad), std::nullopt) << bad;
        EXPECT_EQ(SocialNetworkEnum::getSNSDisplayNameBySNType(bad), std::nullopt) << bad;
    }
}

TEST(SocialNetworkEnum, FromFullname) {
    const auto& tovrin = SocialNetworkEnum::fromFullname("tovrin");
    EXPECT_EQ(tovrin.shortname(), "tv");
    EXPECT_EQ(tovrin.firstInitial(), "d");
    EXPECT_EQ(tovrin.toString(), "SocialNetworkEnum{_fullname=tovrin,_shortname=tv,_firstInitial=d}");
    EXPECT_EQ(SocialNetworkEnum::fromFullname("iOS").shortname(), "ios");
    // Having a type bit is not enough here: "googleplus" maps to 128 above and still throws. "ios"
    // throws because it is a short name.
    for (const char* unknown : {"googleplus", "ios", "Facebook", ""}) {
        try {
            (void)SocialNetworkEnum::fromFullname(unknown);
            ADD_FAILURE() << unknown;
        } catch (const platform::Error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Unknown social network fullname: ") + unknown);
        }
    }
}

TEST(LocaleTypeEnum, FormattedLocaleCode) {
    // Only the first two parts count, so "zh_tw_x" loses its "_x". An empty part is kept as it is,
    // but a code without an underscore throws.
    const std::pair<std::string, std::string> cases[] = {
        {"pt_br", "pt_BR"}, {"EN_us", "en_US"}, {"zh_tw_x", "zh_TW"}, {"a_", "a_"}, {"_b", "_B"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(LocaleTypeEnum::getFormattedLocaleCode(in), out) << in;
    }
    try {
        (void)LocaleTypeEnum::getFormattedLocaleCode("en");
        ADD_FAILURE();
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "Invalid locale en");
    }
}
