/*
 * Shows the welcome art over a black backdrop and offers two ways on: start at once, or log in to
 * Facebook first. A login locks both buttons and shows spinners until the networks manager reports
 * back. A failure unlocks them, while an account sync without a restart continues along the same
 * path as the start button. Layout is redone on each stage resize from the art's unscaled size,
 * and the steps are reported to the tracker.
 */
#include "vess/syncedgame/MobileWelcomePopupView.h"

#include <utility>

#include "backend/seams/ITracker.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/Graphics.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/Game.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/social/AccountEvent.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/syncedgame/MobileWelcomePopup.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/buttons/VessButtonState.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"
#include "vess/ui/popups/AccountNotices.h"
#include "vess/ui/popups/VessPopup.h"

namespace vess::syncedgame {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<MobileWelcomePopupView>(
        MobileWelcomePopupView::QUALIFIED_NAME, {});
    return true;
}();

using managers::UserSocialNetworksManager;

std::string text(const char* key) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "generic");
}

constexpr std::uint32_t FACEBOOK = 1;
} // namespace

MobileWelcomePopupView::MobileWelcomePopupView(ConstructionKey key, std::function<void()> startAction)
    : PopupViewBase(key, false), startAction_(std::move(startAction)) {
    // Reported when the view is built, so it counts even if the art never arrives.
    track("-fb-connect", "screen_shown");
}

void MobileWelcomePopupView::track(const char* contextSuffix, const char* message) const {
    auto& tracker = backend::seams::SeamRegistry::instance().get<backend::seams::ITracker>();
    // An event raised before the tracker is initialised is dropped, not kept for later.
    if (!tracker.isInitialized()) {
        return;
    }
    const std::string device = r51core::managers::DeviceConfigManager::instance().getDeviceTypeBI();
    // The suffix is joined directly to the device type: a type "phone" would be tracked as
    // "phone-fb-connect".
    tracker.trackGameAction(device + contextSuffix, "new_user_flow", message);
}

void MobileWelcomePopupView::addAssetsRequired() {
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::mobileWelcomePopup());
    PopupViewBase::addAssetsRequired();
}

void MobileWelcomePopupView::onAssetsArrived() {
    // The backdrop is made before the art is asked for, so it exists when the art is missing, and
    // index 0 keeps it beneath the art.
    backdrop_ = std::make_shared<platform::Shape>();
    addChildAt(backdrop_, 0);
    art_ = getSpriteAsset(datatypes::VessAssetDescriptorEnum::mobileWelcomePopup(), nullptr, false);
    if (!art_) {
        platform::trace("MobileWelcomePopupView: the welcome art did not come; only the backdrop shows");
        PopupViewBase::onAssetsArrived();
        return;
    }
    // The size is taken once, before any scaling. updateLayout works from these numbers; reading
    // the width of art that is already scaled would compound the scale on every resize.
    artWidth_ = art_->width();
    artHeight_ = art_->height();
    addChild(art_);
    // The same guard serves the clicks and both listeners: the lock keeps the view alive during
    // the call, and isDisposed rejects one that is only waiting for its last reference to go.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    auto guarded = [this, weak](void (MobileWelcomePopupView::*method)()) {
        return [this, weak, method](platform::Event&) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                (this->*method)();
            }
        };
    };
    startBtn_ = ui::VessButton::createFromChild(art_.get(), "start_game_btn", "label_tf", text("start_game"),
                                                true, guarded(&MobileWelcomePopupView::onStartClicked));
    facebookBtn_ = ui::VessButton::createFromChild(art_.get(), "facebook_btn", "label_tf", text("LOGIN"),
                                                   true, guarded(&MobileWelcomePopupView::onFacebookClicked));
    for (const auto& button : {startBtn_, facebookBtn_}) {
        if (!button) {
            continue;
        }
        if (auto label = std::dynamic_pointer_cast<platform::TextField>(button->getChildByName("label_tf"))) {
            (void)ui::GameText::shrinkTextSizeToWidth(*label, label->width());
        }
    }
    // Fills a text field of the art and shrinks it to its own width. The result is null when the
    // art has no such field.
    auto field = [&](const char* name, const char* key) {
        auto tf = ui::GameText::createFromChild(art_.get(), name, text(key));
        if (tf) {
            (void)ui::GameText::shrinkTextSizeToWidth(*tf, tf->width());
        }
        return tf;
    };
    (void)field("ready_tf", "start_game_title");
    (void)field("played_before_tf", "facebook_login_already_played");
    if (auto info =
            ui::GameText::createFromChild(art_.get(), "facebook_info_tf", text("facebook_login_note"))) {
        info->setMultiline(true);
        info->setWordWrap(true);
        auto format = info->defaultTextFormat();
        format.align = "center";
        // Both calls are needed: the default format applies to text set later, the other one to
        // the text already in the field. The shrinking follows last, because the height depends on
        // the wrapping.
        info->setDefaultTextFormat(format);
        info->setTextFormat(format);
        (void)ui::GameText::shrinkTextSizeToHeight(*info, info->height());
    }
    // Listens from the moment the art is ready, not only after a click, and for as long as the
    // member holds the listener.
    loginFailed_ = UserSocialNetworksManager::instance().interfaces().addEventListener(
        UserSocialNetworksManager::SN_AUTHENTICATION_FAILED, [this, weak](platform::Event&) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                setIdle();
            }
        });
    PopupViewBase::onAssetsArrived();
    // Comes after the art and its size are in place, since the layout skips art without a height.
    updateLayout();
}

void MobileWelcomePopupView::onStageResized(platform::Event& e) {
    PopupViewBase::onStageResized(e);
    updateLayout();
}

void MobileWelcomePopupView::updateLayout() {
    PopupViewBase::updateLayout();
    const double width = r51core::Game::appWidth();
    const double height = r51core::Game::appHeight();
    if (backdrop_) {
        auto& g = *backdrop_->graphics();
        // Cleared first, otherwise each resize would add another rectangle to the drawing.
        g.clear();
        g.beginFill(0x000000, 1);
        g.drawRect(0, 0, width, height);
        g.endFill();
    }
    if (art_ && artHeight_ > 0) {
        // The art always fills the height and is centred across. On a 1000 x 600 stage, art of 400
        // x 300 is doubled to 800 wide and starts at x 100, with the backdrop visible on both
        // sides. Art of 800 x 400 grows to 1200 and starts at -100, so 100 is cut off left and
        // right.
        const double scale = height / artHeight_;
        art_->setScaleX(scale);
        art_->setScaleY(scale);
        art_->setX((width - artWidth_ * scale) / 2);
        art_->setY(0);
    }
}

void MobileWelcomePopupView::onStartClicked() {
    // Removes the hook a login attempt may have set, so that a late time-out does not reopen the
    // welcome after the player has moved on.
    UserSocialNetworksManager::instance().setAfterTimeOutAlert(nullptr);
    if (startAction_) {
        // A copy, because the action may cause this view to be disposed, which empties the member
        // during the call.
        auto start = startAction_;
        start();
    }
    // The host is held weakly. If it is gone or is not a VessPopup, nothing is closed.
    if (auto host = std::dynamic_pointer_cast<ui::popups::VessPopup>(hostPopup.lock())) {
        host->closePopup();
    }
    track("-fb-connect-clicked", "start");
}

void MobileWelcomePopupView::onFacebookClicked() {
    auto& device = r51core::managers::DeviceConfigManager::instance();
    // Tested before any state changes, so when the notice is shown the buttons stay usable and no
    // login is marked as running.
    if (device.deviceIsAndroid() && ui::popups::AccountNotices::tryShowAndroidRestrictedAccessPopup()) {
        return;
    }
    // One login at a time: a repeated click must not subscribe, add spinners or connect again.
    if (loggingIn_) {
        return;
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    auto& networks = UserSocialNetworksManager::instance();
    // Subscribed before the connection starts, so a change reported during that call is not
    // missed. The assignment replaces the listener of an earlier attempt.
    syncChanged_ = networks.addEventListener(UserSocialNetworksManager::SYNC_ACCOUNT_CHANGED,
                                             [this, weak](platform::Event& e) {
                                                 if (auto self = weak.lock(); self && !isDisposed()) {
                                                     onSyncAccountChanged(e);
                                                 }
                                             });
    loggingIn_ = true;
    // Start is locked too, so the player cannot enter the game while the login is still undecided.
    for (const auto& button : {startBtn_, facebookBtn_}) {
        if (button) {
            ui::VessButton::disableButton(button, ui::VessButtonState::DISABLE_DARKEN);
        }
    }
    if (startBtn_) {
        startSpinner_ = ui::overlays::WorldLoadingScreen::showSimpleLoaderOn(*startBtn_);
    }
    if (facebookBtn_) {
        facebookSpinner_ = ui::overlays::WorldLoadingScreen::showSimpleLoaderOn(*facebookBtn_);
    }
    track("-fb-connect-clicked", "fb_login");
    // A time-out closes every popup before its alert: the welcome comes back once the alert goes.
    networks.setAfterTimeOutAlert([start = startAction_] { (void)MobileWelcomePopup::show(start); });
    // Connecting comes last because an answer may arrive during the call, and setIdle must then
    // find the flag, the buttons and the spinners in their final state. The hook above holds a
    // copy of the start action instead of this view, which the time-out will have closed.
    networks.connectToSocialNetwork(FACEBOOK);
}

void MobileWelcomePopupView::onSyncAccountChanged(platform::Event& e) {
    auto* change = dynamic_cast<r51core::social::AccountEvent*>(&e);
    // An event of another type leaves the pointer null and counts as a change without a restart,
    // so the game starts.
    if (change && change->softRefreshHappens) {
        // The game restarts into the other account; the restart takes this popup away.
        return;
    }
    // Goes through the start button's handler, so the hook is cleared, the action run and the
    // popup closed. The "start" click is tracked as well, in addition to "fb_login".
    onStartClicked();
}

void MobileWelcomePopupView::setIdle() {
    // Clearing the flag is what allows another login attempt; enabling the buttons alone would
    // leave onFacebookClicked returning early.
    loggingIn_ = false;
    for (const auto& button : {startBtn_, facebookBtn_}) {
        if (button) {
            ui::VessButton::enableButton(button);
        }
    }
    ui::overlays::WorldLoadingScreen::removeLoader(startSpinner_);
    ui::overlays::WorldLoadingScreen::removeLoader(facebookSpinner_);
    // The references are dropped so that dispose does not work on spinners that were already
    // removed.
    startSpinner_.reset();
    facebookSpinner_.reset();
}

void MobileWelcomePopupView::dispose() {
    // A repeated dispose returns here, so the teardown and the base's dispose run only once.
    if (isDisposed()) {
        return;
    }
    // Assigning an empty listener ends the subscription. Both go first, so that no event reaches
    // the view while the rest is being taken down.
    loginFailed_ = platform::ScopedListener();
    syncChanged_ = platform::ScopedListener();
    ui::overlays::WorldLoadingScreen::removeLoader(startSpinner_);
    ui::overlays::WorldLoadingScreen::removeLoader(facebookSpinner_);
    startSpinner_.reset();
    facebookSpinner_.reset();
    startBtn_.reset();
    facebookBtn_.reset();
    // The time-out hook keeps its own copy of the action, so it can still reopen the welcome after
    // this view is gone.
    startAction_ = nullptr;
    PopupViewBase::dispose();
}

} // namespace vess::syncedgame
