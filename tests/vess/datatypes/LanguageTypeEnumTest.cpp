/*
 * Checks that the display-name table has fourteen entries, names every locale the backend lists,
 * and answers an unknown locale with an empty string.
 */
#include "vess/datatypes/LanguageTypeEnum.h"

#include <gtest/gtest.h>

#include "backend/VessLocaleTypeEnum.h"

namespace {

using vess::datatypes::LanguageTypeEnum;

TEST(LanguageTypeEnum, NamesEveryLocaleAndEveryOfferedOne) {
    EXPECT_EQ(LanguageTypeEnum::localeMap().size(), 14u);
    for (const auto& [language, locale] : backend::VessLocaleTypeEnum::localeMap()) {
        // An unknown locale yields an empty name, so this finds a backend locale the table lacks.
        EXPECT_FALSE(LanguageTypeEnum::displayName(locale).empty()) << locale;
    }
    EXPECT_EQ(LanguageTypeEnum::displayName("ja_jp"), "日本語");
    EXPECT_EQ(LanguageTypeEnum::displayName("es_la"), "Español");
    // Two names are the English words, not the languages' own.
    EXPECT_EQ(LanguageTypeEnum::displayName("nl_nl"), "Dutch");
    EXPECT_EQ(LanguageTypeEnum::displayName("tr_tr"), "Turkish");
    EXPECT_EQ(LanguageTypeEnum::displayName("xx_xx"), "");
}

} // namespace
