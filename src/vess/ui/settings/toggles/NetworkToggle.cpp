/*
 * Turns a tap into a log-in or a logout prompt for one social network, then follows the outcome
 * through events. A tap while off disables the art, starts connecting and may add a spinner; the
 * ready or failed event for the same network then sets the state, enables the art and removes the
 * spinner. The subclasses differ in the Kind record they pass.
 */
#include "vess/ui/settings/toggles/NetworkToggle.h"

#include "backend/seams/SeamRegistry.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/social/SocialEvent.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/UserSettingsManager.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/managers/nativeExtensions/BurstlyInfoManager.h"
#include "vess/managers/nativeExtensions/VessAdsManager.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/popups/AccountNotices.h"

namespace vess::ui::settings {

namespace {
using backend::seams::SeamRegistry;
} // namespace

NetworkToggle::NetworkToggle(ConstructionKey key, Kind kind)
    : ToggleIconComponent(key, kind.icon), kind_(kind) {
    auto& social = managers::UserSocialNetworksManager::instance();
    setActive(social.isSocialInterfaceAuthenticated(static_cast<std::uint32_t>(kind_.networkBit)));
    // Events for other networks arrive here too, so the handler compares sn: an event carrying 2
    // is ignored by the switch whose bit is 1. Both listeners below keep their own copy of this
    // lambda, which therefore outlives the constructor.
    auto onEvent = [this](platform::Event& e, bool connected) {
        const auto* social = dynamic_cast<const r51core::social::SocialEvent*>(&e);
        if (social != nullptr && social->sn == kind_.networkBit) {
            loginEnded(connected);
        }
    };
    // Success is heard on the global bus but failure on the manager's own dispatcher, so both
    // subscriptions are needed to end a log-in.
    readyListener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        r51core::social::SocialEvent::IS_READY, [onEvent](platform::Event& e) { onEvent(e, true); });
    failedListener_ = social.interfaces().addEventListener(
        r51core::social::SocialEvent::SOCIAL_NETWORK_AUTHENTICATION_FAILED,
        [onEvent](platform::Event& e) { onEvent(e, false); });
}

void NetworkToggle::onClicked(platform::Event&) {
    // The flag is tested first, so the popup call is made only for kinds that ask for it. When it
    // returns true the tap ends here.
    if (kind_.restrictedCheck && popups::AccountNotices::tryShowAndroidRestrictedAccessPopup()) {
        return;
    }
    // This stands before the active check, so log-in and logout taps both hide the zone.
    if (kind_.hidesXPromoZone) {
        if (vess::managers::nativeExtensions::VessAdsManager::instance().isBurstlyEnabled()) {
            vess::managers::nativeExtensions::BurstlyInfoManager::instance().hideZone(
                managers::UserSettingsManager::xPromoTileZone());
        }
    }
    if (active()) {
        popups::AccountNotices::showLogoutPopup(kind_.networkBit);
        return;
    }
    // Taps are cut before connecting, so a second tap on the art cannot start another log-in;
    // loginEnded enables it again.
    if (switchArt()) {
        VessButton::disableButton(switchArt(), kind_.disableStyle);
    }
    managers::UserSocialNetworksManager::instance().connectToSocialNetwork(
        static_cast<std::uint32_t>(kind_.networkBit));
    // One loader at a time: overwriting spinner_ would lose the pointer that removeSpinner needs
    // to detach the old one.
    if (kind_.spinner && switchArt() && !spinner_) {
        spinner_ = VessButton::showLoaderOnButton(switchArt());
    }
}

// Success and failure share the clean-up; only the state shown differs.
void NetworkToggle::loginEnded(bool connected) {
    setActive(connected);
    if (switchArt()) {
        VessButton::enableButton(switchArt());
    }
    removeSpinner();
}

void NetworkToggle::removeSpinner() {
    if (spinner_ && spinner_->parent()) {
        spinner_->parent()->removeChild(spinner_);
    }
    // Clearing the pointer lets the next log-in show a new loader.
    spinner_.reset();
}

void NetworkToggle::dispose() {
    readyListener_ = platform::ScopedListener();
    failedListener_ = platform::ScopedListener();
    removeSpinner();
    ToggleIconComponent::dispose();
}

// After the icon come the network bit, the restricted access check, the zone hiding, the disable
// style and the spinner.
FaceBookToggle::FaceBookToggle(ConstructionKey key)
    : NetworkToggle(key, {datatypes::VessAssetDescriptorEnum::settingsFBIcon(), 1, true, true,
                          "disable_touch", true}) {}

GameCenterToggle::GameCenterToggle(ConstructionKey key)
    : NetworkToggle(key, {datatypes::VessAssetDescriptorEnum::settingsGCIcon(), 2, false, false,
                          "disable_touch", true}) {}

// With the spinner flag false, spinner_ stays null and removeSpinner has nothing to detach.
GooglePlusToggle::GooglePlusToggle(ConstructionKey key)
    : NetworkToggle(key, {datatypes::VessAssetDescriptorEnum::settingsGPIcon(), 128, true, false,
                          "disable_darken", false}) {}

} // namespace vess::ui::settings
