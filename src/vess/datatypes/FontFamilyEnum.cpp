/*
 * Chooses a font family name from a locale. The public choices rest on isAsianFontLocale, fed
 * either with the launch locale or with a locale the caller passes, and validateFont screens a
 * caller's preference.
 */
#include "vess/datatypes/FontFamilyEnum.h"

#include <algorithm>
#include <cctype>

#include "r51core/Game.h"

namespace vess::datatypes {

// Only case is evened out: "zh_TW" matches "zh_tw", but "zh-TW" or a bare "ja" does not.
bool FontFamilyEnum::isAsianFontLocale(const std::string& locale) {
    std::string lower = locale;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(ASIAN_FONT_LOCALES.begin(), ASIAN_FONT_LOCALES.end(),
                       [&](const char* l) { return lower == l; });
}

bool FontFamilyEnum::asianFontRecommended() {
    return isAsianFontLocale(r51core::Game::getFlashVars().get("appLocale").asString());
}

bool FontFamilyEnum::validateFont(const std::string& font) {
    return font == FONT_FAMILY_THEMED || font == FONT_FAMILY_READABLE || font == FONT_FAMILY_LIGHT ||
           font == FONT_FAMILY_ASIAN;
}

std::string FontFamilyEnum::getLocaleCompatibleFont(const std::string& preferredFont) {
    // The locale is asked first, so in these locales even a valid preference is overruled.
    if (asianFontRecommended()) {
        return FONT_FAMILY_ASIAN;
    }
    return validateFont(preferredFont) ? preferredFont : FONT_FAMILY_READABLE;
}

std::string FontFamilyEnum::getCorrectFontByLocation(const std::string& locationKey) {
    return isAsianFontLocale(locationKey) ? FONT_FAMILY_ASIAN : FONT_FAMILY_READABLE;
}

} // namespace vess::datatypes
