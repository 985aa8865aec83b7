/*
 * Compares two game accounts on two buttons and carries out the player's choice. The click
 * handlers run the action handed in by the caller, then set a flag that lets the close override
 * through to the template's real close. A close without that flag is diverted to onCloseClicked,
 * which leaves this popup open. The figures come from UserState for the current player and from
 * the other account's stats object, and dispose drops the actions, the account and the buttons.
 */
#include "vess/syncedgame/AccountConflictPopup.h"

#include <cmath>
#include <utility>

#include "backend/VO/UserStatsVO.h"
#include "backend/VO/UserVO.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/ClassRegistry.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/backend/SocialNetworkEnum.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/UserState.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/UserSettingsManager.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/managers/nativeExtensions/BurstlyInfoManager.h"
#include "vess/managers/nativeExtensions/VessAdsManager.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/popups/RefreshAppPopup.h"
#include "vess/ui/settings/UserSettingsView.h"

namespace vess::syncedgame {

namespace {
// Initialising this constant registers the class under its qualified name as a side effect. The
// value itself is not read, hence maybe_unused.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<AccountConflictPopup>(
        AccountConflictPopup::QUALIFIED_NAME, {});
    return true;
}();

std::string text(const char* key, const char* group) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
}

// Rounds down and prints without decimals: 12.9 gives "12", where std::to_string on the double
// would give "12.900000". The value has to fit a long long.
std::string whole(double value) {
    return std::to_string(static_cast<long long>(std::floor(value)));
}
} // namespace

AccountConflictPopup::AccountConflictPopup(ConstructionKey key,
                                           std::shared_ptr<backend::VO::UserVO> otherAccount,
                                           std::function<void()> switchAction,
                                           std::function<void()> stayAction)
    : VessPopupTemplateSmall(key), otherAccount_(std::move(otherAccount)),
      switchAction_(std::move(switchAction)), stayAction_(std::move(stayAction)) {}

std::shared_ptr<AccountConflictPopup>
AccountConflictPopup::show(std::shared_ptr<backend::VO::UserVO> otherAccount,
                           std::function<void()> switchAction, std::function<void()> stayAction) {
    auto popup = r51core::ui::UIComponent::create<AccountConflictPopup>(
        std::move(otherAccount), std::move(switchAction), std::move(stayAction));
    r51core::popups::PopupManager::instance().displayIndependantPopup(popup, true);
    return popup;
}

r51core::assets::AssetDescriptorPtr AccountConflictPopup::getAssetDescriptor() const {
    return datatypes::VessAssetDescriptorEnum::accountConflictPopup();
}

void AccountConflictPopup::init() {
    // Title and message are set before the base init runs, while the body field is fetched only
    // after it.
    setTitle(text("accountConflict_title", "notifications"));
    setMessage(text("accountConflict_body", "notifications"));
    VessPopupTemplateSmall::init();
    // The message is two lines long in most languages.
    if (const auto& body = bodyField()) {
        body->setMultiline(true);
        body->setWordWrap(true);
        // The text is assigned again after wrapping is switched on, so that it is laid out under
        // the new settings.
        body->setText(message());
    }
    // Without the art there is nothing to take the buttons from, so the popup keeps its title and
    // message and both button members stay null.
    const auto& art = templateSprite();
    if (!art) {
        return;
    }
    if (auto warning = ui::GameText::createFromChild(art.get(), "warning_text",
                                                     text("accountConflict_warning", "notifications"))) {
        (void)ui::GameText::shrinkTextSizeToHeight(*warning, warning->height());
    }
    // A click can arrive after the popup is gone. The lock proves that it still exists and keeps
    // it alive while the handler runs, even if the handler closes it; isDisposed covers a popup
    // that is disposed but still referenced. The raw pointer is used only after both checks.
    std::weak_ptr<UIComponent> weak = weak_from_this();
    auto guarded = [this, weak](void (AccountConflictPopup::*method)()) {
        return [this, weak, method](platform::Event&) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                (this->*method)();
            }
        };
    };
    button1_ = ui::VessButton::createFromChild(art.get(), "button1", "button_tf",
                                               text("accountConflict_button1", "notifications"), true,
                                               guarded(&AccountConflictPopup::onStayClicked));
    button2_ = ui::VessButton::createFromChild(art.get(), "button2", "button_tf",
                                               text("accountConflict_button2", "notifications"), true,
                                               guarded(&AccountConflictPopup::onSwitchClicked));
    // A button or label that the art lacks comes back null and is skipped. Each label is shrunk to
    // the width it has in the art.
    for (const auto& button : {button1_, button2_}) {
        if (!button) {
            continue;
        }
        if (auto label =
                std::dynamic_pointer_cast<platform::TextField>(button->getChildByName("button_tf"))) {
            (void)ui::GameText::shrinkTextSizeToWidth(*label, label->width());
        }
    }
    const auto& me = UserState::instance();
    // Button 1 shows the current player. On both buttons the third figure goes to the gems line:
    // gold here, real_cash for the other account.
    fillAccount(button1_, me.level(), me.xp(), me.gold());
    // A missing account or missing stats object shows as level 0, 0 xp and 0 gems instead of being
    // dereferenced.
    const auto& stats = otherAccount_ ? otherAccount_->userStatsVO : nullptr;
    fillAccount(button2_, stats ? stats->level : 0, stats ? stats->xp : 0, stats ? stats->real_cash : 0);
}

void AccountConflictPopup::fillAccount(const std::shared_ptr<platform::Sprite>& button, double level,
                                       double xp, double gems) {
    if (!button) {
        return;
    }
    // Level and xp are prefixed with their translated word, so level 7 reads as that word, a space
    // and "7"; gems are the bare number.
    const std::pair<const char*, std::string> lines[] = {
        {"level_tf", text("level", "generic") + " " + whole(level)},
        {"xp_tf", text("xp", "generic") + " " + whole(xp)},
        {"gems_tf", whole(gems)}};
    for (const auto& [name, value] : lines) {
        if (auto tf = ui::GameText::createFromChild(button.get(), name, value)) {
            (void)ui::GameText::shrinkTextSizeToWidth(*tf, tf->width(), 2, 8, true);
        }
    }
}

void AccountConflictPopup::onStayClicked() {
    auto& settings = managers::UserSettingsManager::instance();
    // The promotion zone is shown only when the ads are enabled, the settings popup is open and a
    // tile point has been stored. The last test also guards the dereference below.
    if (vess::managers::nativeExtensions::VessAdsManager::instance().isBurstlyEnabled() &&
        settings.isSettingsPopupOpen && settings.xpromoTilePoint) {
        const auto point = *settings.xpromoTilePoint;
        auto& device = r51core::managers::DeviceConfigManager::instance();
        // On devices other than Android with a dpi of 200 or more, both coordinates are halved and
        // rounded down, so (301, 80) becomes (150, 40). Elsewhere the point is passed unchanged.
        const bool halved = device.dpi() >= 200 && !device.deviceIsAndroid();
        vess::managers::nativeExtensions::BurstlyInfoManager::instance().showZone(
            ui::settings::UserSettingsView::xPromoZone(), halved ? std::floor(point.x / 2) : point.x,
            halved ? std::floor(point.y / 2) : point.y);
    }
    if (stayAction_) {
        // Called through a copy, because the action may lead to dispose, which clears the member
        // while the function would still be running.
        auto stay = stayAction_;
        stay();
    }
    // The flag has to be set before the close. Otherwise the override would take this for the
    // close button and run onCloseClicked.
    choosing_ = true;
    closeThisPopup();
}

void AccountConflictPopup::onSwitchClicked() {
    if (switchAction_) {
        // Copied for the same reason as in onStayClicked: dispose empties the member.
        auto switchAccount = switchAction_;
        switchAccount();
    }
    choosing_ = true;
    closeThisPopup();
}

// Both choices and the close button come through here, and the flag tells them apart. The flag is
// never reset, so after a choice each further close goes to the base as well.
void AccountConflictPopup::closeThisPopup(platform::Event* event) {
    if (choosing_) {
        VessPopupTemplateSmall::closeThisPopup(event);
        return;
    }
    onCloseClicked();
}

void AccountConflictPopup::onCloseClicked() {
    using managers::UserSocialNetworksManager;
    const std::string network = otherAccount_ ? backend::VO::textOf(otherAccount_->user_sn) : std::string();
    // The network's name is turned into its bit, which picks the texts and is later used to remove
    // the network.
    const std::uint32_t bit = UserSocialNetworksManager::bitOfName(network);
    const char* title = nullptr;
    const char* body = nullptr;
    if (bit == r51core::backend::SocialNetworkEnum::FACEBOOK_TYPE) {
        title = "accountConflict_facebook_cancel_title";
        body = "accountConflict_facebook_cancel_body";
    } else if (bit == r51core::backend::SocialNetworkEnum::GAME_CENTER_TYPE) {
        title = "accountConflict_gamecenter_cancel_title";
        body = "accountConflict_gamecenter_cancel_body";
    } else {
        // Any other network ends here with the popup still open, so the player has to use one of
        // the two buttons. Past this point title and body are both set.
        return;
    }
    auto refresh = r51core::ui::UIComponent::create<ui::popups::RefreshAppPopup>(
        text(title, "notifications"), text(body, "notifications"),
        std::vector<std::string>{text("REFRESH", "generic")});
    // The callback captures only the bit, by value, so it does not depend on this popup still
    // existing when it runs.
    refresh->setCallBackAt(0, [bit] { UserSocialNetworksManager::instance().removeSocialNetworkOnFE(bit); });
}

void AccountConflictPopup::dispose() {
    button1_.reset();
    button2_.reset();
    // Dropping the actions releases whatever they captured, which could otherwise be kept alive by
    // a popup that is still referenced somewhere.
    switchAction_ = nullptr;
    stayAction_ = nullptr;
    otherAccount_.reset();
    VessPopupTemplateSmall::dispose();
}

} // namespace vess::syncedgame
