#pragma once

#include <string>
#include <utility>

namespace backend::seams {

// The built-in connection texts, shown before the localised texts are loaded. The game's table
// lives above the server layer, which is why the server layer reaches it through here.
class IConnectionTexts {
public:
    virtual ~IConnectionTexts() = default;
    // The "no internet" title and body of a game locale ("en_us", ...).
    [[nodiscard]] virtual std::pair<std::string, std::string>
    noInternetTexts(const std::string& gameLocale) const = 0;
};

} // namespace backend::seams
