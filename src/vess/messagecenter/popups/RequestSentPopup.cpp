/*
 * Shows a one-button notice that a request was sent, with an empty title and translated body and
 * button texts.
 */
#include "vess/messagecenter/popups/RequestSentPopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "r51core/managers/I18nManager.h"

namespace vess::messagecenter::popups {

namespace {
// Static initialisation runs the lambda to register the class by name.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<RequestSentPopup>(RequestSentPopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

RequestSentPopup::RequestSentPopup(ConstructionKey key, ui::popups::PopupCallback onCloseCallback)
    : OneButtonPopupBase(key, std::move(onCloseCallback)) {
    // The OKAY button remains as the visible way to dismiss the notice.
    setCloseBtnVisible(false);
}

// The body is the same for whatever was asked for, as the class keeps no request data.
std::optional<std::string> RequestSentPopup::getBodyText() const {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup("request_sent", "social");
}

std::optional<std::string> RequestSentPopup::getButtonText() const {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup("OKAY", "generic");
}

} // namespace vess::messagecenter::popups
