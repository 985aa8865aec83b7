/*
 * Checks two font choices: one goes by the launch locale first and a preferred family second, the
 * other by a locale passed as an argument. The launch locale is shared static state, so each test
 * sets it before asking.
 */
#include "vess/datatypes/FontFamilyEnum.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/amf/Value.h"
#include "r51core/Game.h"

namespace vess::datatypes {
namespace {

// Replaces the flash vars with an object holding only appLocale, which stays in force until the
// next call.
void launchIn(const std::string& locale) {
    auto vars = platform::amf::Value::object();
    vars.set("appLocale", locale);
    r51core::Game::setFlashVars(vars);
}

TEST(FontFamilyEnum, TheLocaleDecidesBeforeThePreferredFamily) {
    struct Case {
        const char* locale;
        const char* preferred;
        const char* family;
    };
    const Case cases[] = {
        {"ja_jp", "", "Arial Unicode MS"},
        {"JA_JP", "Museo Slab 300", "Arial Unicode MS"}, // the locale in any case, the preference ignored
        {"ru_ru", "Museo Slab 700", "Arial Unicode MS"},
        {"zh_tw", "Museo Slab 500", "Arial Unicode MS"},
        {"ko_kr", "Comic Sans", "Arial Unicode MS"},
        {"en_us", "", "Museo Slab 500"},
        {"en_us", "Museo Slab 300", "Museo Slab 300"},
        {"pt_br", "Museo Slab 700", "Museo Slab 700"},
        {"en_us", "Arial Unicode MS", "Arial Unicode MS"},
        {"en_us", "museo slab 300", "Museo Slab 500"}, // names compare exactly
        {"de_de", "Comic Sans", "Museo Slab 500"},
        {"zh_cn", "", "Museo Slab 500"}, // only the four locales take the wide family
    };
    for (const auto& c : cases) {
        // The query takes only the preference, so the locale has to be set first. With en_us,
        // "Museo Slab 700" would be kept, while the unlisted "Comic Sans" under de_de falls back
        // to "Museo Slab 500".
        launchIn(c.locale);
        EXPECT_EQ(FontFamilyEnum::getLocaleCompatibleFont(c.preferred), c.family)
            << c.locale << " / " << c.preferred;
    }
}

TEST(FontFamilyEnum, TheLanguageChoiceFollowsTheOfferedLocaleNotTheCurrentOne) {
    launchIn("en_us");
    EXPECT_FALSE(FontFamilyEnum::asianFontRecommended());
    // The launch locale is still en_us here, yet ru_ru gets the wide family.
    EXPECT_EQ(FontFamilyEnum::getCorrectFontByLocation("ru_ru"), "Arial Unicode MS");
    EXPECT_EQ(FontFamilyEnum::getCorrectFontByLocation("KO_KR"), "Arial Unicode MS");
    launchIn("ja_jp");
    EXPECT_TRUE(FontFamilyEnum::asianFontRecommended());
    EXPECT_EQ(FontFamilyEnum::getCorrectFontByLocation("fr_fr"), "Museo Slab 500");
}

} // namespace
} // namespace vess::datatypes
