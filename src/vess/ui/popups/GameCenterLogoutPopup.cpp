/*
 * Sends a Game Center logout when the popup's one button is tapped and keeps waiting_ set while
 * the request is out, so a second tap does nothing. The reply arrives in a callback that gives the
 * button back for a single outcome, a success without a payload. Title, body and button texts are
 * looked up by key and group when the base asks for them.
 */
#include "vess/ui/popups/GameCenterLogoutPopup.h"

#include <utility>

#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/core/ClassRegistry.h"
#include "platform/display/Sprite.h"
#include "r51core/backend/SocialNetworkEnum.h"
#include "r51core/managers/I18nManager.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/buttons/VessButtonState.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<GameCenterLogoutPopup>(
        GameCenterLogoutPopup::QUALIFIED_NAME, {});
    return true;
}();

using managers::UserSocialNetworksManager;

std::string text(const char* key, const char* group) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
}
} // namespace

GameCenterLogoutPopup::GameCenterLogoutPopup(ConstructionKey key, PopupCallback onCloseCallback)
    : OneButtonPopupBase(key, std::move(onCloseCallback)) {}

std::optional<std::string> GameCenterLogoutPopup::getTitleText() const {
    return text("gamecenter_logout_title", "social");
}

std::optional<std::string> GameCenterLogoutPopup::getBodyText() const {
    return text("gamecenter_logout_body", "social");
}

std::optional<std::string> GameCenterLogoutPopup::getButtonText() const {
    return text("OKAY", "generic");
}

void GameCenterLogoutPopup::onButtonClicked(platform::Event*) {
    if (waiting_) {
        return;
    }
    // The callback may run after the popup is gone. Holding it weakly means a pending request does
    // not keep the popup alive.
    std::weak_ptr<UIComponent> weak = weak_from_this();
    const bool sent = UserSocialNetworksManager::instance().disconnectSocialNetwork(
        r51core::backend::SocialNetworkEnum::GAME_CENTER_TYPE,
        [this, weak](UserSocialNetworksManager::RemovalReply reply) {
            // The lock comes before any use of this, and self then keeps the popup alive until the
            // callback ends. A popup can be disposed while something still refers to it, hence the
            // second check.
            auto self = weak.lock();
            if (!self || isDisposed() ||
                reply != UserSocialNetworksManager::RemovalReply::SucceededWithoutPayload) {
                // After a failure the button stays disabled; the close button still works.
                return;
            }
            korvex::KorvexHub::log().warn("GameCenterLogoutPopup",
                                          "the logout succeeded without a payload; button enabled again");
            waiting_ = false;
            VessButton::enableButton(defaultButton());
        });
    // When nothing was sent, waiting_ stays false and the button stays enabled, so the player can
    // tap again.
    if (!sent) {
        return;
    }
    waiting_ = true;
    VessButton::disableButton(defaultButton(), VessButtonState::DISABLE_DARKEN);
}

} // namespace vess::ui::popups
