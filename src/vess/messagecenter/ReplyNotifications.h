#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/MainLoop.h"
#include "r51core/backend/VO/CallbackPair.h"

namespace backend::VO {
class RequestVO;
}

namespace vess::messagecenter {

class MessageCenterManager;
class RequestSender;

// The answers the player sends: a gift back, a gift in return or a help notice, queued and sent
// strictly in order, one at a time. The next goes out when the current one has finished its network
// step whatever the outcome, or 30 s after it went out, so no reply that never completes (no
// receiver, a cancelled or silent dialog) can hold the queue for the rest of the process.
class ReplyNotifications {
public:
    using RequestPtr = std::shared_ptr<backend::VO::RequestVO>;
    using TransportPtr = r51core::backend::VO::TransportVOPtr;

    static constexpr double STALLED_REPLY_MS = 30000;
    static constexpr const char* JS_CALLBACK = "Message_sendMessagefromJS";

    struct Record {
        std::vector<std::string> to;
        // `to` came as one id: a community sender unknown to the friends list is still reached
        // when the answered request came over the community network.
        bool single = false;
        std::string param;
        std::string viralType;
        std::string requestType;
        std::string external_request_id;
    };

    // Both must outlive this queue.
    ReplyNotifications(MessageCenterManager& manager, RequestSender& sender);
    ~ReplyNotifications();
    ReplyNotifications(const ReplyNotifications&) = delete;
    ReplyNotifications& operator=(const ReplyNotifications&) = delete;

    void sendNotification(const RequestPtr& request);
    // The replies of a batch accepted together: the requests answered alike go as one reply to all
    // their senders, in the order of the batch.
    void sendMultipleNotifications(const std::vector<RequestPtr>& requests);
    void sendMultipleNotifications(const std::vector<std::string>& friendIds, const std::string& viralType,
                                   const std::string& param, const std::string& requestType,
                                   const std::string& externalRequestId = {});
    void sendFriendLadderNotification(const std::vector<std::string>& friendIds, const std::string& viralType,
                                      const std::string& param);
    void onFillAllSuccess(const TransportPtr& result);
    void onSpeedAllSuccess(const TransportPtr& result);

    void sendMessageFromQueue();
    void sendMessagefromJS();

    // Drops the queue and any reply still out.
    void reset();

    [[nodiscard]] const std::deque<Record>& queue() const { return notificationsDict_; }
    [[nodiscard]] bool messageBeingSent() const { return messageBeingSent_; }

    // The record that answers one accepted request, or none (a game notice, an excluded sender).
    [[nodiscard]] std::optional<Record> replyTo(const backend::VO::RequestVO& request) const;

private:
    void helpAll(const TransportPtr& result, const std::string& viralType, const std::string& param);
    void send(const Record& record);
    void advance(std::uint64_t generation);
    void setJsCallback(bool on);

    MessageCenterManager& manager_;
    RequestSender& sender_;
    std::deque<Record> notificationsDict_;
    bool messageBeingSent_ = false;
    // Bumped by every record sent and by reset, so a late outcome or time-out of an earlier one is
    // recognised and dropped.
    std::uint64_t generation_ = 0;
    platform::MainLoop::TaskId stallTimer_ = 0;
};

} // namespace vess::messagecenter
