#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vess::datatypes {

// The display name of each game locale, in the language itself (Dutch and Turkish keep their
// English names).
class LanguageTypeEnum {
public:
    static constexpr const char* ENGLISH = "en_us";
    static constexpr const char* SPANISH = "es_la";
    static constexpr const char* GERMAN = "de_de";
    static constexpr const char* ITALIAN = "it_it";
    static constexpr const char* BRAZILIAN_PORTUGUESE = "pt_br";
    static constexpr const char* RUSSIAN = "ru_ru";
    static constexpr const char* CHINESE = "zh_tw";
    static constexpr const char* JAPANESE = "ja_jp";
    static constexpr const char* KOREAN = "ko_kr";
    static constexpr const char* DUTCH = "nl_nl";
    static constexpr const char* TURKISH = "tr_tr";
    static constexpr const char* FRENCH = "fr_fr";
    static constexpr const char* POLISH = "pl_pl";
    static constexpr const char* NORWEGIAN = "nb_no";

    // Game locale to display name, for all fourteen locales.
    [[nodiscard]] static const std::vector<std::pair<std::string, std::string>>& localeMap();
    // The display name of a game locale; empty for one outside the table.
    [[nodiscard]] static std::string displayName(const std::string& gameLocale);
};

} // namespace vess::datatypes
