/*
 * Builds the ladder's list of installed friends, orders and caps it, mixes in invite entries and
 * hands the tile records to the sliding view. showMe runs that whole path and expands the view,
 * while refreshList updates levels in the same list when friend details arrive and rebuilds the
 * strip. A tile click comes back through onClickedCB, which ends by hiding the ladder. Callbacks
 * stored elsewhere carry a weak copy of the alive flag, which dispose sets to false before it
 * takes anything apart.
 */
#include "vess/friendladder/FriendsPanel.h"

#include <algorithm>
#include <utility>

#include "platform/core/ClassRegistry.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/social/SocialInterfacesManager.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/events/FriendsEvent.h"
#include "vess/friendladder/FriendInviteTile.h"
#include "vess/friendladder/FriendTile.h"
#include "vess/friendladder/FriendsPanelView.h"
#include "vess/managers/FriendsData.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/managers/islands/FriendIslandManager.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/MessageCenterTabView.h"
#include "vess/messagecenter/ui/views/friends/help/HelpOutcome.h"
#include "vess/ui/base/HTileSheet.h"

namespace vess::friendladder {

namespace {

// The bool exists only so that the lambda runs during static initialization, which is why it may
// stay unused.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<FriendsPanel>(FriendsPanel::QUALIFIED_NAME, {});
    return true;
}();

bool isDefault(const r51core::social::SocialUserVOPtr& person) {
    return person && person->socialId == FriendTile::DEFAULT_FRIEND_ID;
}

} // namespace

std::shared_ptr<FriendsPanel> FriendsPanel::makeInstance(Token token) {
    return create<FriendsPanel>(token);
}

// The local pointer keeps the panel alive until its dispose returns.
void FriendsPanel::resetInstance() {
    if (auto panel = release()) {
        panel->dispose();
    }
}

// The view is created as the base's display and then recovered by a cast, so view_ is null if the
// display has another type.
FriendsPanel::FriendsPanel(ConstructionKey key, Token)
    : VessUIComponent(key, r51core::assets::WaitingForAssetsSprite::create<FriendsPanelView>()) {
    view_ = std::dynamic_pointer_cast<FriendsPanelView>(display());
    // The lock fails once the panel is destroyed, and a false value marks a panel disposed but
    // still referenced. Both must be tested before this is used.
    std::weak_ptr<bool> alive = alive_;
    if (view_) {
        view_->onHideRequested = [this, alive] {
            if (auto a = alive.lock(); a && *a) {
                hideMe();
            }
        };
    }
    // Details may arrive before the first showMe; refreshList then finds no list and returns.
    detailsListener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        events::FriendsEvent::FRIEND_DETAILS_RECEIVED, [this, alive](platform::Event&) {
            if (auto a = alive.lock(); a && *a) {
                refreshList();
            }
        });
}

FriendsPanel::~FriendsPanel() = default;

// Stores its result in noOfFriends_, the target tileReady counts towards. The filter must match
// the one in showMe.
void FriendsPanel::getNoOfFriends() {
    std::int32_t count = 0;
    for (const auto& person : r51core::social::SocialInterfacesManager::instance().getFriends(0)) {
        if (person && person->installed) {
            ++count;
        }
    }
    noOfFriends_ = count;
}

// With the entries level 5, default friend, level 9, the result is default friend, 9, 5. The sort
// is stable, so friends of equal level keep their incoming order.
void FriendsPanel::orderAndCap(std::vector<Entry>& list) {
    std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
        // Two default entries must compare as equal, so the answer is true only when b is not one
        // too.
        if (isDefault(a.person)) {
            return !isDefault(b.person);
        }
        if (isDefault(b.person)) {
            return false;
        }
        // An entry without a level compares equal to every other.
        if (!a.level || !b.level) {
            return false;
        }
        return *a.level > *b.level;
    });
    // Cutting comes after sorting, so what is dropped comes from the tail and the default friend
    // stays.
    if (list.size() > MAX_NO_OF_FRIENDS) {
        list.resize(MAX_NO_OF_FRIENDS);
    }
}

// Four friends A to D give A, B, C, null, D; six give a null after the third and the sixth. One
// friend gives A, null, null, and an empty list gives three nulls.
std::vector<r51core::social::SocialUserVOPtr> FriendsPanel::withInviteTiles(const std::vector<Entry>& list) {
    std::vector<r51core::social::SocialUserVOPtr> out;
    // Exactly three friends fill the threshold and get no invite entry.
    const bool spaced = list.size() > static_cast<std::size_t>(INVITE_TILE_THRESHOLD);
    for (std::size_t i = 0; i < list.size(); ++i) {
        out.push_back(list[i].person);
        if (spaced && (i + 1) % INVITE_TILE_THRESHOLD == 0) {
            out.push_back(nullptr);
        }
    }
    while (out.size() < static_cast<std::size_t>(INVITE_TILE_THRESHOLD)) {
        out.push_back(nullptr);
    }
    return out;
}

void FriendsPanel::showMe() {
    if (!view_ || view_->activeFlag()) {
        return;
    }
    // Replaces any earlier list with an empty one; from here on refreshList has something to work
    // on.
    friendTilesData_.emplace();
    const auto friends = r51core::social::SocialInterfacesManager::instance().getFriends(0);
    // The count must be fresh before the next call, which announces readiness at once when it is
    // zero.
    getNoOfFriends();
    (void)checkIsDefaultFriendReady();
    // A second listener would count every ready tile twice.
    if (!tileReadyListener_.active()) {
        std::weak_ptr<bool> alive = alive_;
        tileReadyListener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
            FriendTile::FRIEND_TILE_READY, [this, alive](platform::Event&) {
                if (auto a = alive.lock(); a && *a) {
                    tileReady();
                }
            });
    }
    const auto& data = managers::UserSocialNetworksManager::instance().friendsData();
    // A friend without details keeps the level last read in this build.
    std::optional<double> lastLevel;
    for (const auto& person : friends) {
        if (!person || !person->installed) {
            continue;
        }
        if (const auto details = data ? data->getFriendDetail(person->snType, person->socialId) : nullptr) {
            lastLevel = details->level;
        }
        friendTilesData_->push_back({person, lastLevel});
    }
    // Invite entries are placed by position, so ordering and capping must be finished before the
    // hand-over.
    orderAndCap(*friendTilesData_);
    handToView();
    view_->expand();
}

// Each null from withInviteTiles becomes an invite record, and each friend gets a record whose
// click leads back to onClickedCB.
void FriendsPanel::handToView() {
    std::vector<ui::TileCreationData> records;
    std::weak_ptr<bool> alive = alive_;
    for (const auto& person : withInviteTiles(*friendTilesData_)) {
        if (!person) {
            records.push_back(FriendInviteTile::creationData());
            continue;
        }
        records.push_back(
            FriendTile::creationData(person, [this, alive](const std::shared_ptr<FriendTile>& tile) {
                if (auto a = alive.lock(); a && *a) {
                    onClickedCB(tile);
                }
            }));
    }
    view_->addFriends(records);
}

void FriendsPanel::hideMe() {
    if (view_) {
        view_->shrink();
    }
}

void FriendsPanel::refreshList() {
    if (!friendTilesData_ || !view_) {
        return;
    }
    const auto& data = managers::UserSocialNetworksManager::instance().friendsData();
    for (auto& entry : *friendTilesData_) {
        // An entry whose details are still missing keeps the level it had.
        if (const auto details = data && entry.person
                                     ? data->getFriendDetail(entry.person->snType, entry.person->socialId)
                                     : nullptr) {
            entry.level = details->level;
        }
    }
    orderAndCap(*friendTilesData_);
    // The old tiles go before the new records are rendered. Without a strip yet, the view keeps
    // the records until its art arrives.
    if (const auto& strip = view_->getTileSheet()) {
        strip->disposeTiles();
    }
    handToView();
    view_->onFriendDetailsUpdated();
}

// With noOfFriends_ at 3, the third ready event sends the announcement and drops the listener.
void FriendsPanel::tileReady() {
    ++noOfFriendsReady_;
    if (noOfFriendsReady_ == noOfFriends_) {
        r51core::managers::GlobalEventManager::instance().dispatchEvent(platform::Event(FRIENDS_PANEL_READY));
        tileReadyListener_ = platform::ScopedListener();
    }
}

bool FriendsPanel::checkIsDefaultFriendReady() {
    if (noOfFriends_ == 0) {
        r51core::managers::GlobalEventManager::instance().dispatchEvent(platform::Event(FRIENDS_PANEL_READY));
    }
    if (!view_) {
        return false;
    }
    // Looks only at tiles rendered so far, so a default friend whose tile is not made yet counts
    // as not ready.
    for (const auto& tile : view_->friendTiles()) {
        if (tile->isDefaultFriend() && tile->isAllReady()) {
            return true;
        }
    }
    return false;
}

// A null tile or one without details leads to the invites tab; the ladder is hidden either way.
void FriendsPanel::onClickedCB(const std::shared_ptr<FriendTile>& tile) {
    if (const auto details = tile ? tile->getFriendDetails() : nullptr) {
        messagecenter::friends::help::HelpOutcome::noteVisit(details->userId);
        (void)managers::islands::FriendIslandManager::instance().switchToIslandView(details);
    } else {
        (void)messagecenter::MessageCenterManager::instance().showPopup(
            messagecenter::MessageCenterTabView::INVITES_TAB, false);
    }
    hideMe();
}

void FriendsPanel::dispose() {
    if (disposing_) {
        return;
    }
    disposing_ = true;
    *alive_ = false;
    detailsListener_ = platform::ScopedListener();
    tileReadyListener_ = platform::ScopedListener();
    // The next use makes a new panel with fresh counts and no list; held until this returns.
    std::shared_ptr<FriendsPanel> self;
    // Only the shared instance is released, so disposing some other panel leaves it in place.
    if (isInstantiated() && instancePtr().get() == this) {
        self = release();
    }
    friendTilesData_.reset();
    // With view_ emptied first, hideMe and refreshList do nothing if reached during the rest of
    // the teardown.
    auto view = std::move(view_);
    if (auto* layer = parent()) {
        layer->removeComponent(*this);
    }
    VessUIComponent::dispose();
    if (view) {
        view->dispose();
    }
}

} // namespace vess::friendladder
