/*
 * Shows a localised notice with one button and registers the popup class under its qualified name
 * while static objects are initialised.
 */
#include "vess/messagecenter/popups/GiftSentPopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "r51core/managers/I18nManager.h"

namespace vess::messagecenter::popups {

namespace {
// The flag exists so that its initialiser runs the registration; its value is not read.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<GiftSentPopup>(GiftSentPopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

GiftSentPopup::GiftSentPopup(ConstructionKey key, ui::popups::PopupCallback onCloseCallback)
    : OneButtonPopupBase(key, std::move(onCloseCallback)) {
    // Leaves the text button as the visible way to close the popup.
    setCloseBtnVisible(false);
}

std::optional<std::string> GiftSentPopup::getBodyText() const {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup("gift_sent", "social");
}

std::optional<std::string> GiftSentPopup::getButtonText() const {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup("OKAY", "generic");
}

} // namespace vess::messagecenter::popups
