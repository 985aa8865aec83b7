/*
 * Normalises a locale code to lower-case language, underscore and upper-case country.
 */
#include "r51core/backend/LocaleTypeEnum.h"

#include <cctype>

#include "platform/core/Error.h"

namespace r51core::backend {

std::string LocaleTypeEnum::getFormattedLocaleCode(const std::string& locale) {
    auto first = locale.find('_');
    if (first == std::string::npos) {
        throw platform::Error("Invalid locale " + locale);
    }
    // The second underscore ends the country: "zh_tw_x" has them at 2 and 5, so 5 - 2 - 1 = 2
    // characters, "tw", are taken.
    auto second = locale.find('_', first + 1);
    std::string language = locale.substr(0, first);
    std::string country =
        locale.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    // The cast to unsigned char matters because tolower is undefined for negative values.
    for (char& c : language) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (char& c : country) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return language + "_" + country;
}

} // namespace r51core::backend
