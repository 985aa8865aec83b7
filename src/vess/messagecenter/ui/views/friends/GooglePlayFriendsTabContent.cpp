/*
 * Shows a Google Play sign-in pane where the base picker would show its friends, whose sheet and
 * bar are built but kept hidden. When the art arrives, the pane is set up and either the login
 * parts or the signed-in text is put on the base's _subcontentHolder. A tap on the login button
 * shows a loader and starts the connection, and the outcome event returns the pane to one of those
 * two views. state_ follows these steps, and each change of view first detaches the parts of the
 * previous one.
 */
#include "vess/messagecenter/ui/views/friends/GooglePlayFriendsTabContent.h"

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/social/SocialEvent.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/base/tilesheet/TileSheet.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"
#include "vess/ui/popups/RestrictedAccessPopup.h"

namespace vess::messagecenter::friends {

namespace {
std::string text(const std::string& key, const std::string& group) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
}

int networkOf(platform::Event& event) {
    // An event of another type has no network and gives -1, which onLoginOutcome then treats as
    // not its own.
    const auto* social = dynamic_cast<r51core::social::SocialEvent*>(&event);
    return social ? social->sn : -1;
}
} // namespace

GooglePlayFriendsTabContent::GooglePlayFriendsTabContent(ConstructionKey key) : FriendsBaseTabContent(key) {
    // Set before the base builds its UI, where this kind keeps checkInviteFriendTF from showing
    // the invitation limit.
    _tabType = TAB_NETWORK;
}

void GooglePlayFriendsTabContent::addAssetsRequired() {
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::googlePlayLoginView());
    FriendsBaseTabContent::addAssetsRequired();
}

void GooglePlayFriendsTabContent::onAssetsArrived() {
    // The base must run first: it creates the holder the login parts are added to, and the sheet
    // and bar that are hidden below.
    FriendsBaseTabContent::onAssetsArrived();
    loginView_ = getClipAsset(datatypes::VessAssetDescriptorEnum::googlePlayLoginView(), nullptr, false);
    // Without the art the parts stay null and the later methods skip them, while the login
    // listeners are still registered.
    if (loginView_) {
        titleTf_ = vess::ui::GameText::createFromChild(loginView_.get(), "title_tf",
                                                       text("googleplay_login_title", "social"));
        if (titleTf_) {
            titleTf_->setAutoSize("left");
        }
        loggedInTf_ = vess::ui::GameText::createFromChild(loginView_.get(), "already_logged_in_tf",
                                                          text("already_logged_in", "social"));
        if (loggedInTf_) {
            loggedInTf_->setAutoSize("left");
        }
        joinMc_ = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            loginView_->getChildByName("join_mc"));
    }
    if (joinMc_) {
        for (const char* part : {"cost_tf", "label_tf", "gems"}) {
            if (auto child = joinMc_->getChildByName(part)) {
                child->setVisible(false);
            }
        }
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        auto button =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(joinMc_->getChildByName("login_btn"));
        auto label = button
                         ? std::dynamic_pointer_cast<platform::TextField>(button->getChildByName("label_tf"))
                         : nullptr;
        // Measured before the text changes, as the reference for how far the new text outgrows the
        // drawn label.
        const double authored = label ? label->width() : 0;
        // The callback locks a weak pointer before touching this, so a tap that arrives after the
        // tab is destroyed or disposed does nothing.
        loginBtn_ = vess::ui::VessButton::createFromChild(
            joinMc_.get(), "login_btn", "label_tf", std::nullopt, true, [this, weak](platform::Event&) {
                if (auto self = weak.lock(); self && !isDisposed()) {
                    onLoginClicked();
                }
            });
        if (loginBtn_) {
            // Takes the label from the button that was returned, as its text is set next. If no
            // button came back, the label found earlier is used.
            label = std::dynamic_pointer_cast<platform::TextField>(loginBtn_->getChildByName("label_tf"));
        }
        if (label) {
            label->setText(text("LOGIN", "generic"));
            label->setAutoSize("left");
            // The background widens by what the text needs beyond the drawn label: from 100 to 130
            // adds 30, so a background of 200 becomes 230. A text of 80 gives -20, and the label
            // goes back to a fixed width of 100 with the background unchanged.
            const double grown = label->width() - authored;
            if (grown > 0) {
                if (auto background = loginBtn_ ? loginBtn_->getChildByName("btnBG") : nullptr) {
                    background->setWidth(background->width() + grown);
                }
            } else {
                label->setAutoSize("none");
                label->setWidth(authored);
            }
        }
    }
    if (managers::UserSocialNetworksManager::instance().isSocialInterfaceAuthenticated(GOOGLE_PLAY)) {
        showLoggedInAssets();
    } else {
        showLoginAssets();
    }
    // Both views hide the list as well, but showLoginAssets returns before doing so when there is
    // no holder.
    hideFriendList();
    // Success is announced by the manager itself and failure by its interfaces() object, so two
    // subscriptions are needed; one handler tells them apart by event type.
    authenticated_ = managers::UserSocialNetworksManager::instance().addEventListener(
        managers::UserSocialNetworksManager::SN_AUTHENTICATED,
        [this](platform::Event& e) { onLoginOutcome(e); });
    failed_ = managers::UserSocialNetworksManager::instance().interfaces().addEventListener(
        managers::UserSocialNetworksManager::SN_AUTHENTICATION_FAILED,
        [this](platform::Event& e) { onLoginOutcome(e); });
    invalidate();
}

// Only visibility changes. The sheet and bar stay in place, so the base's layout and dispose go on
// handling them.
void GooglePlayFriendsTabContent::hideFriendList() {
    if (_tileSheet) {
        _tileSheet->setVisible(false);
    }
    if (_bottomBar) {
        _bottomBar->setVisible(false);
    }
}

void GooglePlayFriendsTabContent::showLoginAssets() {
    state_ = State::Login;
    hideLoginAssets();
    if (!_subcontentHolder) {
        return;
    }
    // The casts bring both parts to one type so they can share a loop; a null part stays null and
    // is skipped.
    for (const auto& part : {std::static_pointer_cast<platform::DisplayObject>(titleTf_),
                             std::static_pointer_cast<platform::DisplayObject>(joinMc_)}) {
        if (part) {
            _subcontentHolder->addChild(part);
        }
    }
    // Clears any limit text, which would otherwise share the area with the login parts.
    populateLimitsTF(SHOW_EMPTY);
    hideFriendList();
    invalidate();
}

void GooglePlayFriendsTabContent::hideLoginAssets() {
    for (const auto& part : {std::static_pointer_cast<platform::DisplayObject>(titleTf_),
                             std::static_pointer_cast<platform::DisplayObject>(joinMc_),
                             std::static_pointer_cast<platform::DisplayObject>(loggedInTf_)}) {
        // Each part is removed from whatever parent it has now, which is the loaded art the first
        // time and the holder later. The members keep the parts alive for the next view.
        if (part && part->parent()) {
            part->parent()->removeChild(part);
        }
    }
}

void GooglePlayFriendsTabContent::showLoggedInAssets() {
    state_ = State::LoggedIn;
    hideLoginAssets();
    if (_subcontentHolder && loggedInTf_) {
        _subcontentHolder->addChild(loggedInTf_);
    }
    hideFriendList();
    invalidate();
}

void GooglePlayFriendsTabContent::onLoginClicked() {
    // When the restricted access popup is shown, no login starts and the current view and state
    // stay as they are.
    if (vess::ui::popups::RestrictedAccessPopup::tryShowAndroidRestrictedAccessPopup()) {
        return;
    }
    state_ = State::LoggingIn;
    hideLoginAssets();
    // The loader goes up before the connection starts, so an outcome that comes at once finds it
    // to remove. The test keeps a second tap from adding another.
    if (_subcontentHolder && !loader_) {
        loader_ = vess::ui::overlays::WorldLoadingScreen::showSimpleLoaderOn(*_subcontentHolder);
    }
    managers::UserSocialNetworksManager::instance().connectToSocialNetwork(GOOGLE_PLAY);
}

void GooglePlayFriendsTabContent::onLoginOutcome(platform::Event& event) {
    // The outcome of another network's login must not remove this tab's loader or change its view.
    if (isDisposed() || networkOf(event) != static_cast<int>(GOOGLE_PLAY)) {
        return;
    }
    if (loader_) {
        vess::ui::overlays::WorldLoadingScreen::removeLoader(loader_);
        loader_.reset();
    }
    if (event.type() == managers::UserSocialNetworksManager::SN_AUTHENTICATED) {
        showLoggedInAssets();
    } else {
        // A failed login brings the button back, so the player can try again.
        showLoginAssets();
    }
}

void GooglePlayFriendsTabContent::updateLayout() {
    FriendsBaseTabContent::updateLayout();
    if (!_subcontentHolder) {
        return;
    }
    // Centres the title and the join part by their current widths: in a view 1000 wide, a part of
    // 300 gets x = 350.
    const double width = viewBounds().width;
    for (const auto& part : {std::static_pointer_cast<platform::DisplayObject>(titleTf_),
                             std::static_pointer_cast<platform::DisplayObject>(joinMc_)}) {
        if (part) {
            part->setX((width - part->width()) / 2);
        }
    }
}

void GooglePlayFriendsTabContent::dispose() {
    // Makes a second call harmless, as the steps below and the base's teardown run once.
    if (isDisposed()) {
        return;
    }
    if (loginBtn_) {
        vess::ui::VessButton::disableButton(loginBtn_);
    }
    // Both login listeners are dropped before the base releases the holder, so a late outcome
    // cannot reach a half-disposed tab.
    authenticated_ = platform::ScopedListener();
    failed_ = platform::ScopedListener();
    FriendsBaseTabContent::dispose();
}

} // namespace vess::messagecenter::friends
