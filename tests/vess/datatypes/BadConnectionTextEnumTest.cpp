/*
 * Checks the connection texts at three levels: the six locale maps as whole tables, single strings
 * letter for letter, and the installed provider that picks a header and body pair by locale.
 */
#include "vess/datatypes/BadConnectionTextEnum.h"

#include <gtest/gtest.h>

#include "backend/VessClientErrorReportManager.h"
#include "backend/seams/IConnectionTexts.h"
#include "backend/seams/SeamRegistry.h"

namespace vess::datatypes {
namespace {

// Ten entries together with ten successful lookups mean that a map holds exactly these locales; an
// added locale has to be entered here too.
TEST(BadConnectionTextEnum, EveryMapCoversTheTenLocalesAndOthersFallBackToEnglish) {
    const BadConnectionTextEnum::LocaleMap* maps[] = {
        &BadConnectionTextEnum::SLOW_CONNECTION_HEADER_MAP(),
        &BadConnectionTextEnum::SLOW_CONNECTION_BODY_MAP(),
        &BadConnectionTextEnum::NO_INTERNET_HEADER_MAP(),
        &BadConnectionTextEnum::NO_INTERNET_BODY_MAP(),
        &BadConnectionTextEnum::NO_SERVER_CONNECTION_HEADER_MAP(),
        &BadConnectionTextEnum::NO_SERVER_CONNECTION_BODY_MAP(),
    };
    for (const auto* map : maps) {
        EXPECT_EQ(10u, map->size());
        for (const char* locale :
             {"en_us", "es_la", "de_de", "it_it", "pt_br", "ru_ru", "zh_tw", "ja_jp", "ko_kr", "fr_fr"}) {
            EXPECT_FALSE(map->at(locale).empty()) << locale;
        }
        // A Dutch device shows the English texts.
        std::string locale = backend::VessClientErrorReportManager::gameLocaleOf("nl-NL");
        // Compares addresses, not wording: textFor must return a reference to the map's own en_us
        // entry, and an equal copy would fail.
        EXPECT_EQ(&map->at("en_us"), &BadConnectionTextEnum::textFor(*map, locale));
    }
}

TEST(BadConnectionTextEnum, TextsAreKeptLetterForLetter) {
    using B = BadConnectionTextEnum;
    EXPECT_EQ(">Предупреждение интернета", B::NO_INTERNET_HEADER_MAP().at("ru_ru"));
    EXPECT_EQ("Oups\u00A0!", B::SLOW_CONNECTION_HEADER_MAP().at("fr_fr"));
    // The two blanks after "servers." are part of the expected text.
    EXPECT_NE(std::string::npos, B::SLOW_CONNECTION_BODY_MAP().at("en_us").find("servers.  Please"));
    EXPECT_EQ("We are unable to connect to our servers.", B::NO_SERVER_CONNECTION_BODY_MAP().at("en_us"));
}

TEST(BadConnectionTextEnum, InstalledNoInternetPairFollowsTheLocale) {
    // The result stays in a named local because texts refers to what it points at.
    const auto installed = BadConnectionTextEnum::connectionTexts();
    const auto& texts = *installed;
    EXPECT_EQ(">Предупреждение интернета", texts.noInternetTexts("ru_ru").first);
    EXPECT_EQ("No Internet Connection detected. Please try again.", texts.noInternetTexts("xx_yy").second);
}

} // namespace
} // namespace vess::datatypes
