/*
 * Shows a one-button notice whose body text follows a success flag fixed at construction.
 */
#include "vess/messagecenter/popups/InviteSentPopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "r51core/managers/I18nManager.h"

namespace vess::messagecenter::popups {

namespace {
// Runs during static initialisation for its side effect, the registration under QUALIFIED_NAME;
// the flag's value is not read.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<InviteSentPopup>(InviteSentPopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

InviteSentPopup::InviteSentPopup(ConstructionKey key, ui::popups::PopupCallback onCloseCallback,
                                 bool inviteSuccess)
    : OneButtonPopupBase(key, std::move(onCloseCallback)), inviteSuccess_(inviteSuccess) {
    // With the close button hidden, the OKAY button is the one offered.
    setCloseBtnVisible(false);
}

// The flag picks the key within the same group: false looks up "invite_fail", true "invite_sent".
std::optional<std::string> InviteSentPopup::getBodyText() const {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(
        inviteSuccess_ ? "invite_sent" : "invite_fail", "social");
}

std::optional<std::string> InviteSentPopup::getButtonText() const {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup("OKAY", "generic");
}

} // namespace vess::messagecenter::popups
