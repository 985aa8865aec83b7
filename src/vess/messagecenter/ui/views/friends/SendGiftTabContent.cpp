/*
 * Offers friends to send a gift to, or a Facebook view in place of the sheet when there are none.
 * createUI takes the login state, and refreshUI then picks the list, the invite view or the login
 * view from hasFriends and _loggedIn. While the login view is up, two listeners wait for the
 * outcome, and a success swaps in the invite view. Sending announces the event first, while the
 * tiles still hold the choice, and only then clears them and closes the page.
 */
#include "vess/messagecenter/ui/views/friends/SendGiftTabContent.h"

#include <utility>

#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/display/Sprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/social/SocialEvent.h"
#include "r51core/social/SocialInterfacesManager.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/ui/views/friends/FriendPickerSubviews.h"
#include "vess/ui/base/tilesheet/TileSheet.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"

namespace vess::messagecenter::friends {

namespace {
constexpr const char* LOG_TAG = "SendGiftTabContent";

// Having been made is not enough: a view without a parent counts as not shown, and updateLayout
// leaves it alone.
bool onDisplay(const std::shared_ptr<platform::DisplayObject>& view) {
    return view && view->parent() != nullptr;
}
} // namespace

SendGiftTabContent::SendGiftTabContent(ConstructionKey key) : FriendsBaseTabContent(key) {
    _tabType = TAB_NETWORK;
    _showDefaultFriend = false;
}

std::string SendGiftTabContent::getSendButtonText() const {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup("SEND", "generic");
}

std::vector<FriendTileData> SendGiftTabContent::getFriendsTileData() {
    const auto& manager = MessageCenterManager::instance();
    auto friends = r51core::social::SocialInterfacesManager::instance().getFriends(0);
    // The list is a local copy, so erasing leaves the manager's own list as it was. The null test
    // comes first because the two after it read through the pointer.
    std::erase_if(friends, [&](const r51core::social::SocialUserVOPtr& p) {
        return !p || !p->installed || manager.isUserInRequestExcludeIds(GIFT_REQUEST_TYPE, p->socialId);
    });
    return getTileCreationDataForFriends(friends);
}

void SendGiftTabContent::createUI() {
    // Must come before refreshUI, which chooses between the invite and the login view by this
    // flag.
    _loggedIn = r51core::social::SocialInterfacesManager::instance().isSocialInterfaceAuthenticated(FACEBOOK);
    FriendsBaseTabContent::createUI();
    refreshUI();
}

// Takes the member pointer by reference, so a view made here is stored in the member. If none can
// be made the pointer stays null, and the next call tries again.
void SendGiftTabContent::showSubview(std::shared_ptr<platform::DisplayObject>& view, bool invite) {
    if (!view) {
        view = invite ? FriendPickerSubviews::makeInviteView() : FriendPickerSubviews::makeLoginView();
        if (!view) {
            korvex::KorvexHub::log().info(LOG_TAG, invite ? "no Facebook invite view is registered"
                                                          : "no Facebook login view is registered");
            return;
        }
    }
    addChild(view);
}

// Everything is taken off or hidden first, and each branch then brings back only what belongs to
// its state, so nothing is left over from the state before.
void SendGiftTabContent::refreshUI() {
    removeChildFromParent(_facebookLoginView);
    removeChildFromParent(_facebookInviteView);
    if (_bottomBar) {
        _bottomBar->setVisible(false);
    }
    if (_tileSheet) {
        _tileSheet->setVisible(false);
    }
    if (hasFriends) {
        if (_bottomBar) {
            _bottomBar->setVisible(true);
        }
        if (_tileSheet) {
            _tileSheet->setVisible(true);
        }
        listenForLogin(false);
    } else if (_loggedIn) {
        showSubview(_facebookInviteView, true);
        listenForLogin(false);
    } else {
        showSubview(_facebookLoginView, false);
        listenForLogin(true);
    }
    FriendsBaseTabContent::refreshUI();
    // A subview added above has no place yet; updateLayout gives it one.
    invalidate();
}

// Asks for a visible sheet as well, unlike the two below, which rest on the flags alone. With
// friends but no sheet, all three answer false.
bool SendGiftTabContent::showsList() const {
    return hasFriends && _tileSheet && _tileSheet->visible();
}

bool SendGiftTabContent::showsLoginView() const {
    return !hasFriends && !_loggedIn;
}

bool SendGiftTabContent::showsInviteView() const {
    return !hasFriends && _loggedIn;
}

// May be called again with the same value: a listener that is still active is kept, so no event is
// handled twice. The two outcomes come from different senders, success from the global event
// manager and failure from the social manager.
void SendGiftTabContent::listenForLogin(bool on) {
    if (!on) {
        readyListener_ = platform::ScopedListener();
        failedListener_ = platform::ScopedListener();
        return;
    }
    if (!readyListener_.active()) {
        readyListener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
            r51core::social::SocialEvent::IS_READY, [this](platform::Event& e) {
                if (auto* social = dynamic_cast<r51core::social::SocialEvent*>(&e)) {
                    onReady(social->sn);
                }
            });
    }
    if (!failedListener_.active()) {
        failedListener_ = r51core::social::SocialInterfacesManager::instance().addEventListener(
            r51core::social::SocialEvent::SOCIAL_NETWORK_AUTHENTICATION_FAILED, [this](platform::Event& e) {
                if (auto* social = dynamic_cast<r51core::social::SocialEvent*>(&e)) {
                    onLoginFailed(social->sn);
                }
            });
    }
}

// Goes straight to the invite view without a full refresh. The listeners stay on; the next
// refreshUI drops them, as _loggedIn is now true, and so does dispose.
void SendGiftTabContent::onReady(int sn) {
    if (sn != static_cast<int>(FACEBOOK)) {
        return;
    }
    _loggedIn = true;
    removeChildFromParent(_facebookLoginView);
    showSubview(_facebookInviteView, true);
    invalidate();
}

// The login view and the listeners stay, so a later success still reaches onReady.
void SendGiftTabContent::onLoginFailed(int sn) {
    if (sn == static_cast<int>(FACEBOOK)) {
        _loggedIn = false;
    }
}

// Reading uses up the choice: with the first and third of three tiles chosen, it returns those two
// friends, and a second call returns none. A chosen tile without a friend is switched off too but
// adds nothing.
std::vector<r51core::social::SocialUserVOPtr> SendGiftTabContent::getSelectedFriends() {
    std::vector<r51core::social::SocialUserVOPtr> out;
    for (const auto& tile : createdTiles()) {
        if (tile->selected()) {
            tile->highlight(false);
            if (tile->getFriend()) {
                out.push_back(tile->getFriend());
            }
        }
    }
    return out;
}

void SendGiftTabContent::sendButtonClickedCallBack(platform::Event*) {
    // Held: a listener may close the page, and the page holds this picker.
    auto self = shared_from_this();
    // Must go out before the tiles are cleared, or a listener that calls getSelectedFriends would
    // get an empty list.
    dispatchEvent(platform::Event(Event_Send_Button_Clicked));
    deselectAllTiles();
    refreshUI();
    auto& popups = r51core::popups::PopupManager::instance();
    if (popups.initialized()) {
        (void)popups.killActiveOfType<vess::ui::popups::FullScreenPopupPageHolder>();
    }
}

void SendGiftTabContent::updateLayout() {
    FriendsBaseTabContent::updateLayout();
    const auto& cb = contentBounds();
    if (onDisplay(_facebookLoginView)) {
        // Centres the view in the content area: with x 10, width 500 and a view 300 wide, it lands
        // at 10 + 100 = 110. The invite view below also sits 5% of the height lower, 20 for a
        // height of 400.
        _facebookLoginView->setX(cb.x + (cb.width - _facebookLoginView->width()) / 2);
        _facebookLoginView->setY(cb.y);
    } else if (onDisplay(_facebookInviteView)) {
        _facebookInviteView->setX(cb.x + (cb.width - _facebookInviteView->width()) / 2);
        _facebookInviteView->setY(cb.y + 0.05 * cb.height);
    }
}

void SendGiftTabContent::dispose() {
    // The listeners go first, since their handlers hold a bare pointer to this tab.
    listenForLogin(false);
    removeChildFromParent(_facebookLoginView);
    removeChildFromParent(_facebookInviteView);
    FriendsBaseTabContent::dispose();
    _facebookLoginView.reset();
    _facebookInviteView.reset();
}

} // namespace vess::messagecenter::friends
