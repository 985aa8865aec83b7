/*
 * Keeps the player's friends in one list and three look-up maps, and fills them from the server's
 * replies. setupFriendsFor sends the ids of a network's friends and strangers; the reply goes to
 * onDetails, which stores the records, then updates the hub's faces and the friend count from
 * them, and dispatches FRIEND_DETAILS_RECEIVED last, so that listeners find the new data in place.
 * When the player's structures are not ready, the faces wait for their event. The callbacks watch
 * alive_ through a weak pointer and do nothing once this object is gone.
 */
#include "vess/managers/FriendsData.h"

#include <optional>
#include <set>
#include <utility>

#include "backend/VO/ValueText.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "r51core/backend/SocialNetworkEnum.h"
#include "r51core/backend/managers/TrackerWrapper.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/social/MockNetwork.h"
#include "r51core/social/SocialInterfacesManager.h"
#include "vess/events/FriendsEvent.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"

namespace vess::managers {

namespace {

using backend::VO::VessUserServerInfoForNeighborsVO;
using platform::amf::Value;
using r51core::backend::SocialNetworkEnum;
using r51core::social::SocialInterfacesManager;

// The community network's default friend as the server would describe it: it always exists and
// gives level 1, so the ladder and the pickers never find it without details.
FriendsData::Record defaultFriendRecord() {
    auto record = std::make_shared<VessUserServerInfoForNeighborsVO>();
    record->snfType = std::string(SocialNetworkEnum::MOCK_SHORT);
    record->snfId = std::string(r51core::social::MockNetwork::DEFAULT_NEIGHBOR_ID);
    // addFriendDetails tells friends apart by this id, so a later record with user id 2 reaches
    // the maps but gets no second place in the list.
    record->userId = 2;
    record->serverId = 0;
    record->level = 1;
    return record;
}

void log(const std::string& line) {
    korvex::KorvexHub::log().info("FriendsData", line);
}

} // namespace

FriendsData::FriendsData(Sender send) : send_(std::move(send)) {
    auto defaultFriend = defaultFriendRecord();
    // The map takes its copy of the pointer before the move below empties defaultFriend. The id
    // maps are not filled here, so getFriendUserVOByUserId(2) answers null until a reply brings a
    // record with that id.
    bySocialId_[DEFAULT_FRIEND_BIT][backend::VO::textOf(defaultFriend->snfId)] = defaultFriend;
    friends_.push_back(std::move(defaultFriend));
}

FriendsData::~FriendsData() {
    *alive_ = false;
}

FriendsData::Record FriendsData::getFriendDetail(std::uint32_t bit, const std::string& socialId) const {
    const auto network = bySocialId_.find(bit);
    if (network == bySocialId_.end()) {
        return nullptr;
    }
    const auto it = network->second.find(socialId);
    return it == network->second.end() ? nullptr : it->second;
}

FriendsData::Record FriendsData::getFriendDetailUsingServerId(std::int32_t serverId) const {
    const auto it = byServerId_.find(serverId);
    return it == byServerId_.end() ? nullptr : it->second;
}

FriendsData::Record FriendsData::getFriendUserVOByUserId(std::int32_t userId) const {
    const auto it = byUserId_.find(userId);
    return it == byUserId_.end() ? nullptr : it->second;
}

void FriendsData::setupFriendsFor(std::uint32_t bit) {
    auto& social = SocialInterfacesManager::instance();
    std::vector<Value> ids;
    for (const auto& user : social.getFriends(bit)) {
        if (user) {
            ids.emplace_back(user->socialId);
        }
    }
    // Strangers are asked for in the same array as the friends, and kept so that onDetails can
    // take their number off the count.
    strangers_ = social.getRandomStrangers(bit);
    for (const auto& user : strangers_) {
        if (user) {
            ids.emplace_back(user->socialId);
        }
    }
    // Adds an empty map for a new network and leaves an existing one with its records.
    bySocialId_[bit];
    const auto name = SocialNetworkEnum::getSNSNameBySNType(bit);
    if (!name) {
        log("no details asked for network " + std::to_string(bit) + ": it has no name");
        return;
    }
    if (!send_) {
        return;
    }
    // alive_ is the flag's only owner, so the weak pointer expires with this object; the callback
    // has to test it before it touches `this`.
    std::weak_ptr<bool> alive = alive_;
    send_("friends.getFriendsDetails",
          [this, alive](const r51core::backend::VO::TransportVOPtr& reply) {
              if (alive.expired() || !reply) {
                  return;
              }
              onDetails(reply->payload);
          },
          nullptr, {Value(*name), Value::array(std::move(ids))});
}

void FriendsData::onDetails(const Value& payload) {
    if (payload.isNullish()) {
        return;
    }
    // A payload that is no object, or has no "friends" array, gives no records, yet the steps
    // below still run and the event still goes out. Only a missing reply or a nullish payload ends
    // earlier.
    const Value list = payload.isObject() || payload.isTypedObject() ? payload.get("friends") : Value();
    std::vector<Record> records;
    if (list.isArray()) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (auto record = VessUserServerInfoForNeighborsVO::from(list.at(i))) {
                records.push_back(std::move(record));
            }
        }
    }
    // The records go in first, because the faces are looked up in the maps this call fills.
    addFriendDetails(records);
    updateHubFacepiles();
    const auto strangers = static_cast<std::int32_t>(strangers_.size());
    const auto received = static_cast<std::int32_t>(records.size());
    // 12 records with 5 strangers give 12 + 1 - 5 = 8, 5 with 5 give 1, and 3 with 5 give 0
    // instead of a negative count. Entries that made no record are not counted as received.
    const std::int32_t count = received < strangers ? 0 : received + 1 - strangers;
    lastCount_ = count;
    using r51core::backend::managers::TrackerWrapper;
    if (TrackerWrapper::isInitialized()) {
        Value extra = Value::object();
        extra.set("num_friends", static_cast<double>(count));
        TrackerWrapper::getTrackerWrapperInstance().trackGameAction("friend_count", "social", -1, -1, false,
                                                                    std::nullopt, true, extra);
    }
    DavaveIslandManager::instance().upgradeDavaveIslandStructure(SOCIAL_BUILDING, count);
    events::FriendsEvent event(events::FriendsEvent::FRIEND_DETAILS_RECEIVED);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(event);
}

void FriendsData::addFriendDetails(const std::vector<Record>& records) {
    for (const auto& record : records) {
        if (!record) {
            continue;
        }
        const std::uint32_t bit = SocialNetworkEnum::getSNTypeBySNShortName(record->snfType);
        bySocialId_[bit][backend::VO::textOf(record->snfId)] = record;
        byServerId_[record->serverId] = record;
        friends_.push_back(record);
        byUserId_[record->userId] = record;
    }
    // Keeps the first record of each user id, in list order. With ids 2, 7 in the list and 9, 7
    // arriving, the list is 2, 7, 9, 7 here and 2, 7, 9 afterwards: the older record of 7 stays,
    // while the maps above already answer the newer one.
    std::set<std::int32_t> seen;
    std::vector<Record> kept;
    kept.reserve(friends_.size());
    for (auto& record : friends_) {
        if (seen.insert(record->userId).second) {
            kept.push_back(std::move(record));
        }
    }
    friends_ = std::move(kept);
}

std::vector<std::string>
FriendsData::getSocialPictureInfoByUserIds(const std::vector<std::string>& userIds) const {
    auto& social = SocialInterfacesManager::instance();
    std::vector<std::string> pictures;
    pictures.reserve(userIds.size());
    for (const auto& text : userIds) {
        std::string picture;
        std::int32_t userId = 0;
        // Only 1 to 10 digits pass, so std::stoll can neither reject the text nor overflow. Texts
        // such as "12a" or "-5" skip the look-up and yield "".
        bool number = !text.empty() && text.size() < 11;
        for (char c : text) {
            number = number && c >= '0' && c <= '9';
        }
        if (number) {
            userId = static_cast<std::int32_t>(std::stoll(text));
        }
        if (const auto record = number ? getFriendUserVOByUserId(userId) : nullptr) {
            const std::uint32_t bit = SocialNetworkEnum::getSNTypeBySNShortName(record->snfType);
            if (const auto user =
                    social.getFriendSocialUserVOBySocialId(bit, backend::VO::textOf(record->snfId))) {
                picture = user->picture;
            }
        }
        // Added on every pass, found or not, so that pictures[i] belongs to userIds[i].
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

void FriendsData::updateHubFacepiles() {
    if (structures::PlayerStructureManager::instance().isReady()) {
        applyFacepiles();
        return;
    }
    if (structuresReady_.active()) {
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    structuresReady_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        structures::PlayerStructureManager::USER_STRUCTURES_READY, [this, alive](platform::Event&) {
            if (alive.expired()) {
                return;
            }
            // Once: the one wait stands for every reply that came before the structures. The
            // registration goes first, and with it this closure: nothing of it is read after.
            FriendsData* self = this;
            self->structuresReady_.reset();
            self->applyFacepiles();
        });
}

void FriendsData::applyFacepiles() {
    auto& hub = DavaveIslandManager::instance();
    const std::pair<const std::vector<std::string>*, const char*> buildings[] = {
        {&hub.craftHelpers(), VILLAGE_BUILDING}, {&hub.socialHelpers(), SOCIAL_BUILDING}};
    for (const auto& [helpers, key] : buildings) {
        // Without helpers the building gets no call at all, rather than an empty list of faces.
        if (!helpers->empty()) {
            hub.updateFacepileData(getSocialPictureInfoByUserIds(*helpers), key);
        }
    }
}

} // namespace vess::managers
