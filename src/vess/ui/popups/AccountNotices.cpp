/*
 * Chooses the logout confirmation for a social network and hands it to the popup manager, while
 * the restricted-access notice is left to its own class. No state is kept between calls.
 */
#include "vess/ui/popups/AccountNotices.h"

#include <memory>
#include <string>

#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "r51core/backend/SocialNetworkEnum.h"
#include "r51core/popups/PopupManager.h"
#include "vess/ui/popups/FacebookLogoutPopup.h"
#include "vess/ui/popups/GameCenterLogoutPopup.h"
#include "vess/ui/popups/GooglePlusLogoutPopup.h"
#include "vess/ui/popups/RestrictedAccessPopup.h"

namespace vess::ui::popups {

bool AccountNotices::tryShowAndroidRestrictedAccessPopup() {
    return RestrictedAccessPopup::tryShowAndroidRestrictedAccessPopup();
}

void AccountNotices::showLogoutPopup(int networkBit) {
    using r51core::backend::SocialNetworkEnum;
    std::shared_ptr<VessPopup> popup;
    // The argument is compared as a whole and not tested bit by bit, so a value combining several
    // networks is not split into several popups.
    switch (networkBit) {
    case static_cast<int>(SocialNetworkEnum::FACEBOOK_TYPE):
        popup = r51core::ui::UIComponent::create<FacebookLogoutPopup>();
        break;
    case static_cast<int>(SocialNetworkEnum::GAME_CENTER_TYPE):
        popup = r51core::ui::UIComponent::create<GameCenterLogoutPopup>();
        break;
    case static_cast<int>(SocialNetworkEnum::GOOGLE_PLUS_TYPE):
        popup = r51core::ui::UIComponent::create<GooglePlusLogoutPopup>();
        break;
    default:
        korvex::KorvexHub::log().warn("AccountNotices",
                                      "no logout confirmation for the network %d; none shown", networkBit);
        // Leaving here keeps an empty pointer from reaching the popup manager.
        return;
    }
    r51core::popups::PopupManager::instance().displayIndependantPopup(popup, true);
}

} // namespace vess::ui::popups
