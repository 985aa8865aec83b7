/*
 * Runs the community tab: a top bar with the player's own id and an input for another's, above a
 * sheet of strangers to invite. getFriendsTileData settles what the sheet offers and records it
 * through decide; once that is the limit or the nobody-left message, later calls return early with
 * no tiles. A new id goes from the dialog through PlayIdValidation to the networks manager, and
 * the bar changes only when the update event comes back. Button and dialog callbacks may outlive
 * the tab, so they hold it weakly.
 */
#include "vess/messagecenter/ui/views/friends/StrangerFriendsTabContent.h"

#include <utility>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/social/SocialInterfacesManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "r51core/ui/core/UIComponent.h"
#include "vess/UserState.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/messagecenter/ui/views/friends/PlayIdValidation.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/base/tilesheet/TileSheet.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/popups/AlertPopup.h"

namespace vess::messagecenter::friends {

namespace {
constexpr unsigned COMMUNITY = 8;

// One dialog shared by all tabs, built on first use, so it can be set however early in the
// start-up.
StrangerFriendsTabContent::TextInputDialog& textInputDialog() {
    static StrangerFriendsTabContent::TextInputDialog dialog;
    return dialog;
}

std::string text(const std::string& key, const std::string& group) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
}

// Empty when there is no user yet or the user has no play id.
std::string ownPlayId() {
    const auto& user = UserState::instance().userVO();
    return user && user->playId ? *user->playId : std::string();
}
} // namespace

void StrangerFriendsTabContent::setTextInputDialog(TextInputDialog dialog) {
    textInputDialog() = std::move(dialog);
}

StrangerFriendsTabContent::StrangerFriendsTabContent(ConstructionKey key) : FriendsBaseTabContent(key) {
    // The base builds the sheet only once the art has arrived, after this
    // constructor.
    _tabType = TAB_COMMUNITY;
}

void StrangerFriendsTabContent::addAssetsRequired() {
    FriendsBaseTabContent::addAssetsRequired();
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::socialCommunityTop());
}

void StrangerFriendsTabContent::onAssetsArrived() {
    topBar_ = getClipAsset(datatypes::VessAssetDescriptorEnum::socialCommunityTop(), nullptr, false);
    FriendsBaseTabContent::onAssetsArrived();
    // Without the art the tab goes on with the base's content alone; updateLayout checks for the
    // bar too.
    if (!topBar_) {
        return;
    }
    (void)vess::ui::GameText::createFromChild(topBar_.get(), "myIdTitleTf",
                                              text("StrangerFriendTab_My_Id", TEXT_GROUP));
    myIdTf_ = vess::ui::GameText::createFromChild(topBar_.get(), "myIdTf", ownPlayId());
    if (auto addFriend = vess::ui::GameText::createFromChild(topBar_.get(), "addFriendTf")) {
        // Measured before the translated text goes in: this is the width the art leaves for it,
        // and a longer text is shrunk to fit.
        const double room = addFriend->width();
        addFriend->setText(text("StrangerFriendTab_Add_Friend", TEXT_GROUP));
        (void)vess::ui::GameText::shrinkTextSizeToWidth(*addFriend, room);
    }
    if (auto field = vess::ui::GameText::createFromChild(topBar_.get(), "playIdTf",
                                                         text("StrangerFriendTab_Play_Id", TEXT_GROUP))) {
        // Turns a display text into an editable field. It is kept in _addFriendId, a member of the
        // base, which playIdTf() returns.
        field->setSelectable(true);
        field->setType("input");
        field->setMouseEnabled(true);
        _addFriendId = field;
    }
    // The callbacks below lock this before they touch the tab. The order in their test matters:
    // isDisposed() reads through the bare pointer, so it may be asked only once the lock has
    // succeeded, and the lock then keeps the tab alive until the handler returns.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    changeButton_ = vess::ui::VessButton::createFromChild(
        topBar_.get(), "changeButton", "label_tf", text("CHANGE_ID", "generic"), true,
        [this, weak](platform::Event&) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                onChangeIdClicked();
            }
        });
    addButton_ = vess::ui::VessButton::createFromChild(
        topBar_.get(), "addButton", "label_tf", text("COMMUNITY_TAB_ADD", "generic"), true,
        [this, weak](platform::Event& e) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                onAddPlayerByIDClicked(&e);
            }
        });
    // Centred in the view: with x 20, width 800 and a bar 600 wide, it lands at 100 + 20 = 120.
    topBar_->setX((viewBounds().width - topBar_->width()) / 2 + viewBounds().x);
    // Beneath every other child: the limit message may lie over it.
    addChildAt(topBar_, 0);
    invalidate();
}

// Sets the flag and the message together, so that what getFriendsTileData later reads matches what
// the player sees.
void StrangerFriendsTabContent::decide(int version) {
    _showFriendLimitTF = version;
    populateLimitsTF(version);
}

std::vector<FriendTileData> StrangerFriendsTabContent::getFriendsTileData() {
    // Already decided: the message is filled in again and neither the friends nor the strangers
    // are asked for.
    if (_showFriendLimitTF == SHOW_COMMUNITY_LIMIT || _showFriendLimitTF == SHOW_NO_COMMUNITY_MEMBERS) {
        populateLimitsTF(_showFriendLimitTF);
        return {};
    }
    auto& social = r51core::social::SocialInterfacesManager::instance();
    const auto limit = managers::RuleManager::instance().getStrgFriendLimit();
    // A limit of 0 means none. The test is strict: with a limit of 50, 50 friends still pass and
    // 51 bring the message.
    if (limit != 0 && social.getFriends(COMMUNITY).size() > static_cast<std::size_t>(limit)) {
        decide(SHOW_COMMUNITY_LIMIT);
        return {};
    }
    // With no invitation left the strangers are not drawn at all, and this branch itself leaves
    // the flag as it was.
    if (checkSendAmounts().invitesLeft < 1) {
        return {};
    }
    // Drawn once and kept, so the message and the tiles rest on the same set of people.
    const auto strangers = social.getRandomStrangers(COMMUNITY);
    decide(strangers.empty() ? SHOW_NO_COMMUNITY_MEMBERS : SHOW_EMPTY);
    return getTileCreationDataForFriends(strangers);
}

void StrangerFriendsTabContent::friendTilesUpdated() {
    // Over the limit the sheet is empty as well; without the second test, the nobody-left message
    // would replace the limit message.
    if (!hasFriends && _showFriendLimitTF != SHOW_COMMUNITY_LIMIT) {
        decide(SHOW_NO_COMMUNITY_MEMBERS);
    }
}

void StrangerFriendsTabContent::sendButtonClickedCallBack(platform::Event* event) {
    scrubTilesAndRefreshContent(event, true);
}

void StrangerFriendsTabContent::onChangeIdClicked() {
    const auto& dialog = textInputDialog();
    if (!dialog) {
        return;
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    dialog(text("StrangerFriendTab_Give_NewID", TEXT_GROUP), [this, weak](const std::string& entered) {
        if (auto self = weak.lock(); self && !isDisposed()) {
            onNewPlayIdEntered(entered);
        }
    });
}

void StrangerFriendsTabContent::onNewPlayIdEntered(const std::string& entered) {
    if (const auto refusal = PlayIdValidation::refusalOf(entered)) {
        showRefusal(*refusal);
        return;
    }
    auto& networks = managers::UserSocialNetworksManager::instance();
    // Listening starts before the request, so an update announced during changePlayId itself is
    // not missed. Assigning to the member replaces an earlier listener, so a second id entered
    // while the first is pending does not lead to two updates of the bar.
    playIdUpdate_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        managers::UserSocialNetworksManager::USERSTATE_PLAYID_UPDATE,
        [this](platform::Event& e) { onPlayIdUpdated(e); });
    networks.changePlayId(entered);
}

// Shows the id from the user state, not the text that was typed. The listener serves one update
// and is then dropped.
void StrangerFriendsTabContent::onPlayIdUpdated(platform::Event&) {
    if (myIdTf_) {
        myIdTf_->setText(ownPlayId());
    }
    playIdUpdate_ = platform::ScopedListener();
}

void StrangerFriendsTabContent::showRefusal(const std::string& messageKey) {
    auto& popups = r51core::popups::PopupManager::instance();
    // Without a running popup manager the id is still refused, only without an alert.
    if (!popups.initialized()) {
        return;
    }
    popups.displayIndependantPopup(r51core::ui::UIComponent::create<vess::ui::popups::AlertPopup>(
                                       std::string(ALERT_TITLE), text(messageKey, TEXT_GROUP),
                                       std::vector<std::string>{text("OKAY", "generic")}),
                                   true);
}

void StrangerFriendsTabContent::updateLayout() {
    FriendsBaseTabContent::updateLayout();
    if (topBar_ && _tileSheet) {
        // The sheet fills the gap between the bars: a top bar ending at 120 and a bottom bar at
        // 500 give it y 120 and height 380. Without a bottom bar it reaches the view's lower edge,
        // and bars that overlap give height 0, not a negative one.
        const double top = topBar_->y() + topBar_->height();
        _tileSheet->setY(top);
        const double bottom = _bottomBar ? _bottomBar->y() : viewBounds().y + viewBounds().height;
        _tileSheet->setExplicitHeight(std::max(0.0, bottom - top));
    }
}

void StrangerFriendsTabContent::dispose() {
    if (isDisposed()) {
        return;
    }
    // Dropped before anything is torn down, as its handler holds a bare pointer to this tab and
    // writes to myIdTf_.
    playIdUpdate_ = platform::ScopedListener();
    FriendsBaseTabContent::dispose();
    topBar_.reset();
    myIdTf_.reset();
    changeButton_.reset();
    addButton_.reset();
}

} // namespace vess::messagecenter::friends
