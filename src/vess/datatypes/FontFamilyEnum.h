#pragma once

#include <array>
#include <string>

namespace vess::datatypes {

// The four font families of the game's text and the choice, for the player's locale, of one that
// can show it: the slab family where it covers the language, the wide-coverage family for four
// locales. The families are registered with the platform at start-up; these are only their names.
class FontFamilyEnum {
public:
    static constexpr const char* FONT_FAMILY_THEMED = "Museo Slab 700";
    static constexpr const char* FONT_FAMILY_READABLE = "Museo Slab 500";
    static constexpr const char* FONT_FAMILY_LIGHT = "Museo Slab 300";
    static constexpr const char* FONT_FAMILY_ASIAN = "Arial Unicode MS";
    // In lower case.
    static constexpr std::array<const char*, 4> ASIAN_FONT_LOCALES = {"ja_jp", "ko_kr", "ru_ru", "zh_tw"};

    // The wide-coverage family in its locales, else `preferredFont` when it is one of the four,
    // else the readable family.
    [[nodiscard]] static std::string getLocaleCompatibleFont(const std::string& preferredFont = {});
    // One of the four names, compared exactly.
    [[nodiscard]] static bool validateFont(const std::string& font);
    // The launch locale, in any case, is one of ASIAN_FONT_LOCALES.
    [[nodiscard]] static bool asianFontRecommended();
    // The family that shows the language of `locationKey`, whatever the current locale.
    [[nodiscard]] static std::string getCorrectFontByLocation(const std::string& locationKey);
    [[nodiscard]] static bool isAsianFontLocale(const std::string& locale);
};

} // namespace vess::datatypes
