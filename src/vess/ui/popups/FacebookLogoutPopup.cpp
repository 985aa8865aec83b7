/*
 * Asks the player to confirm a Facebook logout. The first button sends the disconnect request, and
 * the second closes the popup without logging out. While a request is pending, waiting_ is set and
 * both buttons are darkened; the reply decides whether they come back. The template's close button
 * stays hidden, so these two buttons are the popup's own controls.
 */
#include "vess/ui/popups/FacebookLogoutPopup.h"

#include <cmath>
#include <utility>

#include "backend/seams/SeamRegistry.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/core/ClassRegistry.h"
#include "platform/display/Sprite.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/backend/SocialNetworkEnum.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/UserSettingsManager.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/managers/nativeExtensions/BurstlyInfoManager.h"
#include "vess/managers/nativeExtensions/VessAdsManager.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/buttons/VessButtonState.h"
#include "vess/ui/settings/UserSettingsView.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<FacebookLogoutPopup>(
        FacebookLogoutPopup::QUALIFIED_NAME, {});
    return true;
}();

using backend::seams::SeamRegistry;
using datatypes::VessAssetDescriptorEnum;
using managers::UserSocialNetworksManager;

std::string text(const char* key, const char* group) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
}
} // namespace

FacebookLogoutPopup::FacebookLogoutPopup(ConstructionKey key, PopupCallback onCloseCallback)
    : TwoButtonPopupBase(key, std::move(onCloseCallback)) {
    // Hidden here and again in init(), since the base build in between brings it back.
    setCloseBtnVisible(false);
}

void FacebookLogoutPopup::addAssetsRequired() {
    TwoButtonPopupBase::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::FBLogout_Btn());
    addAssetToDownload(VessAssetDescriptorEnum::GreenButton());
}

void FacebookLogoutPopup::init() {
    // Art that did not come leaves the button out; the base logs it and wires nothing.
    auto& content = r51core::assets::AssetsContentManager::instance();
    // Both sprites must be in place before the base init() runs, because that is where the buttons
    // are wired.
    _button1Sprite = content.getSprite(VessAssetDescriptorEnum::FBLogout_Btn(), this, false);
    _button2Sprite = content.getSprite(VessAssetDescriptorEnum::GreenButton(), this, false);
    TwoButtonPopupBase::init();
    // The base build shows the template's close button again.
    setCloseBtnVisible(false);
}

// Lets go of the popup's own references to the sprites made in init(), then leaves the rest to the
// base.
void FacebookLogoutPopup::dispose() {
    _button1Sprite.reset();
    _button2Sprite.reset();
    TwoButtonPopupBase::dispose();
}

std::optional<std::string> FacebookLogoutPopup::getTitleText() const {
    return text("are_you_sure", "generic");
}

std::optional<std::string> FacebookLogoutPopup::getBodyText() const {
    return text("facebook_logout_body", "social");
}

std::optional<std::string> FacebookLogoutPopup::getButton1Text() const {
    return text("LOGOUT", "generic");
}

std::optional<std::string> FacebookLogoutPopup::getButton2Text() const {
    return text("EXIT", "generic");
}

// Undoes both halves of the waiting state. Clearing only the flag would leave the buttons dark,
// and enabling only the sprites would leave the logout button ignoring taps.
void FacebookLogoutPopup::enableButtons() {
    waiting_ = false;
    VessButton::enableButton(_button1Sprite);
    VessButton::enableButton(_button2Sprite);
}

void FacebookLogoutPopup::onButton1Clicked(platform::Event*) {
    // One request at a time: a further press is dropped while a reply is awaited, whatever state
    // the sprite is in.
    if (waiting_) {
        return;
    }
    std::weak_ptr<UIComponent> weak = weak_from_this();
    const bool sent = UserSocialNetworksManager::instance().disconnectSocialNetwork(
        r51core::backend::SocialNetworkEnum::FACEBOOK_TYPE,
        [this, weak](UserSocialNetworksManager::RemovalReply reply) {
            // The reply can come after the popup has closed. The lock keeps the object alive for
            // this call, and the isDisposed() test covers a popup that is still referenced but
            // already torn down.
            auto self = weak.lock();
            if (!self || isDisposed()) {
                return;
            }
            switch (reply) {
            // The buttons stay disabled on purpose here, so nothing more can be pressed while the
            // restart is under way.
            case UserSocialNetworksManager::RemovalReply::Restarting:
                break;
            case UserSocialNetworksManager::RemovalReply::SucceededWithoutPayload:
                // Nothing restarts, and without a close button the player would be stuck.
                korvex::KorvexHub::log().warn(
                    "FacebookLogoutPopup", "the logout succeeded without a payload; buttons enabled again");
                enableButtons();
                break;
            case UserSocialNetworksManager::RemovalReply::Failed:
                // After a failure the player can try again or leave by the second button.
                enableButtons();
                break;
            }
        });
    // No request went out, so no reply is awaited; the buttons stay active and another press tries
    // again.
    if (!sent) {
        return;
    }
    waiting_ = true;
    VessButton::disableButton(_button1Sprite, VessButtonState::DISABLE_DARKEN);
    VessButton::disableButton(_button2Sprite, VessButtonState::DISABLE_DARKEN);
}

// Closes the popup in each case. Before that it shows the ad tile again, but only if ads are
// enabled, the settings popup is open and a tile position is stored; that last test also guards
// the dereference below.
void FacebookLogoutPopup::onButton2Clicked(platform::Event*) {
    auto& settings = managers::UserSettingsManager::instance();
    // The settings page hid its ad tile when its Facebook switch was tapped.
    if (vess::managers::nativeExtensions::VessAdsManager::instance().isBurstlyEnabled() &&
        settings.isSettingsPopupOpen && settings.xpromoTilePoint) {
        const auto point = *settings.xpromoTilePoint;
        auto& device = r51core::managers::DeviceConfigManager::instance();
        // Android devices and screens under 200 dpi take the stored point as it is; others take
        // half of it, rounded down. At 320 dpi on a device that is not Android, (101, 50) becomes
        // (50, 25).
        const bool asMeasured = device.dpi() < 200 || device.deviceIsAndroid();
        vess::managers::nativeExtensions::BurstlyInfoManager::instance().showZone(
            settings::UserSettingsView::xPromoZone(), asMeasured ? point.x : std::floor(point.x / 2),
            asMeasured ? point.y : std::floor(point.y / 2));
    }
    closeThisPopup();
}

} // namespace vess::ui::popups
