/*
 * Checks how a device locale becomes one of ten game locales. Each input is put to both the enum
 * and the error reporter, so the two cannot drift apart; membership in the table is tested
 * separately.
 */
#include "backend/VessLocaleTypeEnum.h"

#include <gtest/gtest.h>

#include "backend/VessClientErrorReportManager.h"

namespace {

using backend::VessLocaleTypeEnum;

TEST(VessLocaleTypeEnum, MapsDeviceLocalesByTheirLanguageOnly) {
    // The language is what stands before the first "-" or "_", whatever its letter case: "RU-ru_x"
    // gives "ru" and so "ru_ru".
    const std::pair<const char*, const char*> cases[] = {
        {"pt-BR", "pt_br"},   {"pt_PT", "pt_br"}, {"PT", "pt_br"},  {"zh-Hans-CN", "zh_tw"},
        {"es-ES", "es_la"},   {"nl-NL", "en_us"}, {"sv", "en_us"},  {"", "en_us"},
        {"ja_JP", "ja_jp"},   {"fr-CA", "fr_fr"}, {"-de", "en_us"}, {"ko", "ko_kr"},
        {"RU-ru_x", "ru_ru"}, {"en", "en_us"},    {"de_", "de_de"}, {"zh_Hant-TW", "zh_tw"},
    };
    for (const auto& [device, game] : cases) {
        EXPECT_EQ(VessLocaleTypeEnum::getValidGameLocale(device), game) << device;
        // The error reporter's built-in texts use the same answer.
        EXPECT_EQ(backend::VessClientErrorReportManager::gameLocaleOf(device), game) << device;
    }
}

TEST(VessLocaleTypeEnum, OffersExactlyTheTenLocalesOfItsTable) {
    EXPECT_EQ(VessLocaleTypeEnum::localeMap().size(), 10u);
    for (const char* locale :
         {"de_de", "en_us", "es_la", "fr_fr", "it_it", "ja_jp", "ko_kr", "pt_br", "ru_ru", "zh_tw"}) {
        EXPECT_TRUE(VessLocaleTypeEnum::isOfferedGameLocale(locale)) << locale;
    }
    // Membership is exact, unlike the mapping: "en" maps to "en_us" above, yet is not itself an
    // offered locale.
    for (const char* locale : {"nl_nl", "tr_tr", "pl_pl", "nb_no", "", "EN_US", "en"}) {
        EXPECT_FALSE(VessLocaleTypeEnum::isOfferedGameLocale(locale)) << locale;
    }
}

} // namespace
