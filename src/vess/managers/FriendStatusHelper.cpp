/*
 * Asks the backend which friends can be helped, keeps the answer as shared records by user id, and
 * sends the help commands. A refresh rebuilds `ids_`, then either sends a fetch or announces the
 * statuses already held; a reply replaces the whole map before it is announced. The fill-all and
 * speed-all calls reuse the ids of the last refresh, so a refresh has to come first. Every help
 * call drops the time stamp, which makes the next refresh with friends and a sender fetch again.
 */
#include "vess/managers/FriendStatusHelper.h"

#include <cmath>
#include <utility>

#include "backend/VO/UserVO.h"
#include "platform/core/MainLoop.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/UserState.h"
#include "vess/events/FriendsEvent.h"

namespace vess::managers {

namespace {

using platform::amf::Value;

void announceStatuses() {
    events::FriendsEvent event(events::FriendsEvent::FRIEND_STATUS_RECEIVED);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(event);
}

Value idList(const std::vector<std::int32_t>& ids) {
    std::vector<Value> list;
    list.reserve(ids.size());
    for (const auto id : ids) {
        // A double holds every 32-bit id exactly.
        list.emplace_back(static_cast<double>(id));
    }
    return Value::array(std::move(list));
}

// Takes a boolean or a number, where nonzero means true; other types read as false.
bool flag(const Value& entry, const char* key) {
    const Value v = entry.get(key);
    return v.isBoolean() ? v.asBool() : (v.isNumber() && v.asNumber() != 0);
}

// A map key as a user id: decimal digits only, within 32 bits.
std::optional<std::int32_t> userIdOf(const std::string& key) {
    // INT32_MAX has ten digits, so this limit keeps `stoll` from overflowing; "3000000000" still
    // passes here and is turned down by the range check below.
    if (key.empty() || key.size() > 10) {
        return std::nullopt;
    }
    for (char c : key) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    const long long id = std::stoll(key);
    if (id > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(id);
}

} // namespace

FriendStatusHelper::FriendStatusHelper(const FriendsData& friends, FriendsData::Sender send)
    : friends_(friends), send_(std::move(send)) {}

FriendStatusHelper::~FriendStatusHelper() {
    *alive_ = false;
}

std::vector<std::int32_t> FriendStatusHelper::getAllFriendIDs() const {
    const auto& user = UserState::instance().userVO();
    const double own = user ? user->user_id : -1;
    std::vector<std::int32_t> ids;
    for (const auto& record : friends_.getAllFriends()) {
        if (record && static_cast<double>(record->userId) != own) {
            ids.push_back(record->userId);
        }
    }
    return ids;
}

void FriendStatusHelper::refreshFrndHelpStatus() {
    ids_ = getAllFriendIDs();
    const int now = platform::MainLoop::instance().getTimer();
    // No stamp counts as out of date; an age of exactly REUSE_MS still reuses the held statuses.
    const bool outOfDate = !lastSuccessMs_ || now - *lastSuccessMs_ > REUSE_MS;
    if (ids_.empty() || !outOfDate || !send_) {
        announceStatuses();
        return;
    }
    // The reply may arrive after this object is gone, so the callback tests `alive` before it
    // touches `this`.
    std::weak_ptr<bool> alive = alive_;
    send_("friends.fetchHelpStatus",
          [this, alive](const r51core::backend::VO::TransportVOPtr& reply) {
              if (!alive.expired() && reply) {
                  onStatuses(reply->payload);
              }
          },
          nullptr, {idList(ids_)});
}

void FriendStatusHelper::onStatuses(const Value& payload) {
    // A null payload keeps the old map and stamp and sends no event, while a payload without a
    // usable list counts as a success with no statuses.
    if (payload.isNullish()) {
        return;
    }
    const Value list = payload.get("friendStatusList");
    StatusMap statuses;
    if (list.isObject() || list.isTypedObject()) {
        for (const auto& key : list.keys()) {
            const auto userId = userIdOf(key);
            const Value entry = list.get(key);
            if (!userId || !(entry.isObject() || entry.isTypedObject())) {
                continue;
            }
            auto status = std::make_shared<FriendHelpStatus>();
            status->userID = *userId;
            status->canAssistCraft = flag(entry, "canAssistCraft");
            status->canAssistMeter = flag(entry, "canAssistMeter");
            status->longestActiveCraft =
                backend::VO::CraftingSlotVO::from(entry.get("friendLongestActiveCraft"));
            // Keys such as "7" and "07" give the same id, and the later one wins.
            statuses[*userId] = std::move(status);
        }
    }
    // Map and stamp are set before the event, so a listener reads the new statuses and can refresh
    // without causing another fetch.
    friendHelpStatus_ = std::move(statuses);
    lastSuccessMs_ = platform::MainLoop::instance().getTimer();
    announceStatuses();
}

void FriendStatusHelper::help(const std::string& command, Callback onSuccess, Callback onFailure,
                              const std::vector<std::int32_t>& userIds) {
    lastSuccessMs_.reset();
    if (!send_) {
        return;
    }
    send_(command, std::move(onSuccess), std::move(onFailure), {idList(userIds)});
}

void FriendStatusHelper::onFillAll(Callback onSuccess, Callback onFailure) {
    help("socialHelp.helpMeter", std::move(onSuccess), std::move(onFailure), ids_);
}

void FriendStatusHelper::onSpeedAll(Callback onSuccess, Callback onFailure) {
    help("socialHelp.helpCraft", std::move(onSuccess), std::move(onFailure), ids_);
}

void FriendStatusHelper::onFriendFillMeter(Callback onSuccess, Callback onFailure,
                                           const std::vector<std::int32_t>& userIds) {
    help("socialHelp.helpMeter", std::move(onSuccess), std::move(onFailure), userIds);
}

void FriendStatusHelper::onFriendSpeedCraft(Callback onSuccess, Callback onFailure,
                                            const std::vector<std::int32_t>& userIds) {
    help("socialHelp.helpCraft", std::move(onSuccess), std::move(onFailure), userIds);
}

} // namespace vess::managers
