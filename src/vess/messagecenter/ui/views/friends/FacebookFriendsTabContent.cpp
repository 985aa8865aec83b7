/*
 * Shows a login view or an invite view according to the player's Facebook login state. That state
 * is read once during construction and afterwards kept in `_loggedIn` by a single handler
 * listening to two dispatchers: the global event manager for readiness, the social networks
 * manager's interfaces for failed authentication. Each view is built when first needed and then
 * kept until disposal. A change of view invalidates the tab, and `updateLayout` does the placing.
 */
#include "vess/messagecenter/ui/views/friends/FacebookFriendsTabContent.h"

#include "r51core/managers/GlobalEventManager.h"
#include "r51core/social/SocialEvent.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/messagecenter/ui/views/friends/subviews/FacebookInviteView.h"
#include "vess/messagecenter/ui/views/friends/subviews/FacebookLoginView.h"
#include "vess/ui/base/tilesheet/TileSheet.h"

namespace vess::messagecenter::friends {

namespace {
// An event of another class gives -1, which never equals FACEBOOK, so the handler ignores it.
int networkOf(platform::Event& event) {
    const auto* social = dynamic_cast<r51core::social::SocialEvent*>(&event);
    return social ? social->sn : -1;
}
} // namespace

FacebookFriendsTabContent::FacebookFriendsTabContent(ConstructionKey key) : FriendsBaseTabContent(key) {
    _tabType = TAB_NETWORK;
}

void FacebookFriendsTabContent::constructed() {
    FriendsBaseTabContent::constructed();
    _loggedIn = managers::UserSocialNetworksManager::instance().isSocialInterfaceAuthenticated(FACEBOOK);
    if (_loggedIn) {
        showInviteView();
    } else {
        showLoginView();
    }
    r51core::managers::GlobalEventManager::instance().addEventListener(
        r51core::social::SocialEvent::IS_READY, this, &FacebookFriendsTabContent::onFacebookEvent, false, 0,
        true);
    managers::UserSocialNetworksManager::instance().interfaces().addEventListener(
        r51core::social::SocialEvent::SOCIAL_NETWORK_AUTHENTICATION_FAILED, this,
        &FacebookFriendsTabContent::onFacebookEvent, false, 0, true);
}

void FacebookFriendsTabContent::initTileSheet() {
    // Invitations go through Facebook's own selector: the sheet stays empty and
    // the bar hidden.
    hasFriends = false;
    createTileSheet();
    if (_tileSheet && _subcontentHolder) {
        _tileSheet->render({});
        // Index 0 puts the sheet behind whatever else the holder contains.
        _subcontentHolder->addChildAt(_tileSheet, 0);
    }
    if (_bottomBar) {
        _bottomBar->setVisible(false);
    }
}

void FacebookFriendsTabContent::showLoginView() {
    if (inviteView_) {
        removeChild(inviteView_);
    }
    if (!loginView_) {
        loginView_ = create<subviews::FacebookLoginView>();
    }
    addChild(loginView_);
    invalidate();
}

void FacebookFriendsTabContent::showInviteView() {
    if (loginView_) {
        removeChild(loginView_);
    }
    if (!inviteView_) {
        inviteView_ = create<subviews::FacebookInviteView>();
    }
    addChild(inviteView_);
    invalidate();
}

// Drops events that arrive after disposal and those that concern another network, so a different
// network becoming ready does not bring up the invite view.
void FacebookFriendsTabContent::onFacebookEvent(platform::Event& event) {
    if (isDisposed() || networkOf(event) != static_cast<int>(FACEBOOK)) {
        return;
    }
    if (event.type() == r51core::social::SocialEvent::IS_READY) {
        _loggedIn = true;
        showInviteView();
    } else {
        _loggedIn = false;
    }
}

void FacebookFriendsTabContent::updateLayout() {
    FriendsBaseTabContent::updateLayout();
    const auto& bounds = contentBounds();
    // In bounds 600 wide, a view 400 wide is placed 100 from the left edge. The login view sits at
    // the top, the invite view 5% of the height lower, which is 25 in bounds 500 high.
    if (!_loggedIn && loginView_) {
        loginView_->setX(bounds.x + (bounds.width - loginView_->width()) / 2);
        loginView_->setY(bounds.y);
    } else if (inviteView_) {
        inviteView_->setX(bounds.x + (bounds.width - inviteView_->width()) / 2);
        inviteView_->setY(bounds.y + bounds.height * 0.05);
    }
}

void FacebookFriendsTabContent::dispose() {
    if (isDisposed()) {
        return;
    }
    // Each listener has to be removed from the dispatcher it was added to, with the same event
    // type and handler.
    r51core::managers::GlobalEventManager::instance().removeEventListener(
        r51core::social::SocialEvent::IS_READY, this, &FacebookFriendsTabContent::onFacebookEvent);
    managers::UserSocialNetworksManager::instance().interfaces().removeEventListener(
        r51core::social::SocialEvent::SOCIAL_NETWORK_AUTHENTICATION_FAILED, this,
        &FacebookFriendsTabContent::onFacebookEvent);
    // A view that was swapped out is no longer a child of the tab, so both are disposed here
    // explicitly. The casts give the list one element type, and a view that was never built stays
    // null and is skipped.
    for (const auto& view : {std::static_pointer_cast<vess::ui::UIComponentSprite>(loginView_),
                             std::static_pointer_cast<vess::ui::UIComponentSprite>(inviteView_)}) {
        if (view && !view->isDisposed()) {
            view->dispose();
        }
    }
    FriendsBaseTabContent::dispose();
    loginView_.reset();
    inviteView_.reset();
}

} // namespace vess::messagecenter::friends
