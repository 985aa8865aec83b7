/*
 * Reduces a device locale to its bare language and looks that up in one fixed table, which also
 * decides which game locales are offered.
 */
#include "backend/VessLocaleTypeEnum.h"

#include <algorithm>
#include <cctype>

namespace backend {

const std::vector<std::pair<std::string, std::string>>& VessLocaleTypeEnum::localeMap() {
    static const std::vector<std::pair<std::string, std::string>> table = {
        {"en", ENGLISH}, {"es", SPANISH}, {"de", GERMAN},   {"it", ITALIAN}, {"pt", BRAZILIAN_PORTUGUESE},
        {"ru", RUSSIAN}, {"zh", CHINESE}, {"ja", JAPANESE}, {"ko", KOREAN},  {"fr", FRENCH},
    };
    return table;
}

std::string VessLocaleTypeEnum::getValidGameLocale(const std::string& locale) {
    std::string text = locale;
    // Only the first dash matters, as the text is cut at the first underscore: "zh-Hans-CN"
    // becomes "zh_hans-cn", then "zh". Without a separator the whole text is the language.
    if (const auto dash = text.find('-'); dash != std::string::npos) {
        text[dash] = '_';
    }
    for (char& c : text) {
        // std::tolower is undefined for negative values, hence the unsigned char cast.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const std::string language = text.substr(0, text.find('_'));
    const auto& table = localeMap();
    const auto it =
        std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == language; });
    return it != table.end() ? it->second : std::string(ENGLISH);
}

bool VessLocaleTypeEnum::isOfferedGameLocale(const std::string& gameLocale) {
    const auto& table = localeMap();
    return std::any_of(table.begin(), table.end(), [&](const auto& e) { return e.second == gameLocale; });
}

} // namespace backend
