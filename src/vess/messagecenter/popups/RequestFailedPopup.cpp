/*
 * Shows a one-button notice with the generic server error title and body, looked up through the
 * text manager when the getters are called.
 */
#include "vess/messagecenter/popups/RequestFailedPopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "r51core/managers/I18nManager.h"

namespace vess::messagecenter::popups {

namespace {
// The initialiser is run for the registration it performs; the resulting flag is not read.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<RequestFailedPopup>(RequestFailedPopup::QUALIFIED_NAME,
                                                                          {});
    return true;
}();
} // namespace

RequestFailedPopup::RequestFailedPopup(ConstructionKey key, ui::popups::PopupCallback onCloseCallback)
    : OneButtonPopupBase(key, std::move(onCloseCallback)) {
    // Hides the close button and leaves the OKAY button as the way offered to dismiss the notice.
    setCloseBtnVisible(false);
}

std::optional<std::string> RequestFailedPopup::getTitleText() const {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup("server_error_title", "generic");
}

// Title, body and button share the "generic" group, so the wording does not say which request
// failed.
std::optional<std::string> RequestFailedPopup::getBodyText() const {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup("server_error_body", "generic");
}

std::optional<std::string> RequestFailedPopup::getButtonText() const {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup("OKAY", "generic");
}

} // namespace vess::messagecenter::popups
