/*
 * Supplies the title, body and button label of a one-button popup, all from the "generic" text
 * group; the rest of the popup's behaviour comes from OneButtonPopupBase.
 */
#include "vess/ui/popups/T3SceneFBLoginPopup.h"

#include "platform/core/ClassRegistry.h"
#include "r51core/managers/I18nManager.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<T3SceneFBLoginPopup>(
        T3SceneFBLoginPopup::QUALIFIED_NAME, {});
    return true;
}();

// The lookup runs at each call, so a getter returns the text the manager holds when the popup
// asks, not one stored earlier.
std::string generic(const char* key) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "generic");
}
} // namespace

T3SceneFBLoginPopup::T3SceneFBLoginPopup(ConstructionKey key) : OneButtonPopupBase(key) {}

std::optional<std::string> T3SceneFBLoginPopup::getTitleText() const {
    return generic("LOGIN");
}

std::optional<std::string> T3SceneFBLoginPopup::getBodyText() const {
    return generic("PLEASE_LOGIN_FB");
}

std::optional<std::string> T3SceneFBLoginPopup::getButtonText() const {
    return generic("OKAY_MSG");
}

} // namespace vess::ui::popups
