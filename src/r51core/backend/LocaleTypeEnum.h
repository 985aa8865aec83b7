#pragma once

#include <string>

namespace r51core::backend {

// The fourteen locale codes of the game's texts (language "_" country, lower case).
class LocaleTypeEnum {
public:
    static constexpr const char* FRENCH = "fr_fr";
    static constexpr const char* SPANISH = "es_la"; // Latin-American Spanish
    static constexpr const char* GERMAN = "de_de";
    static constexpr const char* ENGLISH = "en_us";
    static constexpr const char* ITALIAN = "it_it";
    static constexpr const char* BRAZILIAN_PORTUGUESE = "pt_br";
    static constexpr const char* KOREAN = "ko_kr";
    static constexpr const char* RUSSIAN = "ru_ru";
    static constexpr const char* DUTCH = "nl_nl";
    static constexpr const char* POLISH = "pl_pl";
    static constexpr const char* TURKISH = "tr_tr";
    static constexpr const char* NORWEGIAN = "nb_no";
    static constexpr const char* JAPANESE = "ja_jp";
    static constexpr const char* CHINESE = "zh_tw"; // traditional Chinese

    // "pt_br" -> "pt_BR", "EN_us" -> "en_US"; parts after the second are dropped. A code with no
    // "_" throws "Invalid locale <code>".
    [[nodiscard]] static std::string getFormattedLocaleCode(const std::string& locale);
};

} // namespace r51core::backend
