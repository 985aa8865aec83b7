#pragma once

#include <string>
#include <utility>
#include <vector>

#include "r51core/backend/LocaleTypeEnum.h"

namespace backend {

// The device language to game locale table: the game's one answer to "which of our locales fits
// this device", used wherever no locale has come from the server yet, and the list of languages
// the player may pick. Its ten values are exactly the offered game locales.
class VessLocaleTypeEnum : public r51core::backend::LocaleTypeEnum {
public:
    // Device language (lower case, no country) to game locale, in no meaningful order.
    [[nodiscard]] static const std::vector<std::pair<std::string, std::string>>& localeMap();
    // A device locale in dash or underscore form and any case ("pt-BR", "zh_Hans_CN", "PT") to a
    // game locale; "en_us" for a language outside the table and for the empty text.
    [[nodiscard]] static std::string getValidGameLocale(const std::string& locale);
    // Whether the game locale is one of the ten a player may pick.
    [[nodiscard]] static bool isOfferedGameLocale(const std::string& gameLocale);
};

} // namespace backend
