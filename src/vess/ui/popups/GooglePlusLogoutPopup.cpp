/*
 * Supplies the logout popup's title, body and button label as translated strings, which the
 * one-button base asks for while it sets itself up; the click and the closing stay with that base.
 */
#include "vess/ui/popups/GooglePlusLogoutPopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "r51core/managers/I18nManager.h"

namespace vess::ui::popups {

namespace {
// Runs during static initialisation, so the class is registered under its qualified name without
// any explicit call.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<GooglePlusLogoutPopup>(
        GooglePlusLogoutPopup::QUALIFIED_NAME, {});
    return true;
}();

// Looks the key up on each call, so no translated text is kept here.
std::string text(const char* key, const char* group) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
}
} // namespace

GooglePlusLogoutPopup::GooglePlusLogoutPopup(ConstructionKey key, PopupCallback onCloseCallback)
    : OneButtonPopupBase(key, std::move(onCloseCallback)) {}

std::optional<std::string> GooglePlusLogoutPopup::getTitleText() const {
    return text("googleplus_logout_title", "social");
}

std::optional<std::string> GooglePlusLogoutPopup::getBodyText() const {
    return text("googleplus_logout_body", "social");
}

std::optional<std::string> GooglePlusLogoutPopup::getButtonText() const {
    return text("OKAY", "generic");
}

} // namespace vess::ui::popups
