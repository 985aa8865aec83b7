#include "vess/datatypes/LanguageTypeEnum.h"

#include <algorithm>

namespace vess::datatypes {

const std::vector<std::pair<std::string, std::string>>& LanguageTypeEnum::localeMap() {
    static const std::vector<std::pair<std::string, std::string>> table = {
        {ENGLISH, "English"},
        {SPANISH, "Español"},
        {GERMAN, "Deutsch"},
        {ITALIAN, "Italiano"},
        {BRAZILIAN_PORTUGUESE, "Português"},
        {RUSSIAN, "Русский"},
        {CHINESE, "中文"},
        {JAPANESE, "日本語"},
        {KOREAN, "한국어"},
        {DUTCH, "Dutch"},
        {TURKISH, "Turkish"},
        {FRENCH, "Français"},
        {POLISH, "Polski"},
        {NORWEGIAN, "Norsk"},
    };
    return table;
}

std::string LanguageTypeEnum::displayName(const std::string& gameLocale) {
    const auto& table = localeMap();
    const auto it =
        std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == gameLocale; });
    return it != table.end() ? it->second : std::string();
}

} // namespace vess::datatypes
