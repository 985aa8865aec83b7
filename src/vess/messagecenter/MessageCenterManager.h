#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "r51core/backend/VO/CallbackPair.h"
#include "vess/managers/ISingleton.h"
#include "vess/managers/MessageCenterStatus.h"
#include "vess/messagecenter/MessageCenterReport.h"

namespace backend::VO {
class RequestVO;
}
namespace vess::ui::popups {
class FullScreenPopupPageHolder;
}

namespace vess::messagecenter {

class MessageCenterSending;

// The model behind the message centre: the requests other players sent that still wait for an
// answer, fetched at start and every ten minutes and kept by type; the local game notices; the
// per-type exclude ids and limits that decide whether a friend may get one more request; and the
// opener of the message centre page. The tiles accept and ignore through the server and announce it
// on the global bus, where this manager drops what they answered.
class MessageCenterManager : public platform::Singleton<MessageCenterManager>,
                             public managers::IMessageCenter,
                             public managers::ISingleton,
                             public MessageCenterReport {
    friend Singleton;

public:
    using RequestPtr = std::shared_ptr<backend::VO::RequestVO>;
    using RequestList = std::vector<RequestPtr>;
    using TransportPtr = r51core::backend::VO::TransportVOPtr;

    static constexpr double REFRESH_INTERVAL_MS = 600000;
    static constexpr const char* GET_ALL_PENDING_REQUESTS = "appRequest.getAllPendingRequests";
    static constexpr const char* GET_REQUEST_EXCLUDE_IDS = "appRequest.getRequestExcludeIds";
    static constexpr const char* PROCESS_REQUEST = "appRequest.processRequest";
    // The game notice types; only the first is ever raised.
    static constexpr const char* INKLING_SCENE_READY = "inkling_scene_ready";
    static constexpr const char* DAVAVE_BUILDING_READY_FOR_UPGRADE = "davave_building_ready_for_upgrade";
    static constexpr const char* ACHIEVEMENT_READY = "achievement_ready";

    // Starts the deferred first fetch (a zero-delay timer, so it runs after the current start step).
    void initialize() override;
    // A soft restart: listeners off, requests and notices dropped, the fetch timer cancelled, the
    // exclude ids and limits forgotten and the sending side's reply queue cleared.
    void reset() override;
    [[nodiscard]] bool isReady() const override { return isReady_; }

    // Pending requests of every type, plus the game notices at or above the system-messages level.
    [[nodiscard]] std::int32_t getNumRequest() const override;
    [[nodiscard]] std::int32_t numberOfFriends() const override;
    // For 13 the notices, for 11 the gifts followed by the gifts in return, else the held list; none
    // when the last reply held no request of the type.
    [[nodiscard]] std::optional<RequestList> getRequestsOfType(std::int32_t type) const;
    [[nodiscard]] std::optional<RequestList> getGiftRequests() const;
    // True when the friend's id occurs in the type's exclude list at least as often as its limit.
    [[nodiscard]] bool isUserInRequestExcludeIds(std::int32_t requestType, const std::string& snfId) const;
    // A pending request by its server id, any type; none when it is not held.
    [[nodiscard]] RequestPtr findRequest(const std::string& externalRequestId) const;

    // A reply of "appRequest.getAllPendingRequests" (the messages tab's refresh passes its own here).
    void onNewRequests(const TransportPtr& transport);
    // A reply of "appRequest.getRequestExcludeIds".
    void onExcludeIds(const TransportPtr& transport);
    // "appRequest.getAllPendingRequests", handled by `onNewRequests`.
    void refreshMessages();
    // After a request went out through the server: its reply's ids replace the type's list.
    void setRequestExcludeIds(std::int32_t requestType, std::vector<std::string> ids);
    [[nodiscard]] const std::map<std::int32_t, std::vector<std::string>>& excludeIds() const {
        return excludeIds_;
    }
    [[nodiscard]] const std::map<std::int32_t, std::int32_t>& maxLimits() const { return maxLimits_; }
    // Whether the ten-minute fetch is armed.
    [[nodiscard]] bool isRefreshScheduled() const;

    // Opens the message centre page on `firstPage` (a tab id; empty opens the invites tab) in a new
    // full-screen page shell, always a new one.
    std::shared_ptr<vess::ui::popups::FullScreenPopupPageHolder>
    showPopup(const std::string& firstPage, bool usesOverlay, bool bypassActive = false,
              std::function<void()> onCloseCallback = {});
    void showPopup(const std::string& page) override;
    void showRequestFromFriendPopup(const std::string& materialKey, std::int32_t requestType) override;

    void addNotification(const std::string& notificationType) override;
    void removeNotification(const std::string& notificationType);

    // The sending side (replies, the ask-friends popup); the game root hands it in and takes it back
    // with null. It must outlive its installation.
    void setSending(std::shared_ptr<MessageCenterSending> sending);
    [[nodiscard]] const std::shared_ptr<MessageCenterSending>& sending() const { return sending_; }
    // What an accepting tile or holder asks for: the replies, through the sending side.
    void sendNotification(const RequestPtr& request);
    void sendMultipleNotifications(const RequestList& requests);
    void sendMultipleNotifications(const std::vector<std::string>& senders, const std::string& viralType,
                                   const std::string& param, const std::string& requestType);

    // Counts for `msg status`, since the start.
    void reportAccepted(std::int32_t requests) { accepted_ += requests; }
    [[nodiscard]] std::int32_t acceptedCount() const { return accepted_; }
    [[nodiscard]] std::int32_t giftsSentCount() const { return giftsSent_; }
    void reportReplySent() override { ++replies_; }
    void reportGiftsSent(std::int32_t receivers) override { giftsSent_ += receivers; }
    // "requests: accepted N, replies M, gifts sent G".
    [[nodiscard]] std::string status() const;

private:
    MessageCenterManager();

    void addListeners();
    void removeListeners();
    void fetch();
    void armRefresh();
    void cancelRefresh();
    void onMessageAnswered(platform::Event& event);
    void onAllMessagesAccepted(platform::Event& event);
    void dispatchChanged(const RequestPtr& request);

    std::optional<std::map<std::int32_t, RequestList>> requestsDict_;
    std::optional<std::map<std::string, RequestPtr>> gameNotifications_;
    std::map<std::int32_t, std::vector<std::string>> excludeIds_;
    std::map<std::int32_t, std::int32_t> maxLimits_;
    bool isReady_ = false;
    std::uint64_t refreshTask_ = 0;
    std::uint64_t initialFetchTask_ = 0;
    std::shared_ptr<MessageCenterSending> sending_;
    platform::ScopedListener acceptedListener_;
    platform::ScopedListener ignoredListener_;
    platform::ScopedListener allAcceptedListener_;
    std::int32_t accepted_ = 0;
    std::int32_t replies_ = 0;
    std::int32_t giftsSent_ = 0;
};

} // namespace vess::messagecenter
