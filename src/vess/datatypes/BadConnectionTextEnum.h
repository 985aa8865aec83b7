#pragma once

#include <map>
#include <memory>
#include <string>

namespace backend::seams {
class IConnectionTexts;
}

namespace vess::datatypes {

// Texts of the three blocking connection popups in the ten game locales, for the moments before the
// localised text table is loaded. Index a map with a game locale ("en_us", ..., "fr_fr"); `textFor`
// falls back to "en_us" for anything else.
class BadConnectionTextEnum {
public:
    using LocaleMap = std::map<std::string, std::string>;

    // In place of "NET_ISSUE_HEADER" / "NET_ISSUE_BODY" (refresh popup code 3).
    static const LocaleMap& SLOW_CONNECTION_HEADER_MAP();
    static const LocaleMap& SLOW_CONNECTION_BODY_MAP();
    // In place of "NETWORK_CHANGE_POPUP_TITLE" / "NETWORK_CHANGE_POPUP_MESSAGE".
    static const LocaleMap& NO_INTERNET_HEADER_MAP();
    static const LocaleMap& NO_INTERNET_BODY_MAP();
    // In place of "REFRESH" / "ASSETS_LOAD_FAIL" (refresh popup code 1).
    static const LocaleMap& NO_SERVER_CONNECTION_HEADER_MAP();
    static const LocaleMap& NO_SERVER_CONNECTION_BODY_MAP();

    [[nodiscard]] static const std::string& textFor(const LocaleMap& map, const std::string& gameLocale);

    // The no-internet pair as the server layer's connection texts, shown before the texts are
    // loaded; the game root installs it.
    [[nodiscard]] static std::shared_ptr<backend::seams::IConnectionTexts> connectionTexts();
};

} // namespace vess::datatypes
