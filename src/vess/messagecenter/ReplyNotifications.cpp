/*
 * Turns accepted requests into replies and sends them through the request sender one at a time.
 * replyTo decides what a request is answered with; the public send methods queue the resulting
 * records and call sendMessageFromQueue, which starts the first one if none is out. From then on
 * the queue drives itself: a settled outcome, a time-out or a lack of receivers leads through
 * advance to sendMessagefromJS, which sends the next record or marks the queue idle. The
 * generation number ties each of these signals to the record it belongs to.
 */
#include "vess/messagecenter/ReplyNotifications.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "backend/VO/RequestVO.h"
#include "backend/VO/VessUserServerInfoForNeighborsVO.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "r51core/backend/Communication/ExternalInterfaceController.h"
#include "r51core/backend/SocialNetworkEnum.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/social/MockNetwork.h"
#include "r51core/social/SocialInterfacesManager.h"
#include "vess/events/CraftTimerUpdateEvent.h"
#include "vess/managers/FriendStatusHelper.h"
#include "vess/managers/FriendsData.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/messagecenter/AppRequestTypeEnum.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/RequestSender.h"

namespace vess::messagecenter {

using backend::VO::textOf;
using platform::amf::Value;

namespace {

constexpr const char* LOG_TAG = "ReplyNotifications";
// The user id that helpAll leaves out of the friends it notifies.
constexpr std::int32_t DEFAULT_FRIEND = 2;

std::string text(std::string_view view) {
    return std::string(view);
}

} // namespace

ReplyNotifications::ReplyNotifications(MessageCenterManager& manager, RequestSender& sender)
    : manager_(manager), sender_(sender) {}

// The pending time-out holds a pointer to this queue, so it must not fire once the queue is gone.
ReplyNotifications::~ReplyNotifications() {
    if (stallTimer_ != 0) {
        platform::MainLoop::instance().cancel(stallTimer_);
    }
}

// Picks the parameter, viral type and request type of the answer from the request's type, then
// fills in the id and the receiver. The sender is checked last against the exclude ids of the
// answer's type, not of the request's, because it is the answer that would be sent twice.
std::optional<ReplyNotifications::Record>
ReplyNotifications::replyTo(const backend::VO::RequestVO& request) const {
    Record record;
    // Drawn only in the cases that need a reward, since each call may give a different one.
    auto randomReward = [] { return managers::RuleManager::instance().getRandomReward(); };
    switch (request.request_type) {
    case AppRequestTypeEnum::INVITE:
        // The values follow the field order of Record: to, single, param, viralType, requestType,
        // external id. Reordering the struct would mix up the texts without a compile error. The
        // empty first and last values are filled in after the switch.
        record = {{},
                  true,
                  text(VessParamTypeEnum::INVITE_ACCEPTED),
                  text(VessViralTypeEnum::INVITE_ACCEPTED),
                  text(AppRequestTypeStringEnum::HELP_NOTIF),
                  {}};
        break;
    case AppRequestTypeEnum::GIFT:
        // A sender who already had a gift from the player today gets a gift in return with a drawn
        // reward instead. Anyone else gets back the same gift they sent, as its parameter is
        // reused.
        if (manager_.isUserInRequestExcludeIds(AppRequestTypeEnum::GIFT, textOf(request.sender_snf_id))) {
            record = {{},
                      true,
                      randomReward(),
                      text(VessViralTypeEnum::REVERSE_GIFT),
                      text(AppRequestTypeStringEnum::REVERSE_GIFT),
                      {}};
        } else {
            record = {{},
                      true,
                      textOf(request.request_params),
                      text(VessViralTypeEnum::GIFT),
                      text(AppRequestTypeStringEnum::GIFT),
                      {}};
        }
        break;
    case AppRequestTypeEnum::MATERIAL:
        record = {{},
                  true,
                  textOf(request.request_params),
                  text(VessViralTypeEnum::REV_HELP_MATERIAL),
                  text(AppRequestTypeStringEnum::HELP_NOTIF),
                  {}};
        break;
    case AppRequestTypeEnum::SPEEDUP:
        record = {{},
                  true,
                  text(VessParamTypeEnum::HELP_CRAFT),
                  text(VessViralTypeEnum::REV_HELP_SPEEDUP),
                  text(AppRequestTypeStringEnum::HELP_NOTIF),
                  {}};
        break;
    case AppRequestTypeEnum::INKHELP:
        record = {{},
                  true,
                  text(VessParamTypeEnum::HELP_INK),
                  text(VessViralTypeEnum::REV_HELP_SOCIALINK),
                  text(AppRequestTypeStringEnum::HELP_NOTIF),
                  {}};
        break;
    case AppRequestTypeEnum::HELPNOTIF:
    case AppRequestTypeEnum::REVGIFT:
        record = {{},
                  true,
                  randomReward(),
                  text(VessViralTypeEnum::REVERSE_GIFT),
                  text(AppRequestTypeStringEnum::REVERSE_GIFT),
                  {}};
        break;
    default:
        // Game notices (and unknown codes) are not answered.
        return std::nullopt;
    }
    record.external_request_id = textOf(request.external_request_id);
    std::string to = textOf(request.sender_snf_id);
    // The id inside the sender object, when there is one, takes precedence over the request's
    // plain sender id.
    if (request.sender.isObject() && request.sender.has("snf_id")) {
        to = request.sender.get("snf_id").asString();
    }
    record.to = {to};
    if (manager_.isUserInRequestExcludeIds(getRequestType(record.requestType),
                                           textOf(request.sender_snf_id))) {
        return std::nullopt;
    }
    return record;
}

void ReplyNotifications::sendNotification(const RequestPtr& request) {
    if (!request) {
        return;
    }
    // A request that needs no answer leaves the queue as it was.
    if (auto record = replyTo(*request)) {
        notificationsDict_.push_back(std::move(*record));
        sendMessageFromQueue();
    }
}

void ReplyNotifications::sendMultipleNotifications(const std::vector<RequestPtr>& requests) {
    // The answers alike, keyed by what they say; a drawn reward is drawn once for its group.
    const auto& social = r51core::social::SocialInterfacesManager::instance();
    // Answers that match join one group, with the groups in the order of their first request.
    // Accepted invitations from A, B and A again become one record to A and B.
    std::vector<Record> groups;
    for (const auto& request : requests) {
        if (!request) {
            continue;
        }
        auto record = replyTo(*request);
        if (!record) {
            continue;
        }
        // Answered alone, a sender no network knows is reached only over the community network it
        // wrote from; a batch must not turn it into a community player either.
        if (!social.getSocialUserVOGivenOnlySocialId(record->to.front()) &&
            record->external_request_id.rfind(r51core::backend::SocialNetworkEnum::MOCK_SHORT, 0) != 0) {
            continue;
        }
        // Each request drew its own reward in replyTo, so the parameters of gifts in return may
        // differ though the answers are alike. They are left out of the comparison, and the group
        // keeps the draw of its first request.
        const bool drawn = record->requestType == AppRequestTypeStringEnum::REVERSE_GIFT;
        auto same = std::find_if(groups.begin(), groups.end(), [&](const Record& group) {
            return group.viralType == record->viralType && group.requestType == record->requestType &&
                   (drawn || group.param == record->param);
        });
        if (same == groups.end()) {
            // A group is not tied to one request: it drops the external id, and with `single` off,
            // send resolves its receivers as a list even when only one is in it.
            record->single = false;
            record->external_request_id.clear();
            groups.push_back(std::move(*record));
        } else if (std::find(same->to.begin(), same->to.end(), record->to.front()) == same->to.end()) {
            // A friend whose several requests are answered alike gets the answer once.
            same->to.push_back(record->to.front());
        }
    }
    for (auto& group : groups) {
        notificationsDict_.push_back(std::move(group));
    }
    sendMessageFromQueue();
}

// Queues one record for the friends not yet excluded for this request type. If all of them are,
// nothing is queued, and the call at the end merely starts a waiting record if the queue is idle.
void ReplyNotifications::sendMultipleNotifications(const std::vector<std::string>& friendIds,
                                                   const std::string& viralType, const std::string& param,
                                                   const std::string& requestType,
                                                   const std::string& externalRequestId) {
    Record record;
    const std::int32_t code = getRequestType(requestType);
    for (const auto& id : friendIds) {
        if (!manager_.isUserInRequestExcludeIds(code, id)) {
            record.to.push_back(id);
        }
    }
    if (!record.to.empty()) {
        record.param = param;
        record.viralType = viralType;
        record.requestType = requestType;
        record.external_request_id = externalRequestId;
        notificationsDict_.push_back(std::move(record));
    }
    sendMessageFromQueue();
}

void ReplyNotifications::sendFriendLadderNotification(const std::vector<std::string>& friendIds,
                                                      const std::string& viralType,
                                                      const std::string& param) {
    sendMultipleNotifications(friendIds, viralType, param, text(AppRequestTypeStringEnum::HELP_NOTIF));
}

void ReplyNotifications::onFillAllSuccess(const TransportPtr& result) {
    helpAll(result, text(VessViralTypeEnum::REV_HELP_SOCIALINK), text(VessParamTypeEnum::HELP_INK));
}

void ReplyNotifications::onSpeedAllSuccess(const TransportPtr& result) {
    // The event goes out even without a payload, then with an empty craft list, and before the
    // friends are told of the help.
    const Value payload = result ? result->payload : Value();
    events::CraftTimerUpdateEvent event(events::CraftTimerUpdateEvent::CRAFT_FRIEND_SPEED_UP_EVENT, 0,
                                        payload.isNullish() ? Value() : payload.get("userCraftList"));
    r51core::managers::GlobalEventManager::instance().dispatchEvent(event);
    helpAll(result, text(VessViralTypeEnum::REV_HELP_SPEEDUP), text(VessParamTypeEnum::HELP_CRAFT));
}

// Sends one help notice to the Facebook friends who were helped. With friends 2, 7 and 9, all on
// Facebook, and 9 in the server's notHelpedList, only 7 is notified.
void ReplyNotifications::helpAll(const TransportPtr& result, const std::string& viralType,
                                 const std::string& param) {
    const Value payload = result ? result->payload : Value();
    std::vector<std::int32_t> notHelped;
    // Without a result or a list, no friend counts as not helped.
    if (const Value list = payload.isNullish() ? Value() : payload.get("notHelpedList"); list.isArray()) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            notHelped.push_back(list.at(i).asInt());
        }
    }
    auto& networks = managers::UserSocialNetworksManager::instance();
    const auto& status = networks.friendStatusHelper();
    const auto& friends = networks.friendsData();
    // Without the friends' status or records there is no one to name, so no notice is sent.
    if (!status || !friends) {
        return;
    }
    std::vector<std::string> ids;
    for (const std::int32_t userId : status->getAllFriendIDs()) {
        if (userId == DEFAULT_FRIEND ||
            std::find(notHelped.begin(), notHelped.end(), userId) != notHelped.end()) {
            continue;
        }
        // The records name the network by its full or its short name.
        const auto record = friends->getFriendUserVOByUserId(userId);
        const std::string network = record ? textOf(record->snfType) : std::string();
        if (network == r51core::backend::SocialNetworkEnum::FACEBOOK_FULL ||
            network == r51core::backend::SocialNetworkEnum::FACEBOOK_SHORT) {
            ids.push_back(textOf(record->snfId));
        }
    }
    if (!ids.empty()) {
        sendFriendLadderNotification(ids, viralType, param);
    }
}

// Starts the queue when it is idle. While a record is out this does nothing, as advance will fetch
// the next one, so it may be called after every push.
void ReplyNotifications::sendMessageFromQueue() {
    if (messageBeingSent_ || notificationsDict_.empty()) {
        return;
    }
    Record record = std::move(notificationsDict_.front());
    notificationsDict_.pop_front();
    setJsCallback(true);
    // Set before send, which can call advance at once when a record has no receiver; advance
    // ignores calls while this flag is off, and the queue would then stay stuck.
    messageBeingSent_ = true;
    send(record);
}

// Takes the next record, or ends the run when none is left. The page's script can call it too: the
// record then out is superseded, since send raises the generation and its later outcome no longer
// counts.
void ReplyNotifications::sendMessagefromJS() {
    if (notificationsDict_.empty()) {
        messageBeingSent_ = false;
        setJsCallback(false);
        return;
    }
    Record record = std::move(notificationsDict_.front());
    notificationsDict_.pop_front();
    send(record);
}

void ReplyNotifications::send(const Record& record) {
    // The number this record's time-out and outcome must present to advance.
    const std::uint64_t generation = ++generation_;
    auto& loop = platform::MainLoop::instance();
    if (stallTimer_ != 0) {
        loop.cancel(stallTimer_);
    }
    // Started before the receivers are looked up, so the time-out covers every way the send can go
    // silent. The id is cleared first because the task has already fired and there is nothing left
    // to cancel.
    stallTimer_ = loop.callAfter(STALLED_REPLY_MS, [this, generation] {
        stallTimer_ = 0;
        korvex::KorvexHub::log().info(LOG_TAG, "a reply did not finish within 30 s; the next one goes out");
        advance(generation);
    });

    Value params = Value::object();
    // Only a parameter that is a material's key fills in the name and picture; for others the
    // params stay an empty object.
    if (const auto material = managers::MaterialManager::instance().getMaterialTypeVOByKey(record.param)) {
        params.set("materialName", Value::string(material->text_title()));
        params.set("giftName", Value::string(material->text_title()));
        params.set("imgUrl", Value::string(material->imagePath()));
        params.set("source", Value::string(text(RequestSourceTypeEnum::GIFT_TAB)));
    }
    auto& social = r51core::social::SocialInterfacesManager::instance();
    RequestSender::Friends receivers;
    // A single receiver no network knows is reached only if the answered request's id starts with
    // the community network's short name; otherwise the list stays empty. In the other branch an
    // unknown id is always converted to a community user.
    if (record.single && record.to.size() == 1) {
        if (auto user = social.getSocialUserVOGivenOnlySocialId(record.to.front())) {
            receivers.push_back(std::move(user));
        } else if (record.external_request_id.rfind(r51core::backend::SocialNetworkEnum::MOCK_SHORT, 0) ==
                   0) {
            receivers.push_back(
                r51core::social::SocialInterfacesManager::getMockSocialUserVO(record.to.front()));
        }
    } else {
        for (const auto& id : record.to) {
            auto user = social.getSocialUserVOGivenOnlySocialId(id);
            receivers.push_back(user ? user : r51core::social::MockNetwork::convertToSocialUser(id));
        }
    }
    // Nothing would ever report back for this record, so the queue moves on by itself. Each such
    // step removes one record, so the chain ends with the queue.
    if (receivers.empty()) {
        korvex::KorvexHub::log().info(LOG_TAG, "a reply has no receiver; the next one goes out");
        advance(generation);
        return;
    }
    RequestSender::Outcome outcome;
    // Not tied to the generation: a delivery reported after the time-out is still counted, one for
    // each receiver delivered to.
    outcome.delivered = [this](std::int32_t count) {
        for (std::int32_t i = 0; i < count; ++i) {
            manager_.reportReplySent();
        }
    };
    outcome.settled = [this, generation] { advance(generation); };
    sender_.sendRequest(getRequestType(record.requestType), receivers, record.param, params, record.viralType,
                        RequestSender::Confirmation::None, std::move(outcome));
}

// Moves the queue on once for each record. Suppose a record went out as generation 5 and timed
// out: this raises the number to 6 and the next send to 7, so a late outcome carrying 5 is
// dropped.
void ReplyNotifications::advance(std::uint64_t generation) {
    if (generation != generation_ || !messageBeingSent_) {
        return;
    }
    ++generation_;
    if (stallTimer_ != 0) {
        platform::MainLoop::instance().cancel(stallTimer_);
        stallTimer_ = 0;
    }
    sendMessagefromJS();
}

void ReplyNotifications::reset() {
    notificationsDict_.clear();
    messageBeingSent_ = false;
    // A reply already handed to the sender is not recalled; raising the number only keeps its
    // outcome from moving a queue started later.
    ++generation_;
    if (stallTimer_ != 0) {
        platform::MainLoop::instance().cancel(stallTimer_);
        stallTimer_ = 0;
    }
    setJsCallback(false);
}

// The page's script can reach the queue only during a run: the callback is set when the first
// record goes out and taken away when the queue runs empty or is reset.
void ReplyNotifications::setJsCallback(bool on) {
    auto& bridge = r51core::backend::ExternalInterfaceController::instance();
    if (on) {
        bridge.addCallBack(JS_CALLBACK, [this](const Value&) { sendMessagefromJS(); });
    } else {
        bridge.addCallBack(JS_CALLBACK, nullptr);
    }
}

} // namespace vess::messagecenter
