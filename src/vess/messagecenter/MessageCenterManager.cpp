/*
 * Keeps the player's pending requests, sorted by type code, beside locally made game notices, and
 * tells the rest of the client when they change. initialize() prepares empty lists and schedules
 * the first fetch; each handled reply replaces all request lists and arms the next refresh.
 * Answers arrive as events on the global bus, take requests out of the lists and lead to
 * MESSAGES_CHANGED. A second reply fills the exclude lists and limits that decide whom a request
 * may still go to. Outgoing requests are handed to the sending side given to setSending(), and
 * reset() clears the account's data before another initialize().
 */
#include "vess/messagecenter/MessageCenterManager.h"

#include <algorithm>
#include <utility>

#include "backend/VO/RequestVO.h"
#include "backend/VessDataManager.h"
#include "platform/core/MainLoop.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/UserState.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/SocialMeterController.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/messagecenter/AppRequestTypeEnum.h"
#include "vess/messagecenter/MessageCenterSending.h"
#include "vess/messagecenter/MessageCenterTabView.h"
#include "vess/messagecenter/MessageEvent.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/popups/views/components/PopupHeaderBase.h"

namespace vess::messagecenter {

namespace {
constexpr const char* LOG_TAG = "MessageCenterManager";

void log(int level, const std::string& line) {
    r51core::R51::logger().log(level, LOG_TAG, line);
}

r51core::managers::GlobalEventManager& bus() {
    return r51core::managers::GlobalEventManager::instance();
}

// Indexes a detail list of the reply by its `user_id`.
std::map<std::string, platform::amf::Value> byUserId(const platform::amf::Value& list) {
    std::map<std::string, platform::amf::Value> out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto record = list.at(i);
        if (record.isObject()) {
            // emplace() keeps the first record when a user id is listed twice.
            out.emplace(record.get("user_id").asString(), record);
        }
    }
    return out;
}

// The notice types removeNotification() takes; addNotification() accepts only the first of them.
bool isNoticeType(const std::string& type) {
    return type == MessageCenterManager::INKLING_SCENE_READY ||
           type == MessageCenterManager::DAVAVE_BUILDING_READY_FOR_UPGRADE ||
           type == MessageCenterManager::ACHIEVEMENT_READY;
}
} // namespace

// Events can arrive from here on, before initialize() has made any lists, which is why the
// handlers check requestsDict_ first.
MessageCenterManager::MessageCenterManager() {
    addListeners();
}

void MessageCenterManager::addListeners() {
    // Re-registering replaces the handle, so a listener is held once however often this runs.
    acceptedListener_ = bus().addEventListener(MessageEvent::MESSAGE_ACCEPTED,
                                               [this](platform::Event& e) { onMessageAnswered(e); });
    ignoredListener_ = bus().addEventListener(MessageEvent::MESSAGE_IGNORED,
                                              [this](platform::Event& e) { onMessageAnswered(e); });
    allAcceptedListener_ = bus().addEventListener(MessageEvent::ALL_MESSAGES_ACCEPTED,
                                                  [this](platform::Event& e) { onAllMessagesAccepted(e); });
}

void MessageCenterManager::removeListeners() {
    acceptedListener_ = platform::ScopedListener();
    ignoredListener_ = platform::ScopedListener();
    allAcceptedListener_ = platform::ScopedListener();
}

void MessageCenterManager::initialize() {
    // Needed again after reset(), which drops the listeners the constructor registered.
    addListeners();
    isReady_ = false;
    requestsDict_.emplace();
    // The subscript creates an empty list for each category, so until the first reply
    // getRequestsOfType() answers them with an empty list and not with nullopt.
    for (const auto code : AppRequestTypeEnum::CATEGORIES) {
        (*requestsDict_)[code];
    }
    gameNotifications_.emplace();
    auto& loop = platform::MainLoop::instance();
    // A second initialize() before the task has run replaces it, so only one first fetch goes out.
    loop.cancel(initialFetchTask_);
    // After the current start-up step.
    initialFetchTask_ = loop.callAfter(0, [this] {
        // The task is running, so its id no longer names anything that could be cancelled.
        initialFetchTask_ = 0;
        fetch();
    });
}

void MessageCenterManager::reset() {
    removeListeners();
    isReady_ = false;
    // No map at all, as opposed to the empty lists of initialize(): getGiftRequests() and
    // findRequest() then find nothing, and late answers leave the lists alone.
    requestsDict_.reset();
    gameNotifications_.reset();
    auto& loop = platform::MainLoop::instance();
    loop.cancel(initialFetchTask_);
    initialFetchTask_ = 0;
    cancelRefresh();
    // Another account may come next: what the server allowed this one does not carry over.
    excludeIds_.clear();
    maxLimits_.clear();
    accepted_ = replies_ = giftsSent_ = 0;
    if (sending_) {
        sending_->reset();
    }
}

// The two replies fill separate members, so they may come in either order.
void MessageCenterManager::fetch() {
    auto& data = backend::VessDataManager::instance();
    data.send(
        GET_ALL_PENDING_REQUESTS, [this](const TransportPtr& reply) { onNewRequests(reply); }, nullptr);
    data.send(
        GET_REQUEST_EXCLUDE_IDS, [this](const TransportPtr& reply) { onExcludeIds(reply); }, nullptr);
}

void MessageCenterManager::refreshMessages() {
    backend::VessDataManager::instance().send(
        GET_ALL_PENDING_REQUESTS, [this](const TransportPtr& reply) { onNewRequests(reply); }, nullptr);
}

void MessageCenterManager::onNewRequests(const TransportPtr& transport) {
    // A reply without a payload changes nothing: the lists and isReady_ stay as they were.
    if (!transport || transport->payload.isNullish()) {
        return;
    }
    const auto& payload = transport->payload;
    // Senders' details come in lists of their own; indexing them once spares a search through both
    // lists for every request.
    const auto senders = byUserId(payload.get("senderSnfDetailsList"));
    const auto players = byUserId(payload.get("senderPlayerDetailsList"));
    std::map<std::int32_t, RequestList> dict;
    const auto list = payload.get("requestEntityList");
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto request = backend::VO::RequestVO::from(list.at(i));
        if (!request) {
            log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "a pending request that is no record was skipped");
            continue;
        }
        // A reference into the request, so the request may be moved away only after both lookups.
        const auto& sender = backend::VO::textOf(request->sender_user_id);
        const auto social = senders.find(sender);
        // A sender without a detail record gets an empty Value, and the request is still listed.
        request->sender = social == senders.end() ? platform::amf::Value() : social->second;
        const auto player = players.find(sender);
        request->sendUser = player == players.end() ? platform::amf::Value() : player->second;
        dict[request->request_type].push_back(std::move(request));
    }
    // Built aside and swapped in whole, so requests the server no longer lists disappear. A
    // category missing from the reply then has no entry, and getRequestsOfType() returns nullopt
    // for it.
    requestsDict_ = std::move(dict);
    isReady_ = true;
    armRefresh();
}

void MessageCenterManager::armRefresh() {
    // One timer, moved on by every handled reply: refreshes asked for meanwhile start no chain of
    // their own.
    cancelRefresh();
    refreshTask_ = platform::MainLoop::instance().callAfter(REFRESH_INTERVAL_MS, [this] {
        // Cleared before the fetch, as this timer is spent; the handled reply arms the next one.
        refreshTask_ = 0;
        refreshMessages();
    });
}

void MessageCenterManager::cancelRefresh() {
    if (refreshTask_ != 0) {
        platform::MainLoop::instance().cancel(refreshTask_);
        refreshTask_ = 0;
    }
}

bool MessageCenterManager::isRefreshScheduled() const {
    return refreshTask_ != 0 && platform::MainLoop::instance().isScheduled(refreshTask_);
}

void MessageCenterManager::onExcludeIds(const TransportPtr& transport) {
    if (!transport || transport->payload.isNullish()) {
        return;
    }
    const auto& payload = transport->payload;
    // Both objects are keyed by the type code as text. Only codes named in the reply are
    // overwritten; the others keep their values until reset().
    payload.get("excludeIds")
        .forEachProperty([this](const std::string& code, const platform::amf::Value& ids) {
            std::vector<std::string> list;
            const auto text = ids.asString();
            std::size_t start = 0;
            while (start <= text.size()) {
                const auto comma = text.find(',', start);
                const auto end = comma == std::string::npos ? text.size() : comma;
                // Empty pieces are dropped, so "a,,b," gives "a" and "b". An id listed twice is
                // kept twice, because isUserInRequestExcludeIds() counts how often it occurs.
                if (end > start) {
                    list.push_back(text.substr(start, end - start));
                }
                if (comma == std::string::npos) {
                    break;
                }
                start = comma + 1;
            }
            excludeIds_[std::atoi(code.c_str())] = std::move(list);
        });
    payload.get("maxLimit")
        .forEachProperty([this](const std::string& code, const platform::amf::Value& limit) {
            maxLimits_[std::atoi(code.c_str())] = limit.asInt();
        });
}

// Replaces the whole list of the type but not its limit; while no limit is known for the type,
// nobody is excluded.
void MessageCenterManager::setRequestExcludeIds(std::int32_t requestType, std::vector<std::string> ids) {
    excludeIds_[requestType] = std::move(ids);
}

bool MessageCenterManager::isUserInRequestExcludeIds(std::int32_t requestType,
                                                     const std::string& snfId) const {
    const auto list = excludeIds_.find(requestType);
    if (list == excludeIds_.end()) {
        return false;
    }
    const auto limit = maxLimits_.find(requestType);
    if (limit == maxLimits_.end()) {
        return false;
    }
    // The list holds one entry per use, not a set of ids. With a limit of 2 and the list a, b, a
    // the count for "a" is 2 and it is excluded, while "b" with 1 is not. A limit of 0 excludes
    // everyone once the type has a list.
    const auto count = std::count(list->second.begin(), list->second.end(), snfId);
    return count >= limit->second;
}

std::int32_t MessageCenterManager::getNumRequest() const {
    std::size_t count = 0;
    if (requestsDict_) {
        // Every type held is counted, including those outside the tab's categories, such as gifts
        // in return.
        for (const auto& [type, list] : *requestsDict_) {
            count += list.size();
        }
    }
    // Game notices count only from the level at which system messages are shown; below it they are
    // kept but left out of the number.
    if (gameNotifications_ && UserState::instance().level() >=
                                  managers::RuleManager::instance().getMinLevelToShowSystemMessages()) {
        count += gameNotifications_->size();
    }
    return static_cast<std::int32_t>(count);
}

std::int32_t MessageCenterManager::numberOfFriends() const {
    return static_cast<std::int32_t>(
        managers::UserSocialNetworksManager::instance().allFriendUserIds().size());
}

std::optional<MessageCenterManager::RequestList>
MessageCenterManager::getRequestsOfType(std::int32_t type) const {
    // Notices are held apart from the server's requests. This branch and the gift branch always
    // return a list, perhaps an empty one, even after reset().
    if (type == AppRequestTypeEnum::GAME_NOTIFICATION) {
        RequestList notices;
        if (gameNotifications_) {
            for (const auto& [key, notice] : *gameNotifications_) {
                notices.push_back(notice);
            }
        }
        return notices;
    }
    // Null when there is no map or no entry for the code; callers copy from the list, so what they
    // return can be changed without touching the held one.
    const auto held = [this](std::int32_t code) -> const RequestList* {
        if (!requestsDict_) {
            return nullptr;
        }
        auto it = requestsDict_->find(code);
        return it == requestsDict_->end() ? nullptr : &it->second;
    };
    if (type == AppRequestTypeEnum::GIFT) {
        RequestList gifts;
        // Plain gifts come first, then gifts in return, which are stored under their own code.
        for (const auto code : {AppRequestTypeEnum::GIFT, AppRequestTypeEnum::REVGIFT}) {
            if (const auto* list = held(code)) {
                gifts.insert(gifts.end(), list->begin(), list->end());
            }
        }
        return gifts;
    }
    if (const auto* list = held(type)) {
        return *list;
    }
    return std::nullopt;
}

// Only the entries stored as GIFT, without the gifts in return that getRequestsOfType() adds.
std::optional<MessageCenterManager::RequestList> MessageCenterManager::getGiftRequests() const {
    if (!requestsDict_) {
        return std::nullopt;
    }
    auto it = requestsDict_->find(AppRequestTypeEnum::GIFT);
    if (it == requestsDict_->end()) {
        return std::nullopt;
    }
    return it->second;
}

MessageCenterManager::RequestPtr
MessageCenterManager::findRequest(const std::string& externalRequestId) const {
    if (!requestsDict_) {
        return nullptr;
    }
    // Searches type by type in code order and returns the first match; game notices are not
    // searched.
    for (const auto& [type, list] : *requestsDict_) {
        for (const auto& request : list) {
            if (request && backend::VO::textOf(request->external_request_id) == externalRequestId) {
                return request;
            }
        }
    }
    return nullptr;
}

void MessageCenterManager::onMessageAnswered(platform::Event& event) {
    auto* typed = dynamic_cast<MessageEvent*>(&event);
    RequestPtr request = typed ? typed->request : nullptr;
    // Game notices are not in requestsDict_; they leave through removeNotification().
    if (request && request->request_type != AppRequestTypeEnum::GAME_NOTIFICATION && requestsDict_) {
        auto it = requestsDict_->find(request->request_type);
        if (it != requestsDict_->end()) {
            auto& list = it->second;
            // Compares pointers, not ids. A request object from before the last reply is therefore
            // not found and the new lists stay as they are, but the change is still announced.
            auto found = std::find(list.begin(), list.end(), request);
            if (found != list.end()) {
                list.erase(found);
            }
        }
    }
    dispatchChanged(request);
}

void MessageCenterManager::onAllMessagesAccepted(platform::Event& event) {
    auto* typed = dynamic_cast<MessageEvent*>(&event);
    if (typed && requestsDict_) {
        (*requestsDict_)[typed->requestType] = RequestList();
    }
    // No single request stands for this change, so the event carries null.
    dispatchChanged(nullptr);
}

void MessageCenterManager::dispatchChanged(const RequestPtr& request) {
    bus().dispatchEvent(MessageEvent(MessageEvent::MESSAGES_CHANGED, request));
}

std::shared_ptr<ui::popups::FullScreenPopupPageHolder>
MessageCenterManager::showPopup(const std::string& firstPage, bool usesOverlay, bool bypassActive,
                                std::function<void()> onCloseCallback) {
    // Always a new shell, even over one already open.
    auto shell = r51core::ui::UIComponent::create<ui::popups::FullScreenPopupPageHolder>();
    ui::popups::PopupCallback onClose;
    // Without a callback onClose stays empty, so no wrapper around an empty function is passed on.
    if (onCloseCallback) {
        onClose = std::move(onCloseCallback);
    }
    (void)ui::popups::PopupManagerBV::instance().displayPopup(shell, usesOverlay, bypassActive,
                                                              std::move(onClose));
    if (const auto& view = shell->view()) {
        vess::ui::popups::history::PageData data;
        // The page data is filled only for a named page; otherwise the tab view receives empty
        // data.
        if (!firstPage.empty()) {
            data = firstPage;
        }
        view->showSubViewByClass<MessageCenterTabView>(std::move(data));
        if (const auto& header = view->header()) {
            header->setAllowLeftButton(false);
            header->setAllowRightButton(false);
        }
        // The page is put in by hand rather than through the facade, which would announce it: the
        // tutorial's page wait, which found the shell up without a page, waits for this.
        platform::Event ready(ui::popups::PopupManagerBV::ACTIVE_SUBVIEW_READY);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(ready);
    }
    return shell;
}

void MessageCenterManager::showPopup(const std::string& page) {
    (void)showPopup(page, true);
}

void MessageCenterManager::showRequestFromFriendPopup(const std::string& materialKey,
                                                      std::int32_t requestType) {
    // The sending side is set from outside and may be absent, in which case the ask is logged and
    // dropped.
    if (!sending_) {
        log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "no sending side: the ask for " + materialKey +
                                                         " (type " + std::to_string(requestType) +
                                                         ") is dropped");
        return;
    }
    sending_->showRequestFromFriendPopup(materialKey, requestType);
}

void MessageCenterManager::addNotification(const std::string& notificationType) {
    if (notificationType != INKLING_SCENE_READY) {
        log(r51core::R51LogLevel::LOG_LEVEL_ERROR, " ERROR : not a valid notification type to add");
        return;
    }
    auto& hub = managers::DavaveIslandManager::instance();
    // The controller is asked for only once the hub is ready; without it, or when its own check
    // says no, no notice is made.
    auto* meter = hub.isReady() ? hub.socialMeterController() : nullptr;
    if (!meter || !meter->checkInklingNotification()) {
        return;
    }
    if (!gameNotifications_) {
        gameNotifications_.emplace();
    }
    // One notice per type: adding it again keeps the existing object, so pointers already handed
    // out still match.
    if (gameNotifications_->count(notificationType) != 0) {
        return;
    }
    auto notice = std::make_shared<backend::VO::RequestVO>();
    // A notice has the shape of a request so that it can stand in the same lists. The type marks
    // it as local and request_key carries the notice type.
    notice->request_type = AppRequestTypeEnum::GAME_NOTIFICATION;
    notice->request_key = notificationType;
    (*gameNotifications_)[notificationType] = std::move(notice);
}

void MessageCenterManager::removeNotification(const std::string& notificationType) {
    if (!isNoticeType(notificationType)) {
        log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "ERROR : not a valid notification type to remove");
    } else if (gameNotifications_) {
        gameNotifications_->erase(notificationType);
    }
    // Sent even when nothing was removed, so listeners must cope with an unchanged list.
    dispatchChanged(nullptr);
}

void MessageCenterManager::setSending(std::shared_ptr<MessageCenterSending> sending) {
    sending_ = std::move(sending);
}

void MessageCenterManager::sendNotification(const RequestPtr& request) {
    if (sending_ && request) {
        sending_->sendNotification(request);
    }
}

void MessageCenterManager::sendMultipleNotifications(const RequestList& requests) {
    if (sending_ && !requests.empty()) {
        sending_->sendMultipleNotifications(requests);
    }
}

// Addresses the reply by sender ids instead of request objects. An empty list is a quiet no-op,
// checked first so that the warning appears only when a reply is really dropped.
void MessageCenterManager::sendMultipleNotifications(const std::vector<std::string>& senders,
                                                     const std::string& viralType, const std::string& param,
                                                     const std::string& requestType) {
    if (senders.empty()) {
        return;
    }
    if (!sending_) {
        log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "no sending side: the " + viralType + " reply is dropped");
        return;
    }
    sending_->sendBatchNotification(senders, viralType, param, requestType);
}

std::string MessageCenterManager::status() const {
    // The three counters are set back to 0 together by reset().
    return "requests: accepted " + std::to_string(accepted_) + ", replies " + std::to_string(replies_) +
           ", gifts sent " + std::to_string(giftsSent_);
}

} // namespace vess::messagecenter
